// The person window's editing aids: the date fields' popup menu with the
// clipboard commands, the date editor and the event's details, and the
// button that marks the call name among the given names.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>

#include "controls/ColorBitBtn.h"
#include "controls/RichEditLine.h"
#include "editing/editors/EditDate.h"
#include "editing/person/IndiForm.h"
#include "shell/Translate.h"

namespace {
struct TDateMenuItem {
    // Object name of the action, by which SetUpEditingAids and MenuDateEditPopup find it again. A
    // name changed here must be changed there too: findChild gives null for an unknown name, and
    // the popup uses the result unchecked.
    const char* Name;
    // Number of the caption text, also put on the action as its tag; unused in a separator entry.
    int Tag;
};
// In the menu's order; nothing between groups is a separator.
constexpr TDateMenuItem DateMenuItems[] = {{"MenuDateEditWindow", 1921},
                                           {"MenuDateEditDetail", 1922},
                                           {nullptr, 0},
                                           {"MenuDateEditUndo", 1901},
                                           {nullptr, 0},
                                           {"MenuDateEditCut", 1910},
                                           {"MenuDateEditCopy", 1911},
                                           {"MenuDateEditInsert", 1912},
                                           {"MenuDateEditDelete", 1913},
                                           {nullptr, 0},
                                           {"MenuDateEditSelectAll", 1914}};
} // namespace

// Builds one menu that all the date fields share, so the handlers learn their field from
// DateMenuField. The fields PrincipalEvents gives must exist before this runs.
void TIndiForm::SetUpEditingAids() {
    MenuDateEdit = new QMenu(this);
    MenuDateEdit->setObjectName("MenuDateEdit");
    for (const TDateMenuItem& item : DateMenuItems) {
        if (!item.Name) {
            MenuDateEdit->addSeparator();
            continue;
        }
        QAction* action = MenuDateEdit->addAction(Text(item.Tag));
        action->setObjectName(item.Name);
        SetTag(action, item.Tag);
    }
    auto act = [this](const char* Name) { return MenuDateEdit->findChild<QAction*>(Name); };
    connect(act("MenuDateEditWindow"), &QAction::triggered, this, &TIndiForm::MenuDateEditWindowClick);
    connect(act("MenuDateEditDetail"), &QAction::triggered, this, &TIndiForm::MenuDateEditDetailClick);
    // The clipboard and undo handlers use DateMenuField unchecked; they rely on MenuDateEditPopup
    // having set it before the menu opens.
    connect(act("MenuDateEditUndo"), &QAction::triggered, this, [this] { DateMenuField->undo(); });
    connect(act("MenuDateEditCut"), &QAction::triggered, this, [this] { DateMenuField->cut(); });
    connect(act("MenuDateEditCopy"), &QAction::triggered, this, [this] { DateMenuField->copy(); });
    connect(act("MenuDateEditInsert"), &QAction::triggered, this, [this] { DateMenuField->paste(); });
    connect(act("MenuDateEditDelete"), &QAction::triggered, this, [this] { DateMenuField->del(); });
    connect(act("MenuDateEditSelectAll"), &QAction::triggered, this, [this] { DateMenuField->selectAll(); });
    for (const TPrincipalEvent& e : PrincipalEvents())
        UseDateMenu(e.Day);

    ButtonUnderlineName->setEnabled(true);
    connect(ButtonUnderlineName, &QPushButton::clicked, this, &TIndiForm::ButtonUnderlineNameClick);
}

void TIndiForm::UseDateMenu(QLineEdit* Field) {
    // The custom policy replaces the line edit's built-in context menu with the signal handled
    // below.
    Field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Field, &QWidget::customContextMenuRequested, this, [this, Field](const QPoint& At) {
        // Must come before exec, which returns only when the menu has closed: the target field and
        // the enabled states have to be set by then.
        MenuDateEditPopup(Field);
        MenuDateEdit->exec(Field->mapToGlobal(At));
    });
}

// Makes Field the target of the shared menu and enables the commands that can act on it now.
void TIndiForm::MenuDateEditPopup(QLineEdit* Field) {
    DateMenuField = Field;
    Field->setFocus();
    auto act = [this](const char* Name) { return MenuDateEdit->findChild<QAction*>(Name); };
    const bool selection = Field->hasSelectedText();
    // Without a selection del() would take the character right of the caret, so Delete is offered
    // only with one.
    for (const char* name : {"MenuDateEditCut", "MenuDateEditCopy", "MenuDateEditDelete"})
        act(name)->setEnabled(selection);
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    act("MenuDateEditInsert")->setEnabled(clipboard && clipboard->hasText());
    // Off when everything is selected already, and also for an empty field, where both lengths are
    // 0.
    act("MenuDateEditSelectAll")->setEnabled(Field->selectedText().length() != Field->text().length());
    act("MenuDateEditUndo")->setEnabled(Field->isUndoAvailable());
}

// A result other than 1 leaves the field as it was. QLineEdit's setText clears the undo history,
// so Undo can't bring back the text from before the date editor.
void TIndiForm::MenuDateEditWindowClick() {
    if (DateMenuField && EditDateForm && EditDateForm->Execute(DateMenuField->text()) == 1)
        DateMenuField->setText(EditDateForm->ResultText);
}

// Finds the event kind by comparing the field's pointer with the principal events' date edits,
// then opens that event's editor; no match does nothing.
void TIndiForm::MenuDateEditDetailClick() {
    for (const TPrincipalEvent& e : PrincipalEvents())
        if (e.Day == DateMenuField)
            return EditFirstEvent(e.Kind);
}

// The selection grows to whole blank-separated words (a caret inside a word
// takes that word), which are then underlined, or no longer underlined when
// they were throughout.
void TIndiForm::ButtonUnderlineNameClick() {
    QTextCursor cursor = FirstName->textCursor();
    const QString text = FirstName->toPlainText();
    int start = cursor.selectionStart();
    int length = cursor.selectionEnd() - start;
    // In "Anna Maria" with the caret at 7, start goes back to 5 and length becomes 2; the next
    // loop extends length to 5, which covers "Maria". A caret at 4, just behind "Anna", takes
    // "Anna".
    while (start > 0 && text[start - 1] != ' ') {
        --start;
        ++length;
    }
    while (start + length < text.length() && text[start + length] != ' ')
        ++length;
    // Starts false for an empty range. One character without underline ends the loop, so a partly
    // underlined range becomes underlined throughout; blanks between selected words count too.
    bool underlined = length > 0;
    for (int i = start; i < start + length && underlined; ++i) {
        QTextCursor at(FirstName->document());
        at.setPosition(i + 1); // the format of the character before the position
        underlined = at.charFormat().fontUnderline();
    }
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    // Only the underline is set in this format, so merging it leaves the other character
    // properties alone.
    QTextCharFormat format;
    format.setFontUnderline(!underlined);
    cursor.mergeCharFormat(format);
    // textCursor() gave a copy; setting it back selects the whole words in the field, so a second
    // click acts on the same range and reverses the first.
    FirstName->setTextCursor(cursor);
    FirstName->setFocus();
}
