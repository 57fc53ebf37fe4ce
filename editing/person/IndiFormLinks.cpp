// The person window's notes and media, of the person and of the selected
// partnership: adding, editing, unlinking and deleting them, and the drops
// of places, notes and media from the list windows.

#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSignalBlocker>

#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "controls/RichEditLine.h"
#include "editing/common/LinkedRecords.h"
#include "editing/common/RecordItems.h"
#include "editing/drag/DropTargets.h"
#include "editing/drag/RecordDrag.h"
#include "editing/editors/EditMultimedia.h"
#include "editing/editors/EditNote.h"
#include "editing/event/EditEvent.h"
#include "editing/lists/MediaForm.h"
#include "editing/lists/NotesForm.h"
#include "editing/person/IndiForm.h"
#include "shell/Confirmations.h"
#include "shell/Translate.h"

namespace {
// Handles the notes and media linked to the person or to the selected partnership with one set of
// handlers that take a page number. The page picks the widgets through LinkPages and the record
// lists through LinkOwner, so the same code serves both sides. A handler changes the links in the
// model, then refills the lists from it, either by SetIndi or by FillLinkLists, and brings the
// notes or media window up to date. Drops pass through DragOver, which decides whether the target
// takes the data, and DragDrop, which turns the target into a page and hands the record on.
constexpr int PersonPage = 0;
// Both numbers index LinkPages and the name prefixes in ConnectLinkPages, so the order there must
// match. FillMarriageLists passes this page as a plain 1.
constexpr int PartnershipPage = 1;
// The event whose list a line's record is linked from; nothing for the owner's own.
constexpr int LineEventRole = Qt::UserRole + 1;

QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

// One line stands for one link, not for one record: the record is kept by AddLine, and the event
// that the link comes from is kept beside it under LineEventRole.
void AddLinkLine(QListWidget* List, const std::string& Text, const TRecord* Record, const TEvent* Event) {
    QListWidgetItem* item = AddLine(List, Text, Record);
    // QVariant carries a plain void pointer without further registration, hence the casts;
    // LineEvent puts type and const back. A null event is stored as well and marks a link of the
    // owner itself.
    item->setData(LineEventRole, QVariant::fromValue(const_cast<void*>(static_cast<const void*>(Event))));
}

void AddMediumLine(QListWidget* List, const std::string& Text, const TMultimedia* Medium,
                   const TEvent* Event) {
    AddLinkLine(List, Text, Medium, Event);
    // The icons belong to the media editor, so lines made while it does not exist go without one.
    // The line just added is the last, at count() - 1; a medium of form "WAV" gets image 1, other
    // forms get image 0.
    if (EditMultimediaForm)
        List->item(List->count() - 1)
            ->setIcon(EditMultimediaForm->SmallImages[Medium->Form == "WAV" ? 1 : 0]);
}

// Gives null for a line of the owner's own link. DeleteMultimediaClick merely compares the result
// with the owner's events and does not follow it.
const TEvent* LineEvent(const QListWidgetItem* Item) {
    return static_cast<const TEvent*>(Item->data(LineEventRole).value<void*>());
}

// An event can link the same notes, so an event editor that exists is refilled after a note was
// edited or deleted here.
void RefillEventEditorNotes() {
    if (EditEventForm)
        EditEventForm->FillNotes();
}

void RefillEventEditorMedia() {
    if (EditEventForm)
        EditEventForm->FillMedia();
}
} // namespace

