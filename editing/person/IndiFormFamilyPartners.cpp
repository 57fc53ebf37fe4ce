// The person window's partnerships and children: the partnership list, the
// details of the selected partnership (dates, status, events, notes, media),
// its children, and adding, unlinking and going to partners and children.

#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "editing/common/RecordItems.h"
#include "editing/event/EditEvent.h"
#include "editing/person/IndiForm.h"
#include "editing/person/IndiFormFamilyLinks.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "model/FamTree.h"
#include "model/FreeRecords.h"
#include "model/IndiFilters.h"
#include "shell/Confirmations.h"
#include "shell/Translate.h"

namespace {
constexpr std::uint32_t PartnershipsHeadingColor = 0x9D; // as the panes' headings
constexpr std::uint32_t ChildrenHeadingColor = 0x8000;
// The event editor's heading colours: the person pane's heading, the
// partnership's labels, the partnerships pane's heading.
const QColor PersonLabelColor(0x00, 0x80, 0x80);
const QColor PartnershipLabelColor(0x4E, 0x00, 0x00);
const QColor PartnershipsLabelColor(0x9D, 0x00, 0x00);

QString Q(const std::string& S) {
    return QString::fromStdString(S);
}
} // namespace

void TIndiForm::ShowFamilyLinks() {
    ShowParents();
    FillMarriages(nullptr);
}

TFamily* TIndiForm::NewFamily(TIndividual* A, TIndividual* B) {
    TFamily* family = NewCouple(A, B);
    if (Current && (A == Current || B == Current))
        FillMarriages(family);
    return family;
}

void TIndiForm::FillMarriages(TFamily* Preselect) {
    {
        const QSignalBlocker quiet(Marriages);
        Marriages->clear();
        for (int i = 0; i < Current->FAMS.Count(); ++i) {
            const TIndividual* partner = Current->GetPartner(i);
            AddLine(Marriages, partner ? partner->GetNameWithDates() : GetText(8101),
                    Current->FAMS.GetItem(i));
        }
        if (Marriages->count() > 0)
            Marriages->setCurrentRow(Preselect ? Current->FAMS.IndexOf(Preselect) : 0);
    }
    ShowMarriage();
    ButtonDeleteMarriage->setEnabled(SelectedFamily() != nullptr);
}

void TIndiForm::ShowMarriage() {
    TFamily* family = SelectedFamily();
    const bool selected = family != nullptr;
    ShownFamily = family;
    MarriagePageControl->setEnabled(selected);
    if (family) {
        ButtonGotoMarried->setEnabled(Current->GetPartner(SelectedRow(Marriages)) != nullptr);
        MarriageStatus->setText(Text(MarriageStatusTextBase + family->MarriageStatus));
        // Sorted before the first events are shown, so that the edits show
        // the events that storing writes into.
        family->events.SortByDate();
        for (const TPrincipalEvent& e : PartnershipEvents) {
            ShowText(e.Day, family->events.GetFirstDateStr(e.Kind));
            ShowText(e.Location, family->events.GetFirstLocation(e.Kind));
        }
        FillMarriageLists(*family);
        FillChildren();
    } else {
        ButtonGotoMarried->setEnabled(false);
        for (const TPrincipalEvent& e : PartnershipEvents) {
            ShowText(e.Day, {});
            ShowText(e.Location, {});
        }
        {
            const QSignalBlocker quiet(Children);
            Children->clear();
        }
        ButtonDeleteChild->setEnabled(false);
        ButtonGotoChild->setEnabled(false);
        MarriagePageControl->setCurrentWidget(SheetMDates);
    }
    for (QWidget* w : MarriageLabels)
        w->setEnabled(selected);
    MarriageStatus->setEnabled(selected);
}

// The partnership's events, then its notes and media followed by those of its events.
void TIndiForm::FillMarriageLists(const TFamily& Family) {
    {
        const QSignalBlocker quiet(MarriageEvents);
        MarriageEvents->clear();
    }
    for (TEvent* e : Family.events)
        AddLine(MarriageEvents, e->GetDescription(), e);
    MarriageEditEvent->setEnabled(false);
    MarriageDeleteEvent->setEnabled(false);
    FillLinkLists(1);
}

void TIndiForm::FillChildren() {
    const QSignalBlocker quiet(Children);
    Children->clear();
    const TFamily* family = SelectedFamily();
    ButtonGotoChild->setEnabled(family && family->Children.count() > 0);
    if (family) {
        for (int i = 0; i < family->Children.count(); ++i)
            AddLine(Children, family->Children.GetIndi(i)->GetNameWithDates(), family->Children.GetIndi(i));
        if (Children->count() > 0)
            Children->setCurrentRow(0);
    }
    ButtonDeleteChild->setEnabled(SelectedRow(Children) >= 0);
}

// What was typed for the wedding and divorce of the partnership shown so far
// goes into that partnership before the newly selected one is shown.
void TIndiForm::MarriagesClick() {
    if (!Current)
        return;
    if (ShownFamily)
        StoreEvents(ShownFamily->events, PartnershipEvents);
    ShowMarriage();
    ButtonDeleteMarriage->setEnabled(SelectedFamily() != nullptr);
}

void TIndiForm::ButtonGotoMarriedClick() {
    const TFamily* family = SelectedFamily();
    if (!Current || !family || !family->Husband || !family->Wife)
        return;
    if (family->Husband == Current)
        SetIndi(family->Wife);
    else if (family->Wife == Current)
        SetIndi(family->Husband);
}

