// The event editor's notes and media: each link made raises the record's use
// count, each link removed lowers it; a note left unused goes when the user
// agrees, a medium always.

#include <QLineEdit>
#include <QListWidget>

#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "editing/common/LinkedRecords.h"
#include "editing/common/RecordItems.h"
#include "editing/drag/DropTargets.h"
#include "editing/drag/RecordDrag.h"
#include "editing/editors/EditMultimedia.h"
#include "editing/editors/EditNote.h"
#include "editing/event/EditEvent.h"
#include "editing/lists/LocationsForm.h"
#include "editing/lists/MediaForm.h"
#include "editing/lists/NotesForm.h"
#include "model/FamTree.h"
#include "model/FreeRecords.h"
#include "model/Modified.h"
#include "model/Records.h"
#include "shell/Confirmations.h"

namespace {
QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

// Picks picture 1 when Form is exactly "WAV" and picture 0 for anything else, so a Form of "wav"
// gets picture 0 too. The pictures belong to the multimedia editor; while that window does not
// exist, the line gets its title and no icon.
void ShowMedium(QListWidgetItem* Item, const TMultimedia& Medium) {
    Item->setText(Q(Medium.Title));
    if (EditMultimediaForm)
        Item->setIcon(EditMultimediaForm->SmallImages[Medium.Form == "WAV" ? 1 : 0]);
}
} // namespace

// The edit buttons and the double-clicks share a handler, so the handlers read the selection of
// the list and not a clicked item. The two selection handlers are also called directly after a
// refill, because the refill blocks the list's signals.
void TEditEventForm::ConnectLinks() {
    connect(Notes, &QListWidget::itemSelectionChanged, this, &TEditEventForm::NotesClick);
    connect(Notes, &QListWidget::itemDoubleClicked, this, &TEditEventForm::NotesDblClick);
    connect(ButtonEditNote, &QPushButton::clicked, this, &TEditEventForm::NotesDblClick);
    connect(ButtonAddNote, &QPushButton::clicked, this, &TEditEventForm::ButtonAddNoteClick);
    connect(ButtonDeleteNote, &QPushButton::clicked, this, &TEditEventForm::ButtonDeleteNoteClick);
    connect(Documents, &QListWidget::itemSelectionChanged, this, &TEditEventForm::DocumentsClick);
    connect(Documents, &QListWidget::itemDoubleClicked, this, &TEditEventForm::DocumentsDblClick);
    connect(ButtonEditMedia, &QPushButton::clicked, this, &TEditEventForm::DocumentsDblClick);
    connect(AddMultimedia, &QPushButton::clicked, this, &TEditEventForm::AddMultimediaClick);
    connect(DeleteMultimedia, &QPushButton::clicked, this, &TEditEventForm::DeleteMultimediaClick);
}

void TEditEventForm::FillNotes() {
    {
        // Blocked so that clearing and selecting do not run NotesClick on a half-filled list; the
        // call after the block sets the buttons once, also when the event has no notes.
        const QSignalBlocker quiet(Notes);
        Notes->clear();
        for (TNote* n : Event->notes) {
            // A line shows just the first line of the note. A note without text gets an empty
            // line, since front() must not be called on an empty container.
            AddLine(Notes, n->Text.empty() ? std::string() : n->Text.front(), n);
        }
        if (Notes->count() > 0)
            Notes->setCurrentRow(0);
    }
    NotesClick();
}

void TEditEventForm::NotesClick() {
    const bool selected = SelectedObject<TNote>(Notes) != nullptr;
    ButtonEditNote->setEnabled(selected);
    ButtonDeleteNote->setEnabled(selected);
}

void TEditEventForm::ButtonAddNoteClick() {
    StorePersonWindowShowingOwner();
    TNote* note = NewNoteIfKept(windowTitle(), palette().window().color());
    if (!note)
        return;
    // The link has to be made before FillNotes, which reads Event->notes to build the list.
    LinkOnce(Event->notes, note);
    ReshowPersonWindowShowingOwner();
    FillNotes();
    RefreshNotesWindow();
}

void TEditEventForm::NotesDblClick() {
    TNote* note = SelectedObject<TNote>(Notes);
    if (!note)
        return;
    StorePersonWindowShowingOwner();
    // Any result but 1 leaves the lists and the person window as they are. After a 1 the whole
    // list is filled again, so the selection goes back to the first note.
    if (EditNoteForm && EditNoteForm->Execute(note, windowTitle(), palette().window().color()) == 1) {
        RefreshNotesWindow();
        ReshowPersonWindowShowingOwner();
        FillNotes();
    }
}

void TEditEventForm::ButtonDeleteNoteClick() {
    TNote* note = SelectedObject<TNote>(Notes);
    if (!note)
        return;
    StorePersonWindowShowingOwner();
    Event->notes.Remove(note);
    --note->RefCount;
    SetModified();
    // The question comes up only when the last use is gone. With a count of 2 the note drops to 1,
    // the test fails before ConfirmDeleteNote is called, and the note lives on for its other
    // owner. With a count of 1 it drops to 0 and the user is asked; after a no, the note stays in
    // the tree, unlinked from this event.
    if (note->RefCount <= 0 && ConfirmDeleteNote())
        FreeNote(note);
    ReshowPersonWindowShowingOwner();
    RefreshNotesWindow();
    FillNotes();
}

