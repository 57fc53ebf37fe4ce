/*
 * Edits one event of a person or family and writes the fields back when the window closes. The
 * constructor builds, connects and fills the controls; closing leads through closeEvent to
 * OKClick, which copies the fields into the record and adds a new, non-empty one to its owner.
 * Watch reports records and trees that are going, and the editor then discards itself, moves on to
 * a copy of the event or drops a link. A null Event means there is nothing left to store, and
 * Loaded tells the language messages whether the fields show an event.
 */
#include "editing/event/EditEvent.h"
#include "editing/lists/LocationsForm.h"
#include "editing/lists/MediaForm.h"
#include "editing/lists/NotesForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSpinBox>

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "editing/common/DateField.h"
#include "editing/common/PersonWindowInterface.h"
#include "editing/common/RecordItems.h"
#include "editing/editors/EditDate.h"
#include "model/FamTree.h"
#include "model/Family.h"
#include "model/FreeRecords.h"
#include "model/Individual.h"
#include "model/Modified.h"
#include "model/Records.h"
#include "platform/Dialogs.h"
#include "shell/MainWindowInterface.h"
#include "shell/Translate.h"

TEditEventForm* EditEventForm = nullptr;

namespace {
// The open event editor, as the windows above and below it know it.
void SetEventEditor(TEditEventForm* Form) {
    // Both globals name the same editor and must change together, or one side would go on using a
    // window the other has given up.
    EditEventForm = Form;
    EventEditor = Form;
}

QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

// The kinds a person's events take, and a family's; 1 and 2 belong to both.
constexpr TEventKind FirstPersonKind = 3, LastPersonKind = 36, FirstFamilyKind = 37, LastFamilyKind = 45;

bool ShowsType(TEventKind Kind) {
    return Kind == EventKind::Other || Kind == EventKind::Marriage ||
           (Kind >= EventKind::FirstAttribute && Kind <= EventKind::LastAttribute);
}

// Target: a std::string or a record's TCompactString.
template <class Text> void StoreText(const QLineEdit* Edit, Text& Target) {
    // The comparison keeps an untouched field from marking the tree as modified.
    const std::string text = Edit->text().toStdString();
    if (text != Target) {
        Target = text;
        SetModified();
    }
}

// The editor's frame in the main window, or the editor itself while it has none.
void CloseWindow(TEditEventForm* Form) {
    // Closing the frame also closes the widget inside it, so closeEvent runs and stores on either
    // path.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(Form->parentWidget()))
        frame->close();
    else
        Form->close();
}

void SetColors(QWidget* W, const QColor& Face) {
    QPalette p = W->palette();
    p.setColor(QPalette::Window, Face);
    W->setPalette(p);
    W->setAutoFillBackground(true);
}
} // namespace