// Always a new partnership, also with a partner already linked.
void TIndiForm::ButtonAddMarriageClick() {
    if (!Current)
        return;
    StoreIndi();
    const bool male = Current->GetSexStr() == "M";
    TIndividual* partner =
        ChooseIndividual(cmSelectOrCreate, PartnershipsHeadingColor,
                         (male ? "(Ehe-) Frau von " : "(Ehe-) Mann von ") + Q(Current->GetPlainFullName()),
                         male ? IsFemale : IsMale, male ? cgFemale : cgMale, nullptr, QString());
    if (partner)
        NewFamily(Current, partner);
}

void TIndiForm::ButtonDeleteMarriageClick() {
    TFamily* family = SelectedFamily();
    if (!Current || !family || !ConfirmDeletePartner())
        return;
    Current->FAMS.Remove(family);
    if (family->Husband == Current)
        family->Husband = nullptr;
    else if (family->Wife == Current)
        family->Wife = nullptr;
    SetModified();
    FreeIfEmpty(family);
    FillMarriages(nullptr);
}

void TIndiForm::MarriageStatusClick() {
    if (Current)
        MarriageStatusMenu->popup(MarriageStatus->mapToGlobal(QPoint(0, MarriageStatus->height())));
}

// Written into the model at once; nothing is stored or shown again.
void TIndiForm::MarriageStatusMenuClick(QAction* Item) {
    TFamily* family = SelectedFamily();
    if (!Current || !family)
        return;
    MarriageStatus->setText(Item->text());
    const auto status = static_cast<TMarriageStatus>(TagOf(Item) - MarriageStatusTextBase);
    if (family->MarriageStatus != status) {
        family->MarriageStatus = status;
        SetModified();
    }
}

void TIndiForm::MarriageEventsClick() {
    if (!Current)
        return;
    const bool selected = SelectedRow(MarriageEvents) >= 0;
    MarriageEditEvent->setEnabled(selected);
    MarriageDeleteEvent->setEnabled(selected);
}

void TIndiForm::MarriageAddEventClick() {
    if (!Current)
        return;
    StoreIndi();
    TFamily* family = SelectedFamily();
    if (!family)
        return;
    TEvent* event = NewEvent(EventKind::Other);
    ShowEventEditor(event, true, Q(family->Names()), FaceColor, PartnershipLabelColor, family, true);
}

void TIndiForm::MarriageEventsDblClick() {
    TFamily* family = SelectedFamily();
    const TRecordHold event(SelectedObject<TEvent>(MarriageEvents));
    if (!Current || !family || !event.get())
        return;
    StoreIndi(); // a wedding whose date and place were cleared goes here
    if (event.get())
        ShowEventEditor(event.get(), true, Q(family->Names()), FaceColor, PartnershipsLabelColor, family,
                        false);
}

void TIndiForm::MarriageDeleteEventClick() {
    TFamily* family = SelectedFamily();
    const TRecordHold event(SelectedObject<TEvent>(MarriageEvents));
    if (!Current || !family || !event.get())
        return;
    CloseEventEditorOn(event.get()); // its fields reach the event, and the lists are rebuilt
    // Freed before the pending edits are stored, so that the store can
    // neither free it again nor write into it.
    if (event.get())
        FreeEvent(family->events, event.get());
    StoreIndi();
    SetIndi(Current);
}

void TIndiForm::ChildrenClick() {
    if (Current)
        ButtonDeleteChild->setEnabled(SelectedRow(Children) >= 0);
}

void TIndiForm::ButtonGotoChildClick() {
    if (TIndividual* child = SelectedObject<TIndividual>(Children); Current && child)
        SetIndi(child);
}

// Without a partnership the person gets one alone, which takes the child.
void TIndiForm::ButtonAddChildClick() {
    if (!Current)
        return;
    StoreIndi();
    TFamily* family = SelectedFamily();
    const TIndividual* partner = family ? Current->GetPartner(SelectedRow(Marriages)) : nullptr;
    const QString caption = Text(8203) + " " + Q(Current->GetPlainFullName()) + " & " +
                            (partner ? Q(partner->GetPlainFullName()) : Text(8100));
    TIndividual* child =
        ChooseIndividual(cmSelectOrCreate, ChildrenHeadingColor, caption, nullptr, cgEither, nullptr,
                         family && family->Husband ? Q(family->Husband->Surname) : QString());
    if (!child)
        return;
    // The child's parents are the partnership's spouses, or the person alone.
    const TIndividual* const parents[] = {family ? family->Husband : Current,
                                          family ? family->Wife : nullptr};
    for (const TIndividual* parent : parents)
        if (parent && RefusedAsLoop(*parent, *child, true))
            return;
    if (!family)
        family = NewFamily(Current, nullptr);
    LinkChild(family, child, Relation::Natural, Relation::Natural);
    ShowMarriage();
}

void TIndiForm::ButtonDeleteChildClick() {
    TFamily* family = SelectedFamily();
    TIndividual* child = SelectedObject<TIndividual>(Children);
    if (!Current || !family || !child || !ConfirmDeleteChild())
        return;
    UnlinkChild(family, child);
    if (FreeIfChildlessSingle(family))
        FillMarriages(nullptr);
    else
        FillChildren();
}
