#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSubmitter;

// The submitter dialog: name, address and up to three phone numbers of the
// file's submitter. Created once at start and kept. It has no Cancel button:
// the close box cancels.
class TEditSubmitterForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditSubmitterForm(QWidget* Parent = nullptr);
    ~TEditSubmitterForm() override;

    // Edits Submitter, or with nullptr a submitter still to be made, modally.
    // Gives mrOk (1) when confirmed, mrCancel (2) otherwise. Confirming
    // without a submitter creates one and makes it the open tree's
    // FileSubmitter; the phones kept are the non-empty fields, in order.
    int Execute(TSubmitter* Submitter);

    QLabel* const LabelName;
    QLineEdit* const Name;
    QLabel* const LabelAddress;
    QPlainTextEdit* const Address;
    QLabel* const LabelPhone;
    QLineEdit* const Phone1;
    QLineEdit* const Phone2;
    QLineEdit* const Phone3;
    QPushButton* const OK;

    void reject() override; // the close box and Escape cancel

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormShow();
    void Store(TSubmitter* Submitter) const;
};

// The submitter dialog while it exists.
extern TEditSubmitterForm* EditSubmitterForm;
