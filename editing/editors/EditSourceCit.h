#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TSourceCit;
class TVelkColorBitBtn;

// The citation dialog: shows the cited source and the page of one citation.
// It has no button to confirm and writes nothing back; the close box ends it.
// Created once at start and kept. Its texts read the same in every language.
class TEditSourceCitForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditSourceCitForm(QWidget* Parent = nullptr);
    ~TEditSourceCitForm() override;

    // Shows Cit modally; true only for mrOk, which nothing in the dialog gives.
    bool Execute(TSourceCit* Cit);

    QComboBox* const ComboSources; // the tree's sources, each with its source
    QLineEdit* const EditPage;
    QPlainTextEdit* const MemoText;
    QTabWidget* const PageControl;
    TVelkColorBitBtn* const AddNote; // the notes page is not wired
    TVelkColorBitBtn* const DeleteNote;
    QListWidget* const Notes;

    void reject() override; // the close box and Escape give mrCancel
};

// Shows Cit in the citation dialog; true only when it was confirmed.
bool EditSourceCitation(TSourceCit* Cit);

// The citation dialog while it exists.
extern TEditSourceCitForm* EditSourceCitForm;
