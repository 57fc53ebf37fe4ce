#pragma once

#include "editing/lists/LinkedRecordsForm.h"

// The notes window: every note of the tree by its first line, with the
// persons who use it.
class TNotesForm : public TLinkedRecordsForm {
    Q_OBJECT
public:
    explicit TNotesForm(QWidget* Parent = nullptr);
    ~TNotesForm() override;

protected:
    TLinkedUses CollectUses() const override;
    QString EntryText(const TRecord& Record) const override;
    bool EditRecord(TRecord* Record) override;
    TRecord* NewRecord() override;
    void FreeLinked(TRecord* Record) override;
    void RefillEventEditor() const override;
};

// The notes window while it exists.
extern TNotesForm* NotesForm;

// Shows the notes window, making it first when there is none.
TNotesForm* ShowNotesForm();
// Rebuilds the notes window's lists when it is open.
void RefreshNotesWindow();
