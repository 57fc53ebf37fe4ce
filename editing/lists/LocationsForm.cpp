/*
 * Lists the places of the tree and, for the selected one, its persons. UpdateLocations gathers the
 * places into Locations and fills the place list in the same order, so a row number is also an
 * index into Locations; ListboxClick uses that to fill the person list, and PeopleClick sets the
 * goto button. Refresh marks the lists as out of date: it is set by a request, by a person going
 * and by the tree going, and cleared at the end of a full rebuild. Showing the window rebuilds
 * regardless, activating it only when Refresh is set.
 */
#include "editing/lists/LocationsForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShowEvent>
#include <QSignalBlocker>

#include "controls/ColorBitBtn.h"
#include "editing/common/BoldLabel.h"
#include "editing/common/ChildWindows.h"
#include "editing/common/IndiGlyphs.h"
#include "editing/common/PersonWindowInterface.h"
#include "editing/common/RecordItems.h"
#include "editing/drag/RecordDrag.h"
#include "model/FamTree.h"
#include "platform/Components.h"
#include "shell/Translate.h"

// Set by ShowLocationsForm and set back to null by the destructor, so a null here means that a new
// window must be made.
TLocationsForm* LocationsForm = nullptr;

namespace {
// The caption is empty; the hint is the text 1000 higher.
constexpr int GotoPersonTag = 3200;
} // namespace

TLocationsForm::TLocationsForm(QWidget* Parent)
    : QWidget(Parent), LabelLocations(Named(BoldLabel(this), "LabelLocations", 5100)),
      Listbox(Named(new TDragSourceListBox(TDragSourceTag::Place, this), "Listbox")),
      LabelAssocIndis(Named(BoldLabel(this), "LabelAssocIndis", 5900)),
      People(Named(new QListWidget(this), "People")),
      ButtonGotoPerson(GlyphButton(this, "ButtonGotoPerson", TIndiGlyph::Goto)),
      Watch({.RecordGoing = [this](const TRecord& Record) { RecordGoing(Record); },
             .TreeGoing = [this] { TreeGoing(); }}) {
    setObjectName("LocationsForm");
    SetTag(this, 5100);
    setWindowTitle(Text(5100));
    SetTag(ButtonGotoPerson, GotoPersonTag);
    Listbox->setFixedSize(220, 300);
    People->setFixedSize(320, 300);
    ShowLinesWhole(People);
    ButtonGotoPerson->setEnabled(false);
    connect(Listbox, &QListWidget::itemSelectionChanged, this, &TLocationsForm::ListboxClick);
    connect(People, &QListWidget::itemSelectionChanged, this, &TLocationsForm::PeopleClick);
    connect(People, &QListWidget::itemDoubleClicked, this, &TLocationsForm::PeopleDblClick);
    connect(ButtonGotoPerson, &QPushButton::clicked, this, &TLocationsForm::PeopleDblClick);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(LabelLocations, 0, 0);
    grid->addWidget(Listbox, 1, 0);
    grid->addWidget(LabelAssocIndis, 0, 1);
    grid->addWidget(People, 1, 1);
    grid->addWidget(ButtonGotoPerson, 1, 2, Qt::AlignTop);
    // The person list keeps its place while hidden.
    QSizePolicy keep = People->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    People->setSizePolicy(keep);
    People->hide();
}

TLocationsForm::~TLocationsForm() {
    // The test keeps another instance, made directly through the public constructor, from clearing
    // the pointer to the shown window.
    if (LocationsForm == this)
        LocationsForm = nullptr;
}

// Gives null without a selected line or when the row lies outside Locations. An item can be
// current without being selected, hence the isSelected test. The pointer leads into the vector and
// is good only until Locations is next assigned or cleared.
const TLocation* TLocationsForm::SelectedLocation() const {
    const int row = Listbox->currentRow();
    const QListWidgetItem* item = Listbox->currentItem();
    if (!item || !item->isSelected() || row < 0 || row >= static_cast<int>(Locations.size()))
        return nullptr;
    return &Locations[row];
}

TIndividual* TLocationsForm::SelectedPerson() const {
    return SelectedObject<TIndividual>(People);
}