TEditEventForm::TEditEventForm(TEvent* Event, bool CodeChoice, const QString& OwnerName,
                               const QColor& FormColor, const QColor& LabelColor, TEventOwner Owner,
                               bool IsNew)
    : Event(Event), EventOwner(Owner), IsNew(IsNew), OwnerName(OwnerName), Kind(Event->EventKind),
      Watch({.RecordGoing = [this](const TRecord& Record) { RecordGoing(Record); },
             .TreeGoing = [this] { Discard(); }}) {
    BuildWindow();
    EventCode->setEnabled(CodeChoice);
    ButtonGotoPerson->setVisible(std::holds_alternative<TIndividual*>(EventOwner));
    connect(EventCode, &QComboBox::currentIndexChanged, this, &TEditEventForm::EventCodeChange);
    connect(EventType, &QLineEdit::textChanged, this, &TEditEventForm::EventCodeChange);
    for (QLineEdit* e : {Date, Location, Agency, Cause})
        connect(e, &QLineEdit::textChanged, this, &TEditEventForm::AnyChange);
    connect(AgeQualifier, &QComboBox::currentIndexChanged, this, &TEditEventForm::AnyChange);
    for (QSpinBox* s : {AgeYears, AgeMonths, AgeDays})
        connect(s, &QSpinBox::valueChanged, this, &TEditEventForm::AnyChange);
    connect(DateEditButton, &QPushButton::clicked, this, &TEditEventForm::EditorClick);
    connect(Location, &QLineEdit::editingFinished, this, &TEditEventForm::LocationExit);
    connect(Date, &QLineEdit::textChanged, this, [this] { MarkDateField(Date); });
    connect(OK, &QPushButton::clicked, this, &TEditEventForm::OKButtonClick);
    connect(ButtonGotoPerson, &QPushButton::clicked, this, &TEditEventForm::ButtonGotoPersonClick);
    ConnectLinks();
    SetUpDrops();
    TranslateForm(this); // builds the kinds list
    SetColors(this, FormColor);
    SetColors(Panel1, FormColor);
    for (auto* b : findChildren<TVelkColorBitBtn*>())
        b->SetColor(FormColor);
    for (auto* s : {SheetDates, SheetNotes, SheetMedia})
        s->SetColor(FormColor);
    PageControl->SetColor(FormColor);
    QPalette p = Panel1Label->palette();
    p.setColor(QPalette::WindowText, LabelColor);
    Panel1Label->setPalette(p);

    // This emits textChanged only when the description is not empty, so the next line calls
    // EventCodeChange directly to set the title and the visible fields in either case.
    EventType->setText(Q(Event->Description));
    EventCodeChange();
    LoadedDate = Q(Event->GetDateStr());
    LoadedPlace = Q(Event->Place.Name);
    Date->setText(LoadedDate);
    Location->setText(LoadedPlace);
    Agency->setText(Q(Event->Agency));
    Cause->setText(Q(Event->Cause));
    ShowAge();
    FillNotes();
    FillMedia();
    // Filling the fields has fired the change handlers, so the flag is reset only now, after the
    // last field.
    Modified = false;
    Loaded = true;
}

TEditEventForm::~TEditEventForm() {
    for (QLineEdit* e : {Date, Location, Agency, Cause, EventType})
        e->blockSignals(true); // a place edit losing the focus as it goes stores nothing
    // Freeing stores nothing; a new event that never joined its owner goes with the window.
    if (IsNew && Event)
        FreeRecord(std::exchange(Event, nullptr));
    // A closed editor can be freed after its successor has been registered, and then the globals
    // must stay as they are.
    if (EditEventForm == this)
        SetEventEditor(nullptr);
}

void TEditEventForm::RecordGoing(const TRecord& Record) {
    if (!Event)
        return;
    // The owner is tested before the event: without an owner a copy of the event would have no
    // list to join.
    const bool ownerGoes = std::visit([&](const auto* Owner) { return Owner == &Record; }, EventOwner);
    if (ownerGoes)
        Discard();
    else if (&Record == Event)
        AdoptCopyOfEvent();
    else
        DropLinkTo(Record);
}

void TEditEventForm::Discard() {
    if (!Event)
        return;
    for (QLineEdit* e : {Date, Location, Agency, Cause, EventType})
        e->blockSignals(true);
    // The window lives on until the event loop frees it; this keeps language messages from using
    // the event in the meantime.
    Loaded = false;
    if (IsNew)
        FreeRecord(Event);
    Event = nullptr;
    if (EditEventForm == this)
        SetEventEditor(nullptr);
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    (frame ? frame : this)->hide();
    (frame ? frame : this)->deleteLater(); // the notice may come from a call that runs in this window
}

