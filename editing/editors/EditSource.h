#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TSource;
class TVelkColorBitBtn;

// The source dialog: abbreviation, title, text, repository, author and
// publication facts of one source. Created once at start and kept. Its texts
// read the same in every language.
class TEditSourceForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditSourceForm(QWidget* Parent = nullptr);
    ~TEditSourceForm() override;

    // Edits Source modally; true when confirmed with OK, which stores every
    // field. Cancel and the close box leave the source as it was.
    bool Execute(TSource* Source);

    QLabel* const LabelSource;
    QPlainTextEdit* const MemoTitle;
    QLineEdit* const EditAbbr;
    QPlainTextEdit* const MemoText;
    QLineEdit* const EditRepository;
    QTabWidget* const PageControl;
    TVelkColorBitBtn* const AddNote; // the notes page is not wired
    TVelkColorBitBtn* const DeleteNote;
    QListWidget* const Notes;
    QPlainTextEdit* const MemoAuthor;
    QPlainTextEdit* const MemoPublicationFacts;
    TVelkColorBitBtn* const OK;
    TVelkColorBitBtn* const Cancel;

    void OKClick();

    void reject() override; // the close box and Escape are Cancel

private:
    TSource* Source = nullptr; // while the dialog runs
};

// Edits Source in the source dialog; true on OK.
bool EditSourceRecord(TSource* Source);

// The source dialog while it exists.
extern TEditSourceForm* EditSourceForm;
