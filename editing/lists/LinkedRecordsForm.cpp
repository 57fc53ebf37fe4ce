/*
 * Drives two lists from one map of records to the persons who use them. RefreshList takes the
 * records and the map from the derived window's CollectUses, fills the record list and keeps the
 * map in Uses; ListboxClick looks up the selected record there to fill the person list, and
 * PeopleClick then sets the goto button. Refills block the list's signals and then call the click
 * method once. Editing, adding and deleting change single lines without gathering the uses again.
 * The lists and the map hold plain pointers, so the Watch callbacks must take out records that go,
 * and changes to families or events queue one later rebuild.
 */
#include "editing/lists/LinkedRecordsForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/ColorBitBtn.h"
#include "editing/common/BoldLabel.h"
#include "editing/common/IndiGlyphs.h"
#include "editing/common/PersonWindowInterface.h"
#include "editing/common/RecordItems.h"
#include "model/FamTree.h"
#include "platform/Components.h"
#include "shell/Translate.h"

namespace {
constexpr int GotoPersonTag = 3200; // hint 4200
constexpr int AssocIndisTag = 5900;
} // namespace

// Fills nothing yet: CollectUses is pure virtual and cannot be reached from here, so the first
// fill waits for showEvent. Watch is the last member of the class, built after Uses and destroyed
// before it, so its callbacks do not meet a map that is not there.
TLinkedRecordsForm::TLinkedRecordsForm(const TForm& Form, QWidget* Parent)
    : QWidget(Parent), Label(Named(BoldLabel(this), Form.LabelName, Form.TextId)),
      Listbox(Named(new TDragSourceListBox(Form.Tag, this), "Listbox")),
      ButtonEdit(GlyphButton(this, Form.EditName, TIndiGlyph::Edit, Form.EditTag)),
      ButtonAdd(GlyphButton(this, Form.AddName, TIndiGlyph::Add, Form.AddTag)),
      ButtonDelete(GlyphButton(this, Form.DeleteName, TIndiGlyph::Delete, Form.DeleteTag)),
      LabelAssocIndis(Named(BoldLabel(this), "LabelAssocIndis", AssocIndisTag)),
      People(Named(new QListWidget(this), "People")),
      ButtonGotoPerson(GlyphButton(this, "ButtonGotoPerson", TIndiGlyph::Goto, GotoPersonTag)),
      Watch({.RecordGoing = [this](const TRecord& Record) { RecordGoing(Record); },
             .TreeGoing = [this] { TreeGoing(); }}) {
    setObjectName(Form.Name);
    SetTag(this, Form.TextId);
    setWindowTitle(Text(Form.TextId));
    Listbox->setFixedSize(240, 300);
    People->setFixedSize(220, 300);
    // ButtonAdd stays enabled, as it needs no selection.
    for (TVelkColorBitBtn* b : {ButtonEdit, ButtonDelete, ButtonGotoPerson})
        b->setEnabled(false);
    connect(Listbox, &QListWidget::itemSelectionChanged, this, &TLinkedRecordsForm::ListboxClick);
    connect(Listbox, &QListWidget::itemDoubleClicked, this, &TLinkedRecordsForm::ButtonEditClick);
    connect(ButtonEdit, &QPushButton::clicked, this, &TLinkedRecordsForm::ButtonEditClick);
    connect(ButtonAdd, &QPushButton::clicked, this, &TLinkedRecordsForm::ButtonAddClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &TLinkedRecordsForm::ButtonDeleteClick);
    connect(People, &QListWidget::itemSelectionChanged, this, &TLinkedRecordsForm::PeopleClick);
    connect(People, &QListWidget::itemDoubleClicked, this, &TLinkedRecordsForm::ButtonGotoPersonClick);
    connect(ButtonGotoPerson, &QPushButton::clicked, this, &TLinkedRecordsForm::ButtonGotoPersonClick);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(Label, 0, 0);
    grid->addWidget(Listbox, 1, 0);
    auto* buttons = new QVBoxLayout;
    for (TVelkColorBitBtn* b : {ButtonEdit, ButtonAdd, ButtonDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(LabelAssocIndis, 0, 2);
    grid->addWidget(People, 1, 2);
    grid->addWidget(ButtonGotoPerson, 1, 3, Qt::AlignTop);
    QSizePolicy keep = People->sizePolicy(); // the person list keeps its place while hidden
    // The layout fixes the window to its contents, so without this the window would shrink and
    // grow as the person list hides and shows.
    keep.setRetainSizeWhenHidden(true);
    People->setSizePolicy(keep);
    People->hide();
}

TLinkedRecordsForm::~TLinkedRecordsForm() = default;

TRecord* TLinkedRecordsForm::SelectedRecord() const {
    return SelectedObject<TRecord>(Listbox);
}

TIndividual* TLinkedRecordsForm::SelectedPerson() const {
    return SelectedObject<TIndividual>(People);
}

// The list is kept sorted by text here rather than by the list itself, so
// that a rebuild adds all lines at once.
QListWidgetItem* TLinkedRecordsForm::AddEntry(TRecord* Record) {
    const QString text = EntryText(*Record);
    int row = 0;
    // Stops at the first line that is not less than the new text. With "Alm", "Berg", "Tal" and a
    // new "Berg", row 0 is passed and the new line goes in at row 1, before the old "Berg". The
    // comparison must stay the same as in RefreshList, or lines would land out of order.
    while (row < Listbox->count() && !(text < Listbox->item(row)->text()))
        ++row;
    auto* item = new QListWidgetItem(text);
    SetItemRecord(item, Record);
    Listbox->insertItem(row, item);
    return item;
}

void TLinkedRecordsForm::Select(const TRecord* Record) {
    for (int row = 0; row < Listbox->count(); ++row)
        if (ItemRecord<const TRecord>(Listbox->item(row)) == Record) {
            Listbox->setCurrentRow(row);
            return;
        }
}

void TLinkedRecordsForm::RefreshList() {
    // Cleared before the early return, so a queued call finds nothing left to do. A hidden window
    // may drop the request, since showEvent rebuilds anyway.
    RefreshPending = false;
    if (!FamTree || !isVisible())
        return;
    // Read before the list is cleared. From here on the pointer is just compared and looked up,
    // never followed.
    const TRecord* selected = SelectedRecord();
    Listbox->hide();
    People->hide();
    {
        const QSignalBlocker quiet(Listbox);
        Listbox->clear();
        TLinkedUses uses = CollectUses();
        // Moves out the map alone; uses.Records is still needed below.
        Uses = std::move(uses.People);
        std::vector<std::pair<QString, TRecord*>> entries;
        entries.reserve(uses.Records.size());
        for (TRecord* r : uses.Records)
            entries.emplace_back(EntryText(*r), r);
        // Compares texts only, so records with equal text keep the order in which they were
        // collected.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(entries.size()));
        for (const auto& e : entries)
            texts << e.first;
        Listbox->addItems(texts);
        // Row and index match because Listbox does not sort itself. If it did, lines would be
        // given the wrong records.
        for (int row = 0; row < Listbox->count(); ++row)
            SetItemRecord(Listbox->item(row), entries[static_cast<std::size_t>(row)].second);
        // A record that has no entry in the new map cannot stay selected; the first row takes its
        // place.
        if (selected && Uses.contains(selected))
            Select(selected);
        else if (Listbox->count() > 0)
            Listbox->setCurrentRow(0);
    }
    Listbox->show();
    // Needed because the selection was made with signals blocked; it also brings back the person
    // list hidden above.
    ListboxClick();
}

void TLinkedRecordsForm::ListboxClick() {
    const TRecord* record = SelectedRecord();
    {
        const QSignalBlocker quiet(People);
        People->clear();
        // A record with an entry but no users shows an empty person list; no selection, or a
        // record without an entry, hides the list.
        if (auto it = record ? Uses.find(record) : Uses.end(); it != Uses.end()) {
            // Sorting is off while lines are added, so they are put in order once at the end. Row
            // 0 is selected after that, which makes it the first name.
            People->setSortingEnabled(false);
            for (TIndividual* p : it->second)
                AddLine(People, p->GetSortName(), p);
            People->setSortingEnabled(true);
            People->sortItems();
            if (People->count() > 0)
                People->setCurrentRow(0);
            People->show();
        } else {
            People->hide();
        }
    }
    // Must follow the show or hide above, because it asks whether the person list is hidden.
    PeopleClick();
    ButtonEdit->setEnabled(record != nullptr);
    ButtonDelete->setEnabled(record != nullptr);
}

void TLinkedRecordsForm::PeopleClick() {
    // isHidden tells whether the list itself was hidden; isVisible would also be false while the
    // window around it is not shown.
    ButtonGotoPerson->setEnabled(!People->isHidden() && SelectedPerson());
}

void TLinkedRecordsForm::ButtonGotoPersonClick() {
    if (TIndividual* person = SelectedPerson())
        ShowInPersonWindow(person);
}

void TLinkedRecordsForm::AddPersonTo(const TRecord* Record, TIndividual* Person) {
    // A record without an entry is passed over. Persons are not checked for duplicates, so one
    // added twice gets two lines the next time ListboxClick fills the list.
    if (auto it = Uses.find(Record); it != Uses.end())
        it->second.push_back(Person);
}

void TLinkedRecordsForm::ButtonEditClick() {
    const TRecordHold record(SelectedRecord());
    if (!record.get())
        return;
    // The record can go while its editor is open, so the hold is asked again even after a
    // confirmed edit.
    if (!EditRecord(record.get()) || !record.get())
        return;
    StorePersonWindow();
    // The text may move the line; the record stays selected.
    {
        const QSignalBlocker quiet(Listbox); // the lines may have been rebuilt while the editor ran
        // Runs from the bottom up, so that taking out a row does not shift those still to be
        // visited. takeItem hands the item over, hence the delete.
        for (int row = Listbox->count() - 1; row >= 0; --row)
            if (ItemRecord<TRecord>(Listbox->item(row)) == record.get())
                delete Listbox->takeItem(row);
        Listbox->setCurrentItem(AddEntry(record.get()));
    }
    ReshowPersonWindow();
    RefillEventEditor();
}

void TLinkedRecordsForm::ButtonAddClick() {
    TRecord* record = NewRecord();
    if (!record)
        return;
    // Gives the new record an empty list of users. Without the entry ListboxClick would hide the
    // person list, and AddPersonTo and RecordGoing would not find the record.
    Uses.try_emplace(record);
    {
        const QSignalBlocker quiet(Listbox);
        AddEntry(record);
        Select(record);
    }
    ListboxClick();
}

void TLinkedRecordsForm::ButtonDeleteClick() {
    const int row = SelectedRow(Listbox);
    if (row < 0)
        return;
    TRecord* record = SelectedRecord();
    StorePersonWindow();
    {
        const QSignalBlocker quiet(Listbox);
        FreeLinked(record); // its line goes with it
        // Selects the line that moved up into the gap, or the new last one. Of 5 lines, deleting
        // row 1 selects row 1 again; deleting row 4 leaves 4 lines and selects row 3. When none
        // are left, ListboxClick hides the person list.
        if (Listbox->count() > 0)
            Listbox->setCurrentRow(std::min(row, Listbox->count() - 1));
    }
    ListboxClick();
    ReshowPersonWindow();
    RefillEventEditor();
}

// Nothing the lists hold may lead to a record that is gone: a record or
// person going leaves them at once; a family or event going changes who uses
// what, gathered again when the change is done.
void TLinkedRecordsForm::RecordGoing(const TRecord& Record) {
    // The address alone decides whether this is one of the listed records; if it is, nothing needs
    // gathering again.
    if (Uses.erase(&Record) > 0) {
        DropLinesOf(*this, &Record);
        return;
    }
    if (const auto* person = dynamic_cast<const TIndividual*>(&Record)) {
        // A person can be in the lists of several records, and more than once in one list;
        // std::erase takes out each occurrence.
        for (auto& [record, people] : Uses)
            std::erase(people, person);
        DropLinesOf(*this, person);
        PeopleClick();
    }
    if (dynamic_cast<const TIndividual*>(&Record) || dynamic_cast<const TFamily*>(&Record) ||
        dynamic_cast<const TEvent*>(&Record))
        RefreshLater();
}

void TLinkedRecordsForm::RefreshLater() {
    if (RefreshPending)
        return;
    RefreshPending = true;
    // Runs when control is back in the event loop. A family going with three events asks four
    // times but sets one timer. The flag is tested again because a direct RefreshList may have
    // done the work meanwhile, and with this as context the call is dropped if the window is gone.
    QTimer::singleShot(0, this, [this] {
        if (RefreshPending)
            RefreshList();
    });
}

void TLinkedRecordsForm::TreeGoing() {
    const QSignalBlocker quietRecords(Listbox), quietPeople(People);
    // The map and both lists are emptied together, so that no pointer into the tree is left in
    // them.
    Uses.clear();
    Listbox->clear();
    People->clear();
}

void TLinkedRecordsForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Spontaneous events come from the window system, for instance on restoring a minimized
    // window, and need no rebuild. isVisible is already true here, so RefreshList does not turn
    // back.
    if (!Event->spontaneous()) {
        RefreshList();
        TranslateForm(this);
    }
}
