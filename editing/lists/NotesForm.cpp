/*
 * Fits the shared window for linked records, TLinkedRecordsForm, to notes. The base gets its
 * names, text id and tags from the constructor and reaches the note-specific steps through the
 * overrides, which cast TRecord to TNote unchecked and so must be given notes. ShowNotesForm sets
 * the global pointer, and the destructor clears it.
 */
#include "editing/lists/NotesForm.h"

#include "editing/common/ChildWindows.h"
#include "editing/common/EventEditorInterface.h"
#include "editing/common/LinkedRecords.h"
#include "editing/editors/EditNote.h"
#include "model/FamTree.h"
#include "model/FreeRecords.h"

TNotesForm* NotesForm = nullptr;

TNotesForm::TNotesForm(QWidget* Parent)
    : TLinkedRecordsForm({.Name = "NotesForm",
                          .LabelName = "LabelNotes",
                          .TextId = 5200,
                          .Tag = TDragSourceTag::Note,
                          .EditName = "ButtonEditNote",
                          .AddName = "ButtonAddNote",
                          .DeleteName = "ButtonDeleteNote",
                          .EditTag = 3271,
                          .AddTag = 3270,
                          .DeleteTag = 3272},
                         Parent) {}

TNotesForm::~TNotesForm() {
    if (NotesForm == this)
        NotesForm = nullptr;
}

// Needs an existing tree, as FamTree is dereferenced without a test.
TLinkedUses TNotesForm::CollectUses() const {
    return CollectNoteUses(*FamTree);
}

QString TNotesForm::EntryText(const TRecord& Record) const {
    return QString::fromStdString(FirstLine(static_cast<const TNote&>(Record)));
}

// A result of 1 from the editor is not enough: when the note's text is empty afterwards, this
// still returns false. The text is read only after Execute has run, so it is the edited one.
bool TNotesForm::EditRecord(TRecord* Record) {
    auto* note = static_cast<TNote*>(Record);
    return EditNoteForm && EditNoteForm->Execute(note, {}, palette().window().color()) == 1 &&
           !note->Text.empty();
}

TRecord* TNotesForm::NewRecord() {
    return NewNoteIfKept({}, palette().window().color());
}

void TNotesForm::FreeLinked(TRecord* Record) {
    FreeNote(static_cast<TNote*>(Record));
}

// Does nothing while there is no event editor.
void TNotesForm::RefillEventEditor() const {
    if (EventEditor)
        EventEditor->FillNotes();
}

TNotesForm* ShowNotesForm() {
    const bool isNew = !NotesForm;
    if (isNew)
        NotesForm = new TNotesForm;
    ShowOnDemand(NotesForm, isNew);
    return NotesForm;
}

void RefreshNotesWindow() {
    if (NotesForm)
        NotesForm->RefreshList();
}
