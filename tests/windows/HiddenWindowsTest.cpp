// The windows and buttons that exist but that the user cannot reach: the
// occupations window made at start, the partnerships window of a hidden
// menu item, and the person window's hidden "Check" button.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QtTest>

#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "editing/lists/MarriagesForm.h"
#include "editing/lists/OccupationsForm.h"
#include "editing/person/IndiForm.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "support/ProgramOnTree.h"

namespace {
// The birth has a place but no date. The dates there are belong to the christening, 3 MAR 1901,
// and the burial, 1970, so a life span for Anna cannot be read from a birth date.
const char* Tree =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n1 BIRT\n2 PLAC Berlin\n1 CHR\n2 DATE 3 MAR 1901\n"
    "1 BURI\n2 DATE 1970\n"
    "0 TRLR\n";
} // namespace

class HiddenWindowsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

private slots:
    void init() {
        Program.Start(Tree);
        // Cleared after the start, so that a flag found set at the end of a test comes from what
        // the test did.
        FamTree->Modified = false;
    }

    void cleanup() {
        Program.Stop();
        // Stopping the program has to reset both globals, or the next test would see a window of
        // the program before it.
        QVERIFY(!OccupationsForm);
        QVERIFY(!MarriagesForm);
    }

    void theOccupationsWindowIsMadeAtStartAndStaysEmpty() {
        QVERIFY(OccupationsForm);
        QVERIFY(!OccupationsForm->isVisible());
        QCOMPARE(OccupationsForm->windowTitle(), QString("Berufe"));
        QCOMPARE(OccupationsForm->Listbox->count(), 0);
        auto* button = Program.Main()->findChild<TVelkColorBitBtn*>("SpeedButton6");
        QVERIFY(button && !button->isEnabled());
        // Called directly, because a click on a disabled button does nothing.
        Program.Main()->SpeedButton6Click();
        QVERIFY(OccupationsForm->isVisible());
    }

    void eachUseOfTheHiddenItemMakesANewPartnershipsWindow() {
        auto* item = Program.Main()->findChild<QAction*>("MenuEditMarriage");
        QVERIFY(item && !item->isVisible() && !item->isEnabled());
        Program.Main()->MenuEditMarriageClick();
        // Kept because the second call points the global at another window.
        TMarriagesForm* first = MarriagesForm;
        QVERIFY(first);
        Program.Main()->MenuEditMarriageClick();
        QVERIFY(MarriagesForm && MarriagesForm != first);
        QVERIFY(MarriagesForm->FilterOff->isChecked());
        QCOMPARE(MarriagesForm->ListBox->count(), 0);
    }

    // The life span is read, and nothing in the tree changes.
    void theCheckButtonMarksNothingModified() {
        ShowIndiForm()->SetIndi(FamTree->INDIviduals.GetItem(0));
        auto* check = IndiForm->findChild<TVelkColorBitBtn*>("VelkColorBitBtn1");
        // isHidden asks for the button's own state, while isVisible would also be false under a
        // hidden parent. click() works on a hidden button as long as it is enabled.
        QVERIFY(check && check->isHidden());
        check->click();
        QVERIFY(!FamTree->Modified);
    }
};

QTEST_MAIN(HiddenWindowsTest)
#include "HiddenWindowsTest.moc"
