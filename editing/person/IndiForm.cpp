// The person window's life, the showing and storing of a person, the sex
// button, the committing of places and the person's event list.

#include "editing/person/IndiForm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "controls/RichEditLine.h"
#include "editing/common/ChildWindows.h"
#include "editing/common/DateField.h"
#include "editing/common/RecordItems.h"
#include "editing/event/EditEvent.h"
#include "editing/lists/LocationsForm.h"
#include "model/FamTree.h"
#include "model/FreeRecords.h"
#include "model/Modified.h"
#include "platform/Dialogs.h"
#include "shell/MainWindowInterface.h"
#include "shell/Translate.h"

TIndiForm* IndiForm = nullptr;

namespace {
// The colour of the person pane's heading, which the event editor's heading takes.
const QColor PersonLabelColor(0x00, 0x80, 0x80);

QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

QPixmap SexGlyph(const std::string& SexStr) {
    if (!MainWindowServices)
        return {};
    return MainWindowServices->SexImage(SexStr == "M"   ? Sex::Male
                                        : SexStr == "F" ? Sex::Female
                                                        : Sex::Unknown);
}

} // namespace

TIndiForm::TIndiForm(QWidget* Parent)
    : QWidget(Parent), Watch({.RecordGoing = [this](const TRecord& Record) { RecordGoing(Record); },
                              .TreeGoing = [this] { DropPerson(); }}) {
    setObjectName("IndiForm");
    setWindowTitle("Personenstammblatt");
    BuildWindow();
    connect(IndiPageControl, &QTabWidget::currentChanged, this, &TIndiForm::IndiPageControlChange);
    SetIndi(nullptr);
    PersonWindow = IndiForm = this;
}

TIndiForm::~TIndiForm() {
    // Freeing stores nothing. The children go while the window is whole, and
    // the handlers their last signals reach (a place edit losing the focus)
    // find no person.
    Current = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    if (IndiForm == this)
        PersonWindow = IndiForm = nullptr;
}

// The person shown going leaves the window empty, storing nothing. Any other
// record only leaves the lists, and the partnership shown its edits: the
// edits typed for the person stay.
void TIndiForm::RecordGoing(const TRecord& Record) {
    if (&Record == Current) {
        DropPerson();
        return;
    }
    if (&Record == ShownFamily) {
        ShownFamily = nullptr;
        for (const TPrincipalEvent& e : PartnershipEvents) {
            ShowText(e.Day, {});
            ShowText(e.Location, {});
        }
    }
    DropLinesOf(*this, &Record);
}

void TIndiForm::DropPerson() {
    Current = nullptr;
    ShowEmpty();
}

TFamily* TIndiForm::SelectedFamily() const {
    const QListWidgetItem* item = SelectedItem(Marriages);
    return item ? ItemRecord<TFamily>(item) : nullptr;
}

void TIndiForm::ShowText(QLineEdit* Edit, const std::string& Text) {
    Edit->setText(Q(Text));
    Edit->setCursorPosition(0);
    Shown[Edit] = Edit->text();
}

bool TIndiForm::Edited(const QLineEdit* Edit) const {
    return Edit->text() != Shown.value(Edit);
}

void TIndiForm::SetIndi(TIndividual* Indi) {
    if (Current && Indi && Current != Indi && !MayLetGoOfTypedDates())
        return;
    if (Current && Current != Indi)
        StoreIndi();
    // A typed text that is no date was not stored: shown again, it stays for correcting.
    const TFamily* familyBefore = ShownFamily;
    const QHash<QLineEdit*, QString> notDates =
        Current == Indi ? TypedNotDates() : QHash<QLineEdit*, QString>();
    Current = Indi;
    if (!Indi) {
        ShowEmpty();
        return;
    }
    setWindowTitle(Q(Indi->GetSortName()));
    ShowText(Lastname, Indi->Surname);
    SetUnderlinedText(Q(Indi->GivenNames), *FirstName);
    ShownGivenNames = GetUnderlinedText(*FirstName);
    ShowGender();
    // Sorted before the first events are shown, so that the edits show the
    // events that storing writes into.
    FillEvents();
    FillLinkLists(0);
    for (const TPrincipalEvent& e : PersonEvents) {
        ShowText(e.Day, Indi->Events.GetFirstDateStr(e.Kind));
        ShowText(e.Location, Indi->Events.GetFirstLocation(e.Kind));
    }
    ShowFamilyLinks();
    for (auto [edit, text] : notDates.asKeyValueRange())
        if (IsPersonDay(edit) || ShownFamily == familyBefore)
            edit->setText(text);
    if (MainWindowServices)
        MainWindowServices->SelectIndiInCharts();
}

