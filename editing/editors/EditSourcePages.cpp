/*
 * Small builders that name and lay out widgets and keep no pointer to them. NotesPage and MemoPage
 * create a page without a parent and put the widgets handed in into its layout, so the page owns
 * those widgets while the caller has to place the page itself.
 */
#include "editing/editors/EditSourcePages.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "controls/ColorBitBtn.h"
#include "platform/Components.h"

QPlainTextEdit* SourceMemo(QWidget* Parent, const char* Name, int Lines) {
    auto* memo = Named(new QPlainTextEdit(Parent), Name);
    // With a line spacing of 16 pixels, 5 lines give 5 * 16 + 12 = 92.
    memo->setFixedHeight(Lines * memo->fontMetrics().lineSpacing() + 12);
    memo->setTabChangesFocus(true);
    return memo;
}

TVelkColorBitBtn* NoteButton(const char* Name, TIndiGlyph Glyph) {
    return GlyphButton(nullptr, Name, Glyph);
}

TVelkColorBitBtn* DialogButton(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* button = Named(new TVelkColorBitBtn(Parent), Name);
    button->setText(Caption);
    button->setFixedSize(94, 25);
    // Inside a QDialog a push button is otherwise auto-default, and Enter could press it.
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<TVelkColorBitBtn*> Buttons) {
    // The row has no parent, so the caller must add it to a layout.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (TVelkColorBitBtn* button : Buttons)
        row->addWidget(button);
    return row;
}

QWidget* NotesPage(TVelkColorBitBtn* Add, TVelkColorBitBtn* Delete, QListWidget* Notes) {
    auto* page = Named(new QWidget, "Notizen");
    auto* column = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Add);
    buttons->addWidget(Delete);
    buttons->addStretch(1);
    column->addLayout(buttons);
    Notes->setFixedHeight(90);
    column->addWidget(Notes);
    return page;
}

QWidget* MemoPage(QPlainTextEdit* Memo, const char* Name) {
    auto* page = Named(new QWidget, Name);
    auto* column = new QVBoxLayout(page);
    column->addWidget(Memo);
    return page;
}
