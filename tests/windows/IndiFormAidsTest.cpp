// The person window's date-field menu and call-name button.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "controls/RichEditLine.h"
#include "editing/event/EditEvent.h"
#include "editing/person/IndiForm.h"
#include "model/FamTree.h"
#include "support/ProgramOnTree.h"

namespace {
// Anna is record 0, the person shown. She has a birth but no death, which gives one filled and one
// empty date field, and a wedding for the detail test to find.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna Maria Luise /Weiß/\n1 SEX F\n1 BIRT\n2 DATE 1900\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMS @F1@\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1921\n"
                   "0 TRLR\n";

// A wrong name ends the run through qFatal, so callers use the result without a null check.
template <class T = QWidget> T* InIndiForm(const char* Name) {
    T* w = IndiForm->findChild<T*>(Name);
    if (!w)
        qFatal("no %s in the person window", Name);
    return w;
}

// Which items of the date menu are enabled when it opens on Field; the menu
// is closed again, or Item is triggered.
QStringList EnabledItems(QLineEdit* Field, const QString& Item = {}) {
    QStringList enabled;
    // Opening the menu blocks in the menu's own event loop until it closes. The zero timer fires
    // inside that loop; started after the emit it would come too late. Locals can be captured by
    // reference because the lambda runs before this function returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isEnabled())
                enabled << a->objectName();
        // Closed before the item is triggered, since an item such as MenuDateEditDetail opens a
        // window of its own.
        menu->close();
        if (!Item.isEmpty())
            menu->findChild<QAction*>(Item)->trigger();
    });
    emit Field->customContextMenuRequested(Field->rect().center());
    return enabled;
}

// Without an anchor both ends are Position and nothing is selected. Caret(first, 13, 5) on "Anna
// Maria Luise" selects from 5 to 13, "Maria Lu", with the caret at the end.
void Caret(TRichEditLine* Edit, int Position, int Anchor = -1) {
    QTextCursor c = Edit->textCursor();
    c.setPosition(Anchor < 0 ? Position : Anchor);
    c.setPosition(Position, QTextCursor::KeepAnchor);
    Edit->setTextCursor(c);
}
} // namespace

class IndiFormAidsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

private slots:
    void init() {
        Program.Start(Tree);
        ShowIndiForm()->SetIndi(FamTree->INDIviduals.GetItem(0));
    }

    void cleanup() { Program.Stop(); }

    void theDateMenuEnablesByTheFieldAndTheClipboard() {
        auto* death = InIndiForm<QLineEdit>("DeathDay"); // empty
        QApplication::clipboard()->clear();
        QCOMPARE(EnabledItems(death), (QStringList{"MenuDateEditWindow", "MenuDateEditDetail"}));
        auto* birth = InIndiForm<QLineEdit>("BirthDay");
        // Two of the four characters of 1900: enough to cut, copy and delete, and some text is
        // left for select-all to add.
        birth->setSelection(0, 2);
        QApplication::clipboard()->setText("1901");
        QCOMPARE(
            EnabledItems(birth),
            (QStringList{"MenuDateEditWindow", "MenuDateEditDetail", "MenuDateEditCut", "MenuDateEditCopy",
                         "MenuDateEditInsert", "MenuDateEditDelete", "MenuDateEditSelectAll"}));
        birth->selectAll();
        QVERIFY(!EnabledItems(birth).contains("MenuDateEditSelectAll"));
        // The whole text is still selected, so the pasted 1901 replaces 1900.
        EnabledItems(birth, "MenuDateEditInsert");
        QCOMPARE(birth->text(), QString("1901"));
        QVERIFY(EnabledItems(birth).contains("MenuDateEditUndo"));
    }

    void detailOpensTheFieldsEvent() {
        EnabledItems(InIndiForm<QLineEdit>("MarriageDay"), "MenuDateEditDetail");
        QVERIFY(EditEventForm);
        QCOMPARE(EditEventForm->Event, FamTree->FAMilies.GetItem(0)->events.FindFirst(EventKind::Marriage));
    }

    void theCallNameButtonTakesWholeWords() {
        auto* first = InIndiForm<TRichEditLine>("FirstName");
        auto* button = InIndiForm<TVelkColorBitBtn>("ButtonUnderlineName");
        QVERIFY(button->isEnabled());
        Caret(first, 7); // inside "Maria", nothing selected
        button->click();
        QCOMPARE(GetUnderlinedText(*first), QString("Anna _Maria_ Luise"));
        Caret(first, 7);
        button->click(); // again: the underline goes
        QCOMPARE(GetUnderlinedText(*first), QString("Anna Maria Luise"));
        // One word is underlined beforehand, so the selection runs from an underlined word into a
        // plain one; the button then underlines both as one run instead of taking the line away.
        SetUnderlinedText("Anna _Maria_ Luise", *first);
        Caret(first, 13, 5); // from the start of "Maria" into "Luise"
        button->click();
        QCOMPARE(GetUnderlinedText(*first), QString("Anna _Maria Luise_"));
        IndiForm->StoreIndi();
        QCOMPARE(FamTree->INDIviduals.GetItem(0)->GivenNames, std::string("Anna _Maria Luise_"));
    }
};

QTEST_MAIN(IndiFormAidsTest)
#include "IndiFormAidsTest.moc"
