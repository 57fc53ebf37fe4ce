#pragma once

#include "editing/lists/LinkedRecordsForm.h"

// The media window: every multimedia object of the tree by its title, with
// the persons who use it.
class TMediaForm : public TLinkedRecordsForm {
    Q_OBJECT
public:
    explicit TMediaForm(QWidget* Parent = nullptr);
    ~TMediaForm() override;

protected:
    TLinkedUses CollectUses() const override;
    QString EntryText(const TRecord& Record) const override;
    bool EditRecord(TRecord* Record) override;
    TRecord* NewRecord() override;
    void FreeLinked(TRecord* Record) override;
    void RefillEventEditor() const override;
};

// The media window while it exists.
extern TMediaForm* MediaForm;

// Shows the media window, making it first when there is none.
TMediaForm* ShowMediaForm();
// Rebuilds the media window's lists when it is open.
void RefreshMediaWindow();