void TEditEventForm::AdoptCopyOfEvent() {
    // The old record is still readable during the notice, so its values are taken now. Whoever
    // sent the notice frees it, not this method.
    const TEvent& old = *Event;
    TEvent* copy = NewEvent(old.EventKind);
    copy->date = old.date;
    copy->Place = old.Place;
    copy->Description = old.Description;
    copy->Age = old.Age;
    copy->HusbAge = old.HusbAge;
    copy->WifeAge = old.WifeAge;
    copy->Agency = old.Agency;
    copy->Cause = old.Cause;
    Event = copy;
    // The copy is in no list, so the editor owns it: OKClick adds it to the owner if it is not
    // empty, otherwise the destructor frees it.
    IsNew = true;
    // What the person window stored shows where the user typed nothing here.
    const QString date = Q(copy->GetDateStr()), place = Q(copy->Place.Name);
    // A field that still equals its loaded text was not edited. If "1900" was loaded and the field
    // still says "1900", it takes the event's present date; if the user has typed "1901", that
    // stays.
    if (Date->text() == LoadedDate)
        Date->setText(date);
    if (Location->text() == LoadedPlace)
        Location->setText(place);
    LoadedDate = date;
    LoadedPlace = place;
    FillNotes();
    FillMedia();
}

bool TEditEventForm::EditsEventOf(const TIndividual* Person) const {
    if (auto* indi = std::get_if<TIndividual*>(&EventOwner))
        return *indi == Person;
    const TFamily* family = std::get<TFamily*>(EventOwner);
    // Without the test of Person, a null person would match a family whose husband or wife is
    // missing.
    return Person && (family->Husband == Person || family->Wife == Person);
}

TEvents& TEditEventForm::OwnerEvents() const {
    if (auto* indi = std::get_if<TIndividual*>(&EventOwner))
        return (*indi)->Events;
    return std::get<TFamily*>(EventOwner)->events;
}

bool TEditEventForm::PersonWindowShowsOwner() const {
    return PersonWindow && PersonWindow->CurrentIndi() && EditsEventOf(PersonWindow->CurrentIndi());
}

void TEditEventForm::StorePersonWindowShowingOwner() const {
    if (PersonWindowShowsOwner())
        StorePersonWindow();
}

void TEditEventForm::ReshowPersonWindowShowingOwner() const {
    if (PersonWindowShowsOwner())
        ReshowPersonWindow();
}

bool TEditEventForm::AgeOffered() const {
    return std::holds_alternative<TIndividual*>(EventOwner) && Kind != EventKind::Birth;
}

void TEditEventForm::FillEventCode() {
    const bool person = std::holds_alternative<TIndividual*>(EventOwner);
    std::vector<std::pair<QString, TEventKind>> kinds;
    for (TEventKind k : {EventKind::Other, TEventKind{2}})
        kinds.emplace_back(Text(EventNameTextBase + k), k);
    // A person is offered kinds 3 to 36 and the two common ones, 36 in all; a family gets 37 to 45
    // and the same two, 11 in all.
    const TEventKind first = person ? FirstPersonKind : FirstFamilyKind;
    const TEventKind last = person ? LastPersonKind : LastFamilyKind;
    for (int k = first; k <= last; ++k)
        kinds.emplace_back(Text(EventNameTextBase + k), TEventKind(k));
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& A, const auto& B) {
        return A.first.compare(B.first, Qt::CaseInsensitive) < 0;
    });
    // Clearing and refilling moves the current index, and the signal would let EventCodeChange
    // overwrite Kind with whichever name sorts first.
    const QSignalBlocker quiet(EventCode);
    EventCode->clear();
    for (const auto& [name, kind] : kinds)
        EventCode->addItem(name, int(kind));
    // A kind that is not offered gives -1 and leaves the box without a choice; EventCodeChange
    // then keeps Kind as it is.
    EventCode->setCurrentIndex(EventCode->findData(int(Kind)));
}