std::vector<TIndiForm::TPrincipalEvent> TIndiForm::PrincipalEvents() const {
    std::vector<TPrincipalEvent> events(PersonEvents.begin(), PersonEvents.end());
    events.insert(events.end(), PartnershipEvents.begin(), PartnershipEvents.end());
    return events;
}

std::vector<TIndiForm::TPrincipalEvent> TIndiForm::TypedNotDateEvents() const {
    std::vector<TPrincipalEvent> typed;
    for (const TPrincipalEvent& e : PrincipalEvents())
        if (Edited(e.Day) && IsNotADate(e.Day->text()))
            typed.push_back(e);
    return typed;
}

QHash<QLineEdit*, QString> TIndiForm::TypedNotDates() const {
    QHash<QLineEdit*, QString> typed;
    for (const TPrincipalEvent& e : TypedNotDateEvents())
        typed.insert(e.Day, e.Day->text());
    return typed;
}

bool TIndiForm::MayLetGoOfTypedDates() {
    for (const TPrincipalEvent& e : TypedNotDateEvents()) {
        if (Dialogs::AskYesNo(this, windowTitle(),
                              Text(11250).arg(Text(EventNameTextBase + e.Kind), e.Day->text()))) {
            ShowField(e.Day);
            return false;
        }
        e.Day->setText(Shown.value(e.Day)); // let go: the field shows what is stored
    }
    return true;
}

void TIndiForm::ShowField(QLineEdit* Field) {
    ShowOnDemand(this, false);
    activateWindow();
    Field->setFocus(Qt::OtherFocusReason);
    Field->selectAll();
}

bool TIndiForm::IsPersonDay(const QLineEdit* Edit) const {
    return std::any_of(PersonEvents.begin(), PersonEvents.end(),
                       [Edit](const TPrincipalEvent& e) { return e.Day == Edit; });
}

void TIndiForm::ShowEmpty() {
    setWindowTitle("keine Person ausgewählt");
    ShowText(Lastname, {});
    SetUnderlinedText({}, *FirstName);
    ShownGivenNames.clear();
    for (const TParentRow& row : ParentRows) {
        row.Name->clear();
        row.Goto->setEnabled(false);
    }
    for (const TPrincipalEvent& e : PrincipalEvents()) {
        ShowText(e.Day, {});
        ShowText(e.Location, {});
    }
    Gender->SetGlyph(SexGlyph("F"));
    for (QListWidget* list : {Marriages, Children, IndiEvents, IndiNotes, IndiDocuments})
        list->clear();
    ShownFamily = nullptr;
}

void TIndiForm::ShowGender() {
    Gender->SetGlyph(SexGlyph(Current->GetSexStr()));
}

// Sorting on every showing changes the model's order, and with it the order
// of the next file written, but marks nothing modified.
void TIndiForm::FillEvents() {
    IndiEvents->clear();
    Current->Events.SortByDate();
    for (TEvent* e : Current->Events) {
        AddLine(IndiEvents, e->GetDescription(), e);
    }
    IndiEditEvent->setEnabled(false);
    IndiDeleteEvent->setEnabled(false);
}

// Only what was typed since the edit was shown is written, so that showing a
// person and leaving changes nothing: not a date shown in another language
// before a switch, nor given names whose marks the edit cannot show as stored.
void TIndiForm::StoreText(QLineEdit* Edit, TCompactString& Target) {
    if (!Edited(Edit))
        return;
    Shown[Edit] = Edit->text();
    const std::string text = Edit->text().toStdString();
    if (text != Target) {
        Target = text;
        SetModified();
    }
}

void TIndiForm::StoreEvents(TEvents& Events, std::span<const TPrincipalEvent> Principal) {
    for (const TPrincipalEvent& e : Principal)
        if (Edited(e.Day) && !IsNotADate(e.Day->text())) {
            Shown[e.Day] = e.Day->text();
            Events.SetFirstDateStr(e.Kind, e.Day->text().toStdString());
        }
    for (const TPrincipalEvent& e : Principal)
        if (Edited(e.Location)) {
            Shown[e.Location] = e.Location->text();
            Events.SetFirstLocation(e.Kind, e.Location->text().toStdString());
        }
}

void TIndiForm::StoreIndi() {
    if (!Current)
        return;
    NotifyTreeChanging();
    TFamily* family = SelectedFamily();
    StoreText(Lastname, Current->Surname);
    const QString given = GetUnderlinedText(*FirstName);
    if (given != ShownGivenNames) {
        ShownGivenNames = given;
        const std::string text = given.toStdString();
        if (text != Current->GivenNames) {
            Current->GivenNames = text;
            SetModified();
        }
    }
    StoreEvents(Current->Events, PersonEvents);
    if (family)
        StoreEvents(family->events, PartnershipEvents);
}

void TIndiForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame != WatchedFrame)
        WatchActivation(frame);
    if (!Event->spontaneous())
        TranslateForm(this);
}

