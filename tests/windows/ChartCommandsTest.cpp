/*
 * Drives the chart and list commands through the real main window and checks which windows open,
 * what they show and when they go away. Before each test the program starts on a small tree of
 * three persons, and it is stopped afterwards. Many tests put a person into the person window or
 * queue an answer for the choose dialog, trigger a menu action and then read the new window from
 * ChartWindows. The boxes of a chart are also listed in Reps of their persons, and this second
 * record shows whether closing a chart has freed them.
 */
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>

#include "IndiNewOrSelectTestDriver.h"
#include "app/MainWindow.h"
#include "charts/ChartCursors.h"
#include "charts/ChartLayout.h"
#include "charts/GraphForm.h"
#include "charts/GraphList.h"
#include "charts/GraphTree.h"
#include "charts/PrintLayoutForm.h"
#include "editing/person/IndiForm.h"
#include "model/FamTree.h"
#include "model/IndiRep.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/Translate.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

namespace {
// Karl and Anna with their son Hans.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMS @F1@\n"
                   "0 @I3@ INDI\n1 NAME Hans /Müller/\n1 SEX M\n1 FAMC @F1@\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n"
                   "0 TRLR\n";

// Stops at the first person who still has a box. FamTree is dereferenced, so this can be asked
// only while a tree is open.
bool NoBoxes() {
    for (TIndividual* i : FamTree->INDIviduals)
        if (!i->Reps.empty())
            return false;
    return true;
}
} // namespace

// The Graphs commands and the chart windows in the main window: opening,
// selecting, rebuilding, and closing before persons or the tree go.
class ChartCommandsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    TMainForm* Main() const { return Program.Main(); }

    // An index outside the list gives null from value(), and qobject_cast passes null on, so a
    // command that opened nothing shows up as a null chart.
    TGraphForm* Chart(int Index) const {
        return qobject_cast<TGraphForm*>(Main()->ChartWindows.value(Index));
    }

    // Opens the chart of Kind from the Graphs menu with the person window showing Person.
    TGraphForm* OpenFor(TIndividual* Person, const char* Action) {
        // The person window must be open and set before the action runs, because the command then
        // takes its person from there and does not ask for one.
        ShowIndiForm()->SetIndi(Person);
        Main()->Action(Action)->trigger();
        // New windows are appended, so the last entry is the one just opened. With an empty list
        // the index is -1 and the result null.
        return Chart(Main()->ChartWindows.size() - 1);
    }