void TEditEventForm::EventCodeChange() {
    if (EventCode->currentIndex() >= 0)
        Kind = TEventKind(EventCode->currentData().toInt());
    EventType->setVisible(ShowsType(Kind));
    // For Other the title shows the typed description, which is why each change of EventType also
    // leads here.
    const QString what = Kind == EventKind::Other ? EventType->text() : Text(EventNameTextBase + Kind);
    setWindowTitle(what + " " + Text(8200) + " " + OwnerName);
    const bool cause = IsCauseEventKind(Kind);
    Cause->setVisible(cause);
    LabelCause->setVisible(cause);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelAge, AgeQualifier, AgeYears, AgeMonths, AgeDays})
        w->setVisible(AgeOffered());
    Modified = true;
}

void TEditEventForm::AnyChange() {
    Modified = true;
}

void TEditEventForm::ShowAge() {
    // The box has the indexes 0 to 2, so a larger stored qualifier, say 3, shows as the last
    // entry.
    AgeQualifier->setCurrentIndex(std::min<int>(Event->Age.Qualifier, 2));
    AgeYears->setValue(Event->Age.Years);
    AgeMonths->setValue(Event->Age.Months);
    AgeDays->setValue(Event->Age.Days);
}

void TEditEventForm::StoreAge() {
    TAge& age = Event->Age;
    // The casts lose nothing: the qualifier's index is at most 2 and the spin boxes stop at 999.
    const TAge shown{std::uint8_t(AgeQualifier->currentIndex()), std::uint16_t(AgeYears->value()),
                     std::uint16_t(AgeMonths->value()), std::uint16_t(AgeDays->value())};
    if (shown.Qualifier != age.Qualifier || shown.Years != age.Years || shown.Months != age.Months ||
        shown.Days != age.Days) {
        age = shown;
        SetModified();
    }
}

void TEditEventForm::EditorClick() {
    // The date dialog returns 1 when confirmed; any other result leaves the field alone.
    if (EditDateForm && EditDateForm->Execute(Date->text()) == 1) {
        Date->setText(EditDateForm->ResultText);
        Modified = true;
    }
}

// Runs when Enter is pressed in the field or it loses the focus, so a new place reaches the event
// and the locations window before the editor closes.
void TEditEventForm::LocationExit() {
    if (!Event)
        return;
    const std::string place = Location->text().toStdString();
    if (place == Event->Place.Name)
        return;
    StorePersonWindowShowingOwner();
    Event->Place.Name = place;
    // The field now counts as unedited again when AdoptCopyOfEvent compares it.
    LoadedPlace = Location->text();
    SetModified();
    if (LocationsForm)
        LocationsForm->UpdateLocations();
    ReshowPersonWindowShowingOwner();
}

// Stores all fields in a fixed order: first the notice that the tree changes, then the person
// window's own fields, then this editor's, and last the person window is shown again with the
// result. Storing the person window later could put its older date or place over the ones typed
// here.
void TEditEventForm::OKClick() {
    if (!Event)
        return;
    NotifyTreeChanging();
    StorePersonWindowShowingOwner(); // which may free the event: a notice then gives this window a new one
    if (!Event)
        return;
    // The choice in the box has changed only Kind so far; the event takes it here.
    if (Kind != Event->EventKind) {
        Event->EventKind = Kind;
        SetModified();
    }
    StoreText(Agency, Event->Agency);
    StoreText(EventType, Event->Description);
    StoreDate();
    StoreText(Location, Event->Place.Name);
    // A cause belongs only to kinds for which IsCauseEventKind holds. Changing to another kind
    // hides the field and removes the stored cause, so no invisible text stays in the record.
    if (IsCauseEventKind(Kind))
        StoreText(Cause, Event->Cause);
    else if (!Event->Cause.empty()) {
        Event->Cause.clear();
        SetModified();
    }
    if (AgeOffered())
        StoreAge();
    // Once added, the event belongs to its owner's list. Clearing IsNew keeps the destructor from
    // freeing it and a second call from adding it twice.
    if (IsNew && !Event->Empty()) {
        OwnerEvents().Add(Event);
        IsNew = false;
        SetModified();
        if (LocationsForm)
            LocationsForm->UpdateLocations();
        RefreshNotesWindow();
        RefreshMediaWindow();
    }
    LoadedDate = Date->text();
    LoadedPlace = Location->text();
    ReshowPersonWindowShowingOwner();
}