void TIndiForm::closeEvent(QCloseEvent* Event) {
    if (!MayLetGoOfTypedDates()) {
        Event->ignore();
        return;
    }
    StoreIndi();
    Event->accept();
}

void TIndiForm::customEvent(QEvent* Event) {
    if (!Current)
        return;
    if (Event->type() == LanguageChangingEvent)
        StoreIndi();
    else if (Event->type() == LanguageChangedEvent)
        SetIndi(Current);
}

// The window is deactivated when another child window of the main window
// becomes active, and when the program loses the focus while it is active.
void TIndiForm::WatchActivation(QMdiSubWindow* Frame) {
    WatchedFrame = Frame;
    QMdiArea* area = Frame->mdiArea();
    Active = area->activeSubWindow() == Frame;
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* Window) {
        if (Window == WatchedFrame) {
            Active = true;
        } else if (Active) {
            Active = false;
            FormDeactivate();
        }
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState State) {
        if (State != Qt::ApplicationActive && Active)
            FormDeactivate();
    });
}

void TIndiForm::FormDeactivate() {
    StoreIndi();
    if (MainWindowServices)
        MainWindowServices->RedrawCharts();
}

// "M", "F", "-", then "M" again.
void TIndiForm::GenderClick() {
    if (!Current)
        return;
    const std::string sex = Current->GetSexStr();
    Current->SetSexStr(sex == "M" ? "F" : sex == "F" ? "-" : "M");
    ShowGender();
}

void TIndiForm::VelkColorBitBtn1Click() {
    StoreIndi();
    if (Current)
        Current->CalcLifeSpan();
}

void TIndiForm::LocationExit() {
    if (!Current)
        return;
    bool differs = false;
    for (const TPrincipalEvent& e : PersonEvents)
        differs = differs || e.Location->text().toStdString() != Current->Events.GetFirstLocation(e.Kind);
    if (TFamily* family = SelectedFamily(); !differs && family)
        for (const TPrincipalEvent& e : PartnershipEvents)
            differs = differs || e.Location->text().toStdString() != family->events.GetFirstLocation(e.Kind);
    if (!differs)
        return;
    StoreIndi();
    if (LocationsForm)
        LocationsForm->UpdateLocations();
    SetIndi(Current);
}

void TIndiForm::IndiPageControlChange() {
    StoreIndi();
    SetIndi(Current);
}

void TIndiForm::IndiEventsClick() {
    const bool selected = SelectedItem(IndiEvents) != nullptr;
    IndiEditEvent->setEnabled(selected);
    IndiDeleteEvent->setEnabled(selected);
}

void TIndiForm::EditFirstEvent(TEventKind Kind) {
    if (!Current)
        return;
    StoreIndi();
    const bool partnership = Kind == EventKind::Marriage || Kind == EventKind::Divorce;
    TFamily* family = partnership ? SelectedFamily() : nullptr;
    if (partnership && !family)
        return;
    TEvent* event = (family ? family->events : Current->Events).FindFirst(Kind);
    const bool isNew = !event;
    if (isNew)
        event = NewEvent(Kind);
    const QString owner = Q(family ? family->Names() : Current->GetPlainFullName());
    ShowEventEditor(event, false, owner, FaceColor, PersonLabelColor,
                    family ? TEventOwner(family) : TEventOwner(Current), isNew);
}

void TIndiForm::IndiAddEventClick() {
    if (!Current)
        return;
    StoreIndi();
    TEvent* event = NewEvent(EventKind::Other);
    ShowEventEditor(event, true, Q(Current->GetPlainFullName()), FaceColor, PersonLabelColor, Current, true);
}

void TIndiForm::IndiEventsDblClick() {
    const QListWidgetItem* item = SelectedItem(IndiEvents);
    if (!Current || !item)
        return;
    const TRecordHold event(ItemRecord<TEvent>(item));
    StoreIndi(); // an event whose date and place were cleared goes here
    if (event.get())
        ShowEventEditor(event.get(), true, Q(Current->GetPlainFullName()), FaceColor, PersonLabelColor,
                        Current, false);
}

void TIndiForm::IndiDeleteEventClick() {
    const QListWidgetItem* item = SelectedItem(IndiEvents);
    if (!Current || !item)
        return;
    const TRecordHold event(ItemRecord<TEvent>(item));
    CloseEventEditorOn(event.get()); // its fields reach the event, and the lists are rebuilt
    // Freed before the pending edits are stored, so that the store can
    // neither free it again nor write into it.
    if (event.get())
        FreeEvent(Current->Events, event.get());
    StoreIndi();
    SetIndi(Current);
}

TIndiForm* ShowIndiForm() {
    const bool isNew = !IndiForm;
    if (isNew)
        new TIndiForm;
    ShowOnDemand(IndiForm, isNew, Qt::WindowMinimizeButtonHint);
    return IndiForm;
}