// Finds the buttons by object name, so the panes must have been built before; BuildWindow calls it
// after them. The selection, double-click and button signals of both pages are connected here, not
// where the sheets are built.
void TIndiForm::ConnectLinkPages() {
    auto button = [this](const char* Name) { return findChild<TVelkColorBitBtn*>(Name); };
    LinkPages = {TLinkPage{IndiNotes, IndiDocuments, button("IndiEditNote"), button("IndiDeleteNote"),
                           button("IndiEditMedia"), button("IndiDeleteMultimedia")},
                 TLinkPage{MarriageNotes, MarriageDocuments, button("MarriageEditNote"),
                           button("MarriageDeleteNote"), button("MarriageEditMedia"),
                           button("MarriageDeleteMultimedia")}};
    // The widgets of the two pages differ in name by this prefix: "Indi" and "AddNote" give
    // "IndiAddNote", "Marriage" and "AddNote" give "MarriageAddNote". Renaming a button in the
    // panes breaks the lookup without an error at compile time.
    const char* prefixes[] = {"Indi", "Marriage"};
    for (int page : {PersonPage, PartnershipPage}) {
        const TLinkPage& p = LinkPages[page];
        const QString prefix = prefixes[page];
        auto named = [&](const char* Name) { return findChild<TVelkColorBitBtn*>(prefix + Name); };
        for (QListWidget* list : {p.Notes, p.Documents}) {
            // The page is captured by value, since the loop variable is gone by the time the
            // signal comes.
            connect(list, &QListWidget::itemSelectionChanged, this, [this, page] { LinkListsClick(page); });
            list->setIconSize(QSize(16, 16));
        }
        connect(p.Notes, &QListWidget::itemDoubleClicked, this, [this, page] { EditNoteClick(page); });
        connect(p.EditNote, &QPushButton::clicked, this, [this, page] { EditNoteClick(page); });
        connect(named("AddNote"), &QPushButton::clicked, this, [this, page] { AddNoteClick(page); });
        connect(p.DeleteNote, &QPushButton::clicked, this, [this, page] { DeleteNoteClick(page); });
        connect(p.Documents, &QListWidget::itemDoubleClicked, this, [this, page] { EditMediaClick(page); });
        connect(p.EditMedia, &QPushButton::clicked, this, [this, page] { EditMediaClick(page); });
        connect(named("AddMultimedia"), &QPushButton::clicked, this,
                [this, page] { AddMultimediaClick(page); });
        connect(p.DeleteMedia, &QPushButton::clicked, this, [this, page] { DeleteMultimediaClick(page); });
    }
}

// The pointers lead into the lists of the record itself, so changes through them change the model.
// An empty result means no person or no selected partnership, and callers test one of its pointers
// for that. The note handlers ask for the owner after StoreIndi, so that they work on the lists as
// they stand after storing.
TIndiForm::TLinkOwner TIndiForm::LinkOwner(int Page) const {
    if (!Current)
        return {};
    if (Page == PersonPage)
        return {&Current->Notes, &Current->Multimedias, &Current->Events};
    TFamily* family = SelectedFamily();
    return family ? TLinkOwner{&family->notes, &family->multimedias, &family->events} : TLinkOwner{};
}

// The owner's own notes and media, then those of its events.
void TIndiForm::FillLinkLists(int Page) {
    const TLinkPage& p = LinkPages[Page];
    const TLinkOwner owner = LinkOwner(Page);
    for (QListWidget* list : {p.Notes, p.Documents}) {
        // Clearing would report a changed selection for each list; with the signals blocked the
        // buttons are set once, by the call at the end.
        const QSignalBlocker quiet(list);
        list->clear();
    }
    // Without an owner both lists stay empty. A record linked from the owner and from one of its
    // events gets two lines, one for each link.
    if (owner.Notes) {
        for (const TNote* n : *owner.Notes)
            AddLinkLine(p.Notes, FirstLine(*n), n, nullptr);
        for (const TEvent* e : *owner.Events)
            for (const TNote* n : e->notes)
                AddLinkLine(p.Notes, GetText(8201) + " " + e->GetDescription() + ": " + FirstLine(*n), n, e);
        for (const TMultimedia* m : *owner.Media)
            AddMediumLine(p.Documents, m->Title, m, nullptr);
        // Media of events are headed by the text numbered 9100 plus the event's kind, whereas
        // notes of events are headed by text 8201 and the event's description.
        for (const TEvent* e : *owner.Events)
            for (const TMultimedia* m : e->multimedias)
                AddMediumLine(p.Documents, GetText(9100 + e->EventKind) + ": " + m->Title, m, e);
    }
    // The refilled lists have no selection, so this switches the edit and delete buttons off.
    LinkListsClick(Page);
}

void TIndiForm::LinkListsClick(int Page) {
    const TLinkPage& p = LinkPages[Page];
    const bool note = SelectedItem(p.Notes) != nullptr, medium = SelectedItem(p.Documents) != nullptr;
    p.EditNote->setEnabled(note);
    p.DeleteNote->setEnabled(note);
    p.EditMedia->setEnabled(medium);
    p.DeleteMedia->setEnabled(medium);
}