// An unchanged text keeps the date's parts; a text that is no date stores nothing.
void TEditEventForm::StoreDate() {
    if (!IsNotADate(Date->text()))
        Event->SetDateStr(Date->text().toStdString());
}

// Confirming a date that is no date would lose what was typed: the user
// hears of it and the editor stays for correcting. A text the file gave,
// which the model keeps as it stands, is no typing.
void TEditEventForm::OKButtonClick() {
    // Both conditions are needed: an unreadable date that came with the event and was not touched
    // lets the window close, while the same text typed over "1900" is refused.
    if (Date->text() != LoadedDate && IsNotADate(Date->text())) {
        Dialogs::ShowMessage(this, windowTitle(), Text(8530).arg(Date->text()));
        Date->setFocus();
        return;
    }
    // Nothing is stored here, because closeEvent does that for the button and the close box alike.
    CloseWindow(this);
}

void TEditEventForm::ButtonGotoPersonClick() {
    if (auto* indi = std::get_if<TIndividual*>(&EventOwner))
        ShowInPersonWindow(*indi);
}

void TEditEventForm::closeEvent(QCloseEvent* Close) {
    OKClick();
    Loaded = false; // the frame goes later; until then language messages leave the event alone
    // The editor is unregistered at once, although it is freed later, so that no caller takes a
    // closing window for the open editor.
    if (EditEventForm == this)
        SetEventEditor(nullptr);
    Close->accept();
}

void TEditEventForm::customEvent(QEvent* Message) {
    // A change of language comes as two messages. The first stores the date while its words can
    // still be read, the second shows the event's date again and renews the names in the lists.
    if (Message->type() == LanguageChangingEvent && Loaded) {
        NotifyTreeChanging();
        StoreDate(); // read with the words of the language still in force
        EventCodeChange();
    } else if (Message->type() == LanguageChangedEvent) {
        if (Loaded && !IsNotADate(Date->text())) {
            // Rewording the date is no edit, so AnyChange must not hear of it. That also silences
            // the date marking, which is therefore called directly below.
            const QSignalBlocker quiet(Date);
            LoadedDate = Q(Event->GetDateStr());
            Date->setText(LoadedDate);
        }
        MarkDateField(Date);
        // The names sort differently in each language, so the list is built anew and the choice
        // found again through Kind.
        FillEventCode();
        // The three qualifiers take the texts 5441, 5442 and 5443.
        for (int i = 0; i < 3; ++i)
            AgeQualifier->setItemText(i, Text(5441 + i));
        AgeYears->setSuffix(" " + Text(5444));
        AgeMonths->setSuffix(" " + Text(5445));
        AgeDays->setSuffix(" " + Text(5446));
    }
}

TEditEventForm* ShowEventEditor(TEvent* Event, bool CodeChoice, const QString& OwnerName,
                                const QColor& FormColor, const QColor& LabelColor, TEventOwner Owner,
                                bool IsNew) {
    // The open editor stores its fields and unregisters itself before the new one reads its event,
    // so the new window starts from stored values.
    if (EditEventForm)
        CloseWindow(EditEventForm);
    auto* form = new TEditEventForm(Event, CodeChoice, OwnerName, FormColor, LabelColor, Owner, IsNew);
    SetEventEditor(form);
    if (MainWindowServices)
        MainWindowServices->ShowChildWindow(form); // the frame frees the editor once closed
    else {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
    return form;
}

TEvent* NewEvent(TEventKind Kind) {
    auto* event = new TEvent;
    event->EventKind = Kind;
    return event;
}

void CloseEventEditorOn(const TEvent* Event) {
    // Closing writes the fields into Event, so callers must do this while the record still exists.
    if (EditEventForm && EditEventForm->Event == Event)
        CloseWindow(EditEventForm);
}