void TEditEventForm::FillMedia() {
    {
        const QSignalBlocker quiet(Documents);
        Documents->clear();
        for (TMultimedia* m : Event->multimedias) {
            // Giving the list as parent adds the item to it, so no addItem call follows.
            auto* item = new QListWidgetItem(Documents);
            SetItemRecord(item, m);
            ShowMedium(item, *m);
        }
    }
    DocumentsClick();
}

void TEditEventForm::DocumentsClick() {
    const bool selected = SelectedObject<TMultimedia>(Documents) != nullptr;
    ButtonEditMedia->setEnabled(selected);
    DeleteMultimedia->setEnabled(selected);
}

void TEditEventForm::AddMultimediaClick() {
    StorePersonWindowShowingOwner();
    TMultimedia* medium = NewMediumIfKept(windowTitle(), palette().window().color());
    if (medium) {
        LinkOnce(Event->multimedias, medium);
        FillMedia();
        RefreshMediaWindow();
    }
    // Runs after a cancelled dialog as well, to pair with the store call at the top.
    ReshowPersonWindowShowingOwner();
}

void TEditEventForm::DocumentsDblClick() {
    auto* medium = SelectedObject<TMultimedia>(Documents);
    if (!medium)
        return;
    StorePersonWindowShowingOwner();
    if (EditMultimediaForm &&
        EditMultimediaForm->Execute(medium, windowTitle(), palette().window().color()) == 1) {
        // The line is changed in place, which keeps the selection; FillMedia would build new lines
        // and lose it.
        ShowMedium(Documents->currentItem(), *medium);
        RefreshMediaWindow();
    }
    ReshowPersonWindowShowingOwner();
}

void TEditEventForm::DeleteMultimediaClick() {
    auto* medium = SelectedObject<TMultimedia>(Documents);
    if (!medium)
        return;
    StorePersonWindowShowingOwner();
    // Deleting an item also takes it out of its list. The medium was read from the line
    // beforehand, so the pointer is still there for the steps below.
    delete Documents->currentItem();
    // Remove gives a negative result when the medium was not linked, and then neither the count
    // nor the modified state changes. A medium with a count of 1 drops to 0 here and is freed
    // without a question.
    if (Event->multimedias.Remove(medium) >= 0) {
        --medium->RefCount;
        SetModified();
        if (medium->RefCount <= 0)
            FreeMultimedia(medium);
    }
    DocumentsClick();
    RefreshMediaWindow();
    ReshowPersonWindowShowingOwner();
}

// Clears what this window holds of a record. The lines go first, even when no event is loaded. The
// loops repeat until Remove reports nothing found, so a record linked twice loses both links. The
// use count is not touched here, unlike in the delete buttons.
void TEditEventForm::DropLinkTo(const TRecord& Record) {
    DropLinesOf(*this, &Record);
    if (!Event)
        return;
    if (auto* note = dynamic_cast<const TNote*>(&Record))
        while (Event->notes.Remove(note) >= 0) {
        }
    if (auto* medium = dynamic_cast<const TMultimedia*>(&Record))
        while (Event->multimedias.Remove(medium) >= 0) {
        }
}

void TEditEventForm::SetUpDrops() {
    auto* drops = new TDropTargets(
        this, [this](QWidget*, const QMimeData* Data) { return DoDragOver(Data); },
        [this](QWidget*, const QMimeData* Data) { DoDragDrop(Data); });
    // The form and its descendants lead to the same two handlers, which ignore the widget they are
    // given, so a drop works anywhere in the window. findChildren sees just the widgets that exist
    // now, so this must run after the controls are made.
    drops->Add(this);
    for (QWidget* w : findChildren<QWidget*>())
        drops->Add(w);
}

// A place needs no more than an event to go to. For a note or a medium the tag alone is not
// enough: the record itself must be found in the data too.
bool TEditEventForm::DoDragOver(const QMimeData* Data) const {
    switch (DragSourceTagOf(Data)) {
    case TDragSourceTag::Place:
        return Event != nullptr;
    case TDragSourceTag::Note:
        return Event && DroppedNote(Data);
    case TDragSourceTag::Medium:
        return Event && DroppedMedium(Data);
    case TDragSourceTag::None:
        break;
    }
    return false;
}

void TEditEventForm::DoDragDrop(const QMimeData* Data) {
    // Tag and records are taken from the data before the person window is stored; Event is tested
    // after it, because that call can change it.
    const TDragSourceTag tag = DragSourceTagOf(Data);
    const TRecordHold note(DroppedNote(Data));
    const TRecordHold medium(DroppedMedium(Data));
    StorePersonWindowShowingOwner(); // which may give this window a new event
    if (!Event)
        return;
    if (tag == TDragSourceTag::Place) {
        PageControl->setCurrentWidget(SheetDates);
        Location->setText(Data->text());
        // Setting the text does not move the focus, so the exit handler is called by hand.
        LocationExit();
        return;
    }
    // A note that is already linked is passed over: the page does not change and the list is not
    // refilled. The medium below is treated alike.
    if (note.get() && Event->notes.IndexOf(note.get()) < 0) {
        PageControl->setCurrentWidget(SheetNotes);
        LinkOnce(Event->notes, note.get());
        FillNotes();
        RefreshNotesWindow();
    }
    if (medium.get() && Event->multimedias.IndexOf(medium.get()) < 0) {
        PageControl->setCurrentWidget(SheetMedia);
        LinkOnce(Event->multimedias, medium.get());
        FillMedia();
        RefreshMediaWindow();
    }
    ReshowPersonWindowShowingOwner();
}