void TIndiForm::AddNoteClick(int Page) {
    // What was typed in the window goes into the model first, because the person is shown again at
    // the end.
    StoreIndi();
    const TLinkOwner owner = LinkOwner(Page);
    if (!owner.Notes)
        return;
    // SelectedFamily() can be followed here without a test: on the partnership page LinkOwner
    // gives lists only when a partnership is selected.
    const QString ownerName =
        Page == PersonPage ? Q(Current->GetPlainFullName()) : Q(SelectedFamily()->Names());
    TNote* note = NewNoteIfKept(ownerName, FaceColor);
    if (!note)
        return;
    // The result of LinkOnce is not needed for a note just made; NoteDragDrop uses it to notice a
    // note that was linked before.
    LinkOnce(*owner.Notes, note);
    SetIndi(Current);
    RefreshNotesWindow();
}

void TIndiForm::EditNoteClick(int Page) {
    StoreIndi();
    const TLinkOwner owner = LinkOwner(Page);
    const QListWidgetItem* item = SelectedItem(LinkPages[Page].Notes);
    if (!owner.Notes || !item)
        return;
    const QString ownerName =
        Page == PersonPage ? Q(Current->GetPlainFullName()) : Q(SelectedFamily()->Names());
    // Only a result of 1 refreshes the notes window and the event editor. The person is shown
    // again in either case, since StoreIndi has already run.
    if (EditNoteForm && EditNoteForm->Execute(ItemRecord<TNote>(item), ownerName, FaceColor) == 1) {
        RefreshNotesWindow();
        RefillEventEditorNotes();
    }
    SetIndi(Current);
}

// Every link of the owner and of its events to the note goes.
void TIndiForm::DeleteNoteClick(int Page) {
    StoreIndi();
    const TLinkOwner owner = LinkOwner(Page);
    const QListWidgetItem* item = SelectedItem(LinkPages[Page].Notes);
    if (!owner.Notes || !item)
        return;
    // The note is read from the line before the lists are refilled, as the refill deletes the
    // line.
    TNote* note = ItemRecord<TNote>(item);
    Unlink(*owner.Notes, note);
    for (TEvent* e : *owner.Events)
        Unlink(e->notes, note);
    // Asked after the links are gone: a note that still has a RefCount above zero stays in the
    // tree without a question. If the user declines, the note stays too, but without its links to
    // this owner and its events.
    if (note->RefCount <= 0 && ConfirmDeleteNote())
        FreeNote(note);
    RefreshNotesWindow();
    RefillEventEditorNotes();
    SetIndi(Current);
}

// Unlike the note handlers, the media handlers neither store nor show the person again. They
// refill the lists of one page, so text being typed elsewhere in the window stays as it is.
void TIndiForm::AddMultimediaClick(int Page) {
    const TLinkOwner owner = LinkOwner(Page);
    if (!owner.Media)
        return;
    TMultimedia* medium = NewMediumIfKept(windowTitle(), FaceColor);
    if (!medium)
        return;
    LinkOnce(*owner.Media, medium);
    FillLinkLists(Page);
    RefreshMediaWindow();
}

void TIndiForm::EditMediaClick(int Page) {
    const QListWidgetItem* item = SelectedItem(LinkPages[Page].Documents);
    if (!LinkOwner(Page).Media || !item)
        return;
    // Both the editor's existence and a result of 1 are needed; otherwise the lists are left
    // alone, with their selection.
    if (EditMultimediaForm &&
        EditMultimediaForm->Execute(ItemRecord<TMultimedia>(item), windowTitle(), FaceColor) == 1) {
        FillLinkLists(Page);
        RefreshMediaWindow();
        RefillEventEditorMedia();
    }
}

