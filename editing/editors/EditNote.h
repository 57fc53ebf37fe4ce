#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class QPlainTextEdit;
class TNote;
class TVelkColorBitBtn;

// The note editor: edits the text of one note, a line of the memo per line
// of the note. Created once at start and kept.
class TEditNoteForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditNoteForm(QWidget* Parent = nullptr);
    ~TEditNoteForm() override;

    // Edits Note modally under the caption "of OwnerName" on the background
    // Color. Gives mrOk (1) when confirmed, the note then holding exactly the
    // memo's lines; mrCancel (2) otherwise, the note unchanged.
    int Execute(TNote* Note, const QString& OwnerName, const QColor& Color);

    QPlainTextEdit* const Memo;
    TVelkColorBitBtn* const OK; // enabled only while the memo holds a line
    TVelkColorBitBtn* const Cancel;

    void MemoChange();

    void reject() override; // the close box and Escape are Cancel

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormShow();
};

// The note editor while it exists.
extern TEditNoteForm* EditNoteForm;

// A new note, written in the note editor (OwnerName and Color as Execute
// takes them). It joins the open tree only when the user confirms it with a
// line; the note kept, else nothing, the tree then as it was. Linking it is
// the caller's affair.
TNote* NewNoteIfKept(const QString& OwnerName, const QColor& Color);