private slots:
    // Runs before every data row as well, so tests can compare the number of chart windows with
    // exact counts.
    void init() { Program.Start(Tree); }

    void cleanup() { Program.Stop(); }

    void theGraphsCommandsOpenTheirChartsOfThePersonShown_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("boxes");
        // Hans has two parents and no family of his own: his ancestors chart shows Hans, Karl and
        // Anna, 3 boxes, and his descendants chart Hans alone. The combined chart stays at 3,
        // because the start person has one box for both directions.
        QTest::newRow("ancestors") << "MenuGraphAncestors"
                                   << "Ancestors of Müller, Hans" << 3;
        QTest::newRow("descendants") << "MenuGraphDescendents"
                                     << "Descendents of Müller, Hans" << 1;
        QTest::newRow("both") << "VorUndNachfahren"
                              << "Ancestors and Descendents of Müller, Hans" << 3;
        QTest::newRow("parents and children") << "MenuGraphParentsAndChildren"
                                              << "Parents and Children of Müller, Hans" << 3;
    }
    void theGraphsCommandsOpenTheirChartsOfThePersonShown() {
        QFETCH(QString, action);
        QFETCH(QString, caption);
        QFETCH(int, boxes);
        TGraphForm* chart = OpenFor(Named("Hans"), action.toUtf8().constData());
        QVERIFY(chart);
        QCOMPARE(Main()->ChartWindows.size(), 1);
        QCOMPARE(chart->windowTitle(), caption);
        // The cast is unchecked and holds because these four commands build box charts. The list
        // commands put a TGraphList there instead.
        QCOMPARE(static_cast<TGraphTree&>(*chart->Output).BoxCount(), boxes);
        QVERIFY(chart->isVisible());
        // It takes the main window's whole free area, once it has been placed.
        auto* frame = qobject_cast<QMdiSubWindow*>(chart->parentWidget());
        QVERIFY(frame && frame->mdiArea());
        // The frame gets its final geometry only while events are processed, so the comparison is
        // repeated until it holds or times out.
        QTRY_COMPARE(frame->geometry(), QRect(QPoint(0, 0), frame->mdiArea()->viewport()->size()));
        // Two equal but tiny areas would pass the comparison above, so a minimum size is required
        // too.
        QVERIFY(frame->width() > 400 && frame->height() > 300);
    }

    // The list of all persons needs no person: without the person window it
    // opens without asking for one.
    void theListsCommandsOpenTheirLists_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        // Entries are not simply one per person: the ancestor table of Hans has 4, although the
        // tree holds three persons.
        QTest::addColumn<int>("entries");
        // clang-format off
        QTest::newRow("ancestor table") << "MenuListAncestors" << "Ancestors of Hans Müller" << 4;
        QTest::newRow("descendants list") << "MenuListDescendents" << "Descendents of Hans Müller" << 1;
        QTest::newRow("all persons") << "MenuListIndividuals" << "List of Individuals" << 3;
        // clang-format on
    }
    void theListsCommandsOpenTheirLists() {
        QFETCH(QString, action);
        QFETCH(QString, caption);
        QFETCH(int, entries);
        if (action == "MenuListIndividuals") {
            Main()->Action(action)->trigger();
        } else {
            // The answer is queued first because the question comes up while trigger() is still
            // running.
            SetNextChooseAnswer([] { return Named("Hans"); });
            Main()->Action(action)->trigger();
        }
        QCOMPARE(Main()->ChartWindows.size(), 1);
        TGraphForm* list = Chart(0);
        QCOMPARE(list->windowTitle(), caption);
        QCOMPARE(static_cast<int>(static_cast<TGraphList&>(*list->Output).Entries().size()), entries);
        QCOMPARE(list->PageCount(), 1);
    }

    // The main window's creation resets the layout and makes the three pointers.
    void theStartGivesTheDefaultLayoutAndThePointers() {
        // CurrentLayout is global and outlives the main window. The value 40 makes sure that the 3
        // found afterwards was written by the restart.
        CurrentLayout.SpaceI = 40;
        Program.Restart();
        QCOMPARE(CurrentLayout.SpaceI, 3);
        QCOMPARE(CurrentLayout.NameStyle, 3);
        for (TCursorId id : {TCursorId::Hand, TCursorId::Hand2, TCursorId::Finger})
            QCOMPARE(ChartCursor(id).shape(), Qt::BitmapCursor);
        QVERIFY(PrintLayoutForm);
    }

    void theShortcutsAreThoseOfTheMenus() {
        QCOMPARE(Main()->Action("MenuGraphAncestors")->shortcut(), QKeySequence("Shift+F2"));
        QCOMPARE(Main()->Action("MenuGraphParentsAndChildren")->shortcut(), QKeySequence("Shift+F5"));
        QCOMPARE(Main()->Action("MenuListAncestors")->shortcut(), QKeySequence("Ctrl+F2"));
        QCOMPARE(Main()->Action("MenuListIndividuals")->shortcut(), QKeySequence("Ctrl+F6"));
    }

    void withoutThePersonWindowThePersonIsChosen() {
        SetNextChooseAnswer([] { return Named("Karl"); });
        Main()->Action("MenuGraphDescendents")->trigger();
        QCOMPARE(Main()->ChartWindows.size(), 1);
        QCOMPARE(Chart(0)->StartIndi, Named("Karl"));
        // A null answer means that no person was chosen: the command then opens nothing and the
        // count stays at 1.
        SetNextChooseAnswer([] { return nullptr; });
        Main()->Action("MenuGraphDescendents")->trigger();
        QCOMPARE(Main()->ChartWindows.size(), 1);
        SetNextChooseAnswer([] { return Named("Karl"); });
        Main()->Action("MenuListAncestors")->trigger();
        QCOMPARE(Main()->ChartWindows.size(), 2);
        // List captions put the given name first, "Karl Müller", where the box charts write
        // "Müller, Karl".
        QCOMPARE(Chart(1)->windowTitle(), QString("Ancestors of Karl Müller"));
    }

    void showingAPersonSelectsItInEveryChart() {
        TGraphForm* a = OpenFor(Named("Hans"), "MenuGraphAncestors");
        TGraphForm* b = OpenFor(Named("Hans"), "MenuGraphParentsAndChildren");
        // Only the person window is told of Anna; both charts must follow without a call to
        // either.
        ShowIndiForm()->SetIndi(Named("Anna"));
        QCOMPARE(a->Output->selectedindi, Named("Anna"));
        QCOMPARE(b->Output->selectedindi, Named("Anna"));
        Main()->RedrawCharts();
        // Redrawing must not add a second set of boxes, so Hans and his parents still make 3.
        QCOMPARE(static_cast<TGraphTree&>(*a->Output).BoxCount(), 3);
    }

    // A click selects without opening the person window; a double click opens it.
    void aDoubleClickOpensThePersonWindow() {
        // OpenFor would open the person window. Choosing the person instead keeps IndiForm null
        // until the double click.
        SetNextChooseAnswer([] { return Named("Hans"); });
        Main()->Action("MenuGraphAncestors")->trigger();
        TGraphForm* chart = Chart(0);
        QVERIFY(!IndiForm);
        const TIndiRep& karl = *static_cast<TGraphTree&>(*chart->Output).Row(-1)[0];
        QCOMPARE(karl.indi, Named("Karl"));
        const double f = chart->ScreenFactor();
        // Box positions are in millimetres and the factor turns them into pixels. The 15 pixels
        // more on both axes move the point off the corner into the box.
        const QPoint at(qRound(karl.x * f) + 15, qRound(karl.y * f) + 15);
        chart->ImageMouseDown(at, Qt::LeftButton);
        chart->PaintBoxMouseUp(at);
        QCOMPARE(chart->Output->selectedindi, Named("Karl"));
        QVERIFY(!IndiForm);
        // The double click carries no point of its own, so the press and release before it must
        // already have picked Karl.
        chart->PaintBoxDblClick();
        QVERIFY(IndiForm);
        QCOMPARE(IndiForm->CurrentIndi(), Named("Karl"));
        // With the person window open, a click shows the person there.
        const TIndiRep& hans = *static_cast<TGraphTree&>(*chart->Output).Row(0)[0];
        const QPoint onHans(qRound(hans.x * f) + 15, qRound(hans.y * f) + 15);
        chart->ImageMouseDown(onHans, Qt::LeftButton);
        chart->PaintBoxMouseUp(onHans);
        QCOMPARE(IndiForm->CurrentIndi(), Named("Hans"));
    }

    void aClosedChartLeavesTheListAndFreesItsBoxes() {
        TGraphForm* chart = OpenFor(Named("Hans"), "MenuGraphAncestors");
        // Closing schedules the deletion of the subwindow for later, so a guarded pointer is
        // needed to see it go. The list and the boxes are checked at once, the frame only with the
        // event loop running.
        QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(chart->parentWidget());
        QVERIFY(frame);
        QVERIFY(!NoBoxes());
        frame->close();
        QVERIFY(Main()->ChartWindows.isEmpty());
        QVERIFY(NoBoxes());
        QTRY_VERIFY(!frame);
    }

    void deletingAPersonClosesTheChartsFirst() {
        QPointer<TGraphForm> chart = OpenFor(Named("Hans"), "MenuGraphAncestors");
        // Both answers are prepared before the trigger, as the selection window and the
        // confirmation appear inside it. A failing QVERIFY in the lambda leaves only the lambda,
        // but the test still counts as failed.
        WhenShown([](TIndiNewOrSelectForm& f) { QVERIFY(ChooseListed(f, "Weiß, Anna")); });
        Dialogs::SetNextAnswer(true);
        Main()->Action("MenuDeleteIndividual")->trigger();
        QVERIFY(!Named("Anna"));
        // No events are processed in between, so the chart must be destroyed within the command
        // itself and not by a deferred deletion.
        QVERIFY(!chart);
        QVERIFY(Main()->ChartWindows.isEmpty());
        QVERIFY(NoBoxes());
    }

    void openingAnotherFileFreesTheCharts() {
        QPointer<TGraphForm> chart = OpenFor(Named("Hans"), "MenuGraphDescendents");
        Dialogs::SetNextFileName(Program.TreePath());
        Main()->Action("MenuOpen")->trigger();
        QVERIFY(!chart);
        QVERIFY(Main()->ChartWindows.isEmpty());
        QVERIFY(NoBoxes());
    }

    void closingTheProgramWithChartsOpenLeavesNoBox() {
        OpenFor(Named("Hans"), "MenuGraphAncestors");
        OpenFor(Named("Karl"), "VorUndNachfahren");
        Program.Stop(); // the sanitizer build finds any box left behind
        // NoBoxes() cannot be asked here because the tree is gone. cleanup() calls Stop() again,
        // so Stop() must accept a program that has already ended.
        QVERIFY(!FamTree);
    }

    void aLanguageSwitchRenamesAndRebuildsTheChart() {
        TGraphForm* chart = OpenFor(Named("Hans"), "MenuGraphAncestors");
        SetLanguage(LanguageGerman);
        TranslateForm(chart);
        QCOMPARE(chart->windowTitle(), QString("Vorfahren von Müller, Hans"));
        QCOMPARE(chart->ButtonPrintSetup->toolTip(), QString("Seite einrichten"));
        QCOMPARE(static_cast<TGraphTree&>(*chart->Output).BoxCount(), 3);
        // The language is a global setting and other tests compare English captions, so it is put
        // back.
        SetLanguage(LanguageEnglish);
    }
};

// The class with Q_OBJECT is declared in this source file, so the output of moc has to be included
// after it.
QTEST_MAIN(ChartCommandsTest)
#include "ChartCommandsTest.moc"