// The link the selected line stands for goes: the owner's own, or that of
// the event the line names.
void TIndiForm::DeleteMultimediaClick(int Page) {
    const TLinkOwner owner = LinkOwner(Page);
    const QListWidgetItem* item = SelectedItem(LinkPages[Page].Documents);
    if (!owner.Media || !item)
        return;
    // Medium and event are both read now, because FillLinkLists below deletes the line that holds
    // them.
    auto* medium = ItemRecord<TMultimedia>(item);
    const TEvent* lineEvent = LineEvent(item);
    if (!lineEvent)
        Unlink(*owner.Media, medium);
    // The event is looked up among the owner's events, which also gives a pointer that may be
    // changed. With a medium linked from the person and from a birth, deleting the birth's line
    // leaves the person's link and line in place.
    for (TEvent* e : *owner.Events)
        if (e == lineEvent)
            Unlink(e->multimedias, medium);
    if (medium->RefCount <= 0)
        FreeMultimedia(medium);
    FillLinkLists(Page);
    RefreshMediaWindow();
    RefillEventEditorMedia();
}

// Drops: places onto the place edits, notes and media onto the person's or
// the partnership's pane, except onto the names, the partnership list and its buttons.
void TIndiForm::SetUpDrops() {
    // The first function answers whether a target takes the data, the second carries the drop out.
    Drops = new TDropTargets(
        this, [this](QWidget* Target, const QMimeData* Data) { return DragOver(Target, Data); },
        [this](QWidget* Target, const QMimeData* Data) { DragDrop(Target, Data); });
    // Where no drop is taken (the names among them), the program's drags are
    // refused too, rather than taken as text.
    for (const char* pane : {"Panel2", "Panel3"}) {
        // The search for children goes down through all levels but finds just the widgets that
        // exist now, so this has to run after the panes are built.
        auto* root = findChild<QWidget*>(pane);
        Drops->Add(root);
        for (QWidget* w : root->findChildren<QWidget*>())
            Drops->Add(w);
    }
}

// Climbs from the widget under the drop towards the window, and the first match decides. A birth
// place edit matches at once as PersonPlace; a birth day edit matches nothing itself and climbs to
// Panel2, which makes it Person.
TIndiForm::TDropArea TIndiForm::DropAreaOf(const QWidget* Target) const {
    const QWidget* excluded[] = {FirstName,
                                 ButtonUnderlineName,
                                 findChild<QWidget*>("LabelPerson"),
                                 findChild<QWidget*>("LabelLastName"),
                                 findChild<QWidget*>("LabelFirstnames"),
                                 Marriages,
                                 ButtonAddMarriage,
                                 ButtonDeleteMarriage,
                                 ButtonGotoMarried,
                                 MarriageStatus};
    for (const QWidget* w = Target; w && w != this; w = w->parentWidget()) {
        for (const TPrincipalEvent& e : PersonEvents)
            if (w == e.Location)
                return TDropArea::PersonPlace;
        for (const TPrincipalEvent& e : PartnershipEvents)
            if (w == e.Location)
                return TDropArea::PartnershipPlace;
        // Since the walk goes through the parents, the inner widgets of an excluded one are
        // refused with it, such as the viewport of the partnership list.
        if (std::find(std::begin(excluded), std::end(excluded), w) != std::end(excluded))
            return TDropArea::None;
        // A tab widget keeps its pages in an inner stack, so the page control is a sheet's
        // grandparent, not its parent.
        if (w->parentWidget() && w->parentWidget()->parentWidget() == MarriagePageControl &&
            qobject_cast<const TVelkColorTabSheet*>(w))
            return TDropArea::Partnership; // a sheet, not the tabs
        // Reached without passing a sheet, so the target is the tab bar or the control's own
        // frame.
        if (w == MarriagePageControl)
            return TDropArea::None;
        if (w->objectName() == "Panel2")
            return TDropArea::Person;
        if (w->objectName() == "Panel3")
            return TDropArea::Partnership;
    }
    return TDropArea::None;
}

bool TIndiForm::DragOver(QWidget* Target, const QMimeData* Data) const {
    const TDragSourceTag tag = DragSourceTagOf(Data);
    // The tag alone is not enough: the record it speaks of must be found as well.
    const bool record = (tag == TDragSourceTag::Note && DroppedNote(Data)) ||
                        (tag == TDragSourceTag::Medium && DroppedMedium(Data));
    // Requires a line edit as the target; DragDrop relies on this when it casts the target.
    const bool place = tag == TDragSourceTag::Place && qobject_cast<QLineEdit*>(Target);
    switch (DropAreaOf(Target)) {
    case TDropArea::Person:
        return Current && record;
    case TDropArea::PersonPlace:
        return Current && (record || place);
    case TDropArea::Partnership:
        return Current && SelectedFamily() && record;
    case TDropArea::PartnershipPlace:
        // A note or medium needs a selected partnership to be linked to, while a place is merely
        // text for the edit.
        return Current && ((SelectedFamily() && record) || place);
    case TDropArea::None:
        break;
    }
    return false;
}