// A person going leaves the lists at once; the places are gathered again
// when the window is next updated or activated.
void TLocationsForm::RecordGoing(const TRecord& Record) {
    const auto* person = dynamic_cast<const TIndividual*>(&Record);
    if (!person)
        return;
    // The place itself stays listed even when its last person goes; the rebuild asked for below
    // settles that.
    for (TLocation& location : Locations)
        std::erase_if(location.People, [person](const TLocationPerson& P) { return P.Person == person; });
    DropLinesOf(*this, person);
    Refresh = true;
}

void TLocationsForm::TreeGoing() {
    const QSignalBlocker quietPlaces(Listbox), quietPeople(People);
    Locations.clear();
    Listbox->clear();
    People->clear();
    Refresh = true;
}

void TLocationsForm::UpdateLocations() {
    // Set before the early return, so that a request made while the window is hidden stands until
    // a rebuild reaches the last line.
    Refresh = true;
    if (!FamTree || !isVisible())
        return;
    Listbox->hide();
    People->hide();
    // Paints at once, with the lists hidden, where update() would wait until the gathering is
    // over.
    repaint();
    const TLocation* selected = SelectedLocation();
    // The name is copied because the assignment to Locations below leaves the selected pointer
    // dangling. A row number would not do either: a new place sorted in before it could move row 2
    // to row 3. Folded names are compared, so a spelling that folds alike is still found.
    const QString remembered = selected ? FoldedPlaceName(selected->Name) : QString();
    {
        const QSignalBlocker quiet(Listbox);
        Listbox->clear();
        People->clear();
        Locations = CollectLocations(*FamTree);
        QStringList names;
        names.reserve(static_cast<qsizetype>(Locations.size()));
        for (const TLocation& location : Locations)
            names << location.Name;
        Listbox->addItems(names);
        // With nothing remembered, or no match, no row is chosen and ListboxClick hides the person
        // list.
        if (!remembered.isEmpty())
            for (std::size_t i = 0; i < Locations.size(); ++i)
                if (FoldedPlaceName(Locations[i].Name) == remembered) {
                    Listbox->setCurrentRow(static_cast<int>(i));
                    break;
                }
    }
    Listbox->show();
    ListboxClick();
    // Cleared last, once both lists match the tree.
    Refresh = false;
}

void TLocationsForm::ListboxClick() {
    {
        const QSignalBlocker quiet(People);
        People->clear();
        if (const TLocation* location = SelectedLocation()) {
            for (const TLocationPerson& p : location->SortedPeople()) {
                // The list as parent adds the item, and the order of SortedPeople is kept. No line
                // is selected here, so the goto button stays off until the user picks a person.
                SetItemRecord(new QListWidgetItem(p.SortName, People), p.Person);
            }
            People->show();
        } else {
            People->hide();
        }
    }
    PeopleClick();
}

void TLocationsForm::PeopleClick() {
    ButtonGotoPerson->setEnabled(!People->isHidden() && SelectedPerson());
}

void TLocationsForm::PeopleDblClick() {
    if (TIndividual* person = SelectedPerson())
        ShowInPersonWindow(person);
}

void TLocationsForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (!Event->spontaneous()) {
        TranslateForm(this);
        UpdateLocations();
    }
}

bool TLocationsForm::event(QEvent* Event) {
    // The event goes on to QWidget in any case. FormActivate may also be called through the MDI
    // area; a second call finds Refresh cleared and does nothing.
    if (Event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(Event);
}

void TLocationsForm::FormActivate() {
    if (Refresh)
        UpdateLocations();
}

TLocationsForm* ShowLocationsForm() {
    // Read before the window is made, because ShowOnDemand must be told whether it is new.
    const bool isNew = !LocationsForm;
    if (isNew)
        LocationsForm = new TLocationsForm;
    ShowOnDemand(LocationsForm, isNew, {}, [](QMdiSubWindow* Frame) {
        // Activation inside the MDI area is told by this signal, with a null window when none is
        // active, which does not match Frame. LocationsForm as context ends the connection when
        // the form is destroyed, so the lambda does not run on a null pointer.
        QObject::connect(Frame->mdiArea(), &QMdiArea::subWindowActivated, LocationsForm,
                         [Frame](QMdiSubWindow* Active) {
                             if (Active == Frame)
                                 LocationsForm->FormActivate();
                         });
    });
    return LocationsForm;
}
