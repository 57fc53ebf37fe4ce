/*
 * Fits the shared window for linked records, TLinkedRecordsForm, to multimedia objects. The
 * constructor hands the base its names, text id and tags, and the overrides collect, title, edit,
 * create and free the records. They cast TRecord to TMultimedia unchecked, so the records passed
 * in must be media. ShowMediaForm sets the global pointer and the destructor clears it.
 */
#include "editing/lists/MediaForm.h"

#include "editing/common/ChildWindows.h"
#include "editing/common/EventEditorInterface.h"
#include "editing/editors/EditMultimedia.h"
#include "model/FamTree.h"
#include "model/FreeRecords.h"

TMediaForm* MediaForm = nullptr;

TMediaForm::TMediaForm(QWidget* Parent)
    : TLinkedRecordsForm({.Name = "MediaForm",
                          .LabelName = "LabelMedia",
                          .TextId = 5300,
                          .Tag = TDragSourceTag::Medium,
                          .EditName = "ButtonEditMedia",
                          .AddName = "ButtonAddMedia",
                          .DeleteName = "ButtonDeleteMedia",
                          .EditTag = 3281,
                          .AddTag = 3280,
                          .DeleteTag = 3282},
                         Parent) {}

TMediaForm::~TMediaForm() {
    if (MediaForm == this)
        MediaForm = nullptr;
}

// FamTree is dereferenced without a test, so a tree must exist when this is called.
TLinkedUses TMediaForm::CollectUses() const {
    return CollectMediumUses(*FamTree);
}

QString TMediaForm::EntryText(const TRecord& Record) const {
    return QString::fromStdString(static_cast<const TMultimedia&>(Record).Title);
}

// True only when the editor exists and its Execute returns 1; any other result counts as not
// edited.
bool TMediaForm::EditRecord(TRecord* Record) {
    return EditMultimediaForm && EditMultimediaForm->Execute(static_cast<TMultimedia*>(Record), {},
                                                             palette().window().color()) == 1;
}

TRecord* TMediaForm::NewRecord() {
    return NewMediumIfKept(windowTitle(), palette().window().color());
}

void TMediaForm::FreeLinked(TRecord* Record) {
    FreeMultimedia(static_cast<TMultimedia*>(Record));
}

void TMediaForm::RefillEventEditor() const {
    if (EventEditor)
        EventEditor->FillMedia();
}

TMediaForm* ShowMediaForm() {
    // Noted before the window is made, since afterwards the pointer no longer tells a new window
    // from an old one.
    const bool isNew = !MediaForm;
    if (isNew)
        MediaForm = new TMediaForm;
    ShowOnDemand(MediaForm, isNew);
    return MediaForm;
}

void RefreshMediaWindow() {
    if (MediaForm)
        MediaForm->RefreshList();
}