void TIndiForm::DragDrop(QWidget* Target, const QMimeData* Data) {
    const TDragSourceTag tag = DragSourceTagOf(Data);
    const TDropArea area = DropAreaOf(Target);
    if (tag == TDragSourceTag::Place) {
        static_cast<QLineEdit*>(Target)->setText(Data->text());
        // Setting the text by program does not emit editingFinished, the signal that BuildEventRow
        // connects to LocationExit, so the handler is called by hand.
        LocationExit();
        return;
    }
    // A note or medium dropped on a partnership place edit goes to the partnership.
    const int page =
        area == TDropArea::Person || area == TDropArea::PersonPlace ? PersonPage : PartnershipPage;
    if (page == PartnershipPage && !SelectedFamily())
        return;
    if (tag == TDragSourceTag::Note)
        NoteDragDrop(page, DroppedNote(Data));
    else if (tag == TDragSourceTag::Medium)
        DocumentsDragDrop(page, DroppedMedium(Data));
}

void TIndiForm::NoteDragDrop(int Page, TNote* Note) {
    if (!Note)
        return;
    // StoreIndi can free records, so note and partnership are held and asked for again afterwards;
    // get() then gives null for one that has gone.
    const TRecordHold note(Note);
    const TRecordHold family(SelectedFamily());
    // Brings the sheet with the notes to the front, so that the user sees where the note went. The
    // list's parent is that sheet.
    if (Page == PersonPage)
        IndiPageControl->setCurrentWidget(IndiNotes->parentWidget());
    else
        MarriagePageControl->setCurrentWidget(MarriageNotes->parentWidget());
    StoreIndi();
    TNotes* notes = Page == PersonPage ? &Current->Notes : family.get() ? &family.get()->notes : nullptr;
    // Stops too when the note was already linked, as then neither the window nor the notes window
    // has anything new to show.
    if (!note.get() || !notes || !LinkOnce(*notes, note.get()))
        return;
    TFamily* linked = family.get();
    SetIndi(Current);
    if (NotesForm) {
        // A note of a partnership counts for both spouses in the notes window: Current is added
        // here, the other one below if there is one.
        NotesForm->AddPersonTo(note.get(), Current);
        if (Page == PartnershipPage)
            if (TIndividual* partner = linked->Husband == Current ? linked->Wife : linked->Husband)
                NotesForm->AddPersonTo(note.get(), partner);
        NotesForm->ListboxClick();
    }
}

void TIndiForm::DocumentsDragDrop(int Page, TMultimedia* Medium) {
    if (!Medium)
        return;
    // Held across StoreIndi for the same reason as in NoteDragDrop.
    const TRecordHold medium(Medium);
    const TRecordHold family(SelectedFamily());
    if (Page == PersonPage)
        IndiPageControl->setCurrentWidget(IndiDocuments->parentWidget());
    else
        MarriagePageControl->setCurrentWidget(MarriageDocuments->parentWidget());
    StoreIndi();
    TMultimedias* media = Page == PersonPage ? &Current->Multimedias
                          : family.get()     ? &family.get()->multimedias
                                             : nullptr;
    if (!medium.get() || !media || !LinkOnce(*media, medium.get()))
        return;
    TFamily* linked = family.get();
    SetIndi(Current);
    if (MediaForm) {
        // On the partnership page both spouses are added, Current being one of them; an empty
        // place in the partnership is skipped.
        if (Page == PersonPage)
            MediaForm->AddPersonTo(medium.get(), Current);
        else
            for (TIndividual* spouse : {linked->Husband, linked->Wife})
                if (spouse)
                    MediaForm->AddPersonTo(medium.get(), spouse);
        MediaForm->ListboxClick();
    }
}
