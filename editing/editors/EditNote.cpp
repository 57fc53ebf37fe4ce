/*
 * Lets the user edit one note's text in a modal dialog that is built once and reused. Execute
 * fills the memo from the note, runs the dialog and writes the lines back after mrOk alone, so
 * cancelling needs no undo. MemoChange keeps OK in step with the memo, and NewNoteIfKept uses the
 * same dialog to decide whether a new note stays.
 */
#include "editing/editors/EditNote.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include "controls/ColorBitBtn.h"
#include "editing/common/LinkedRecords.h"
#include "editing/common/MemoLines.h"
#include "model/Records.h"
#include "shell/Translate.h"

TEditNoteForm* EditNoteForm = nullptr;

namespace {
constexpr int ButtonWidth = 94;
constexpr int ButtonHeight = 25;
} // namespace

TEditNoteForm::TEditNoteForm(QWidget* Parent)
    : QDialog(Parent), Memo(new QPlainTextEdit(this)), OK(new TVelkColorBitBtn(this)),
      Cancel(new TVelkColorBitBtn(this)) {
    setObjectName("EditNoteForm");
    setAutoFillBackground(true);
    Memo->setObjectName("Memo");
    Memo->setFixedSize(420, 240);
    Memo->setTabChangesFocus(true); // Tab goes on to OK and Cancel
    connect(Memo, &QPlainTextEdit::textChanged, this, &TEditNoteForm::MemoChange);

    for (TVelkColorBitBtn* button : {OK, Cancel}) {
        button->setFixedSize(ButtonWidth, ButtonHeight);
        button->setAutoDefault(false);
    }
    OK->setObjectName("OK");
    OK->setText(Text(3000));
    OK->SetModalResult(mrOk);
    OK->setDefault(true);
    Cancel->setObjectName("Cancel");
    Cancel->setText(Text(3001));
    Cancel->SetModalResult(mrCancel);
    Cancel->SetCancel(true);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    column->addWidget(Memo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    column->addLayout(buttons);
    // A fresh memo has sent no textChanged yet, so OK would start enabled over an empty memo
    // without this call.
    MemoChange();
    EditNoteForm = this;
}

TEditNoteForm::~TEditNoteForm() {
    // Leaves the pointer alone if a form created later has taken it over.
    if (EditNoteForm == this)
        EditNoteForm = nullptr;
}

int TEditNoteForm::Execute(TNote* Note, const QString& OwnerName, const QColor& Color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Color);
    setPalette(colours);
    Memo->clear();
    setWindowTitle(Text(8201) + " " + OwnerName);
    SetMemoLines(Memo, Note->Text);
    // The form is reused, so the focus could still be on the button that closed it last time.
    Memo->setFocus();
    const int result = exec();
    if (result == mrOk)
        StoreChanged(Note->Text, MemoLines(Memo));
    return result;
}

// Any text is at least one line; only an empty memo holds none.
void TEditNoteForm::MemoChange() {
    // A lone line break already counts as content: it makes two lines, both blank, and enables OK.
    OK->setEnabled(!Memo->document()->isEmpty());
}

void TEditNoteForm::reject() {
    // QDialog::reject would end exec with 0, but callers expect mrCancel, which is 2.
    done(mrCancel);
}

void TEditNoteForm::showEvent(QShowEvent* Event) {
    FormShow();
    QDialog::showEvent(Event);
}

// Only the buttons follow the language: the caption is the caller's.
void TEditNoteForm::FormShow() {
    // Refreshed at every showing, since the language may have changed since the form was built.
    OK->setText(Text(3000));
    Cancel->setText(Text(3001));
}

TNote* NewNoteIfKept(const QString& OwnerName, const QColor& Color) {
    return NewRecordIfKept<TNote>([&](TNote* New) {
        // Without an editor the test stops at the null pointer and the note is not kept. The 1 is
        // mrOk, and a confirmed note must also hold text.
        return EditNoteForm && EditNoteForm->Execute(New, OwnerName, Color) == 1 && !New->Text.empty();
    });
}
