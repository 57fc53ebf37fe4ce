// The child windows of the main window as a desktop user expects them: a
// closed maximised window leaves the person window as it was, Ctrl+F4 closes
// the active one, and every window shows the program's icon.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "app/MainWindow.h"
#include "editing/person/IndiForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "platform/ProgramIcon.h"
#include "shell/SetupForm.h"
#include "support/Grab.h"
#include "support/ProgramOnTree.h"

namespace {
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Karl /Berg/\n1 SEX M\n1 FAMC @F1@\n"
                   "0 @I2@ INDI\n1 NAME Otto /Berg/\n1 SEX M\n1 FAMS @F1@\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n";

QMdiSubWindow* FrameOf(QWidget* Window) {
    return qobject_cast<QMdiSubWindow*>(Window->parentWidget());
}
} // namespace

class ChildWindowsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;
    TMainForm* Main() const { return Program.Main(); }

    // The person window on Karl, moved to a place of its own.
    QMdiSubWindow* ShowPersonWindow() {
        ShowIndiForm()->SetIndi(Person("@I1@"));
        QMdiSubWindow* frame = FrameOf(IndiForm);
        frame->move(30, 20);
        return frame;
    }

private slots:
    void init() { Program.Start(Tree); }
    void cleanup() { Program.Stop(); }

    // Whichever child window was maximised, the fixed-size person window
    // comes back whole at its place, never maximised; a chart that the user
    // maximised keeps that when another chart goes.
    void closingAMaximisedChildLeavesThePersonWindowAsItWas() {
        QMdiSubWindow* person = ShowPersonWindow();
        const QRect place = person->geometry();
        Main()->OpenChartWindow(1);
        Main()->OpenChartWindow(2);
        QCOMPARE(Main()->ChartWindows.size(), 2);
        QMdiSubWindow* first = FrameOf(Main()->ChartWindows[0]);
        QMdiSubWindow* second = FrameOf(Main()->ChartWindows[1]);
        second->showMaximized();
        second->close();
        QCoreApplication::processEvents();
        QVERIFY(!person->isMaximized());
        Main()->MdiArea()->setActiveSubWindow(first);
        first->showMaximized();
        Main()->MdiArea()->setActiveSubWindow(person); // the user clicks it
        QVERIFY(!person->isMaximized());
        Main()->MdiArea()->setActiveSubWindow(first);
        first->showMaximized();
        first->close();
        QCoreApplication::processEvents();
        QCOMPARE(Main()->MdiArea()->activeSubWindow(), person);
        QVERIFY(!person->isMaximized());
        QCOMPARE(person->geometry(), place);
        QVERIFY(person->contentsRect().contains(IndiForm->geometry()));
        QCOMPARE(IndiForm->pos(), person->contentsRect().topLeft());
    }

    // Wherever the focus is: in a field of the window, on a button of the
    // main window, or nowhere in particular after a click on a chart.
    void ctrlF4ClosesTheActiveChildWindow() {
        ShowPersonWindow();
        Main()->OpenChartWindow(1);
        QVERIFY(QTest::qWaitForWindowActive(Main()));
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 2);
        Main()->findChild<QWidget*>("ButtonSave")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(Main()->ChartWindows.isEmpty());
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 1);
        IndiForm->findChild<QWidget*>("Lastname")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_VERIFY(!IndiForm);
        QVERIFY(Main()->MdiArea()->subWindowList().isEmpty());
        QTest::keyClick(Main(), Qt::Key_F4, Qt::ControlModifier); // none left: nothing happens
    }

    // The main window, the child windows in their frames and the dialogs.
    void everyWindowShowsTheProgramsIcon() {
        const QImage icon = ProgramIcon().pixmap(32).toImage();
        QCOMPARE(icon, ProgramIconImage(32).convertToFormat(icon.format()));
        ShowPersonWindow();
        Main()->OpenChartWindow(1);
        QList<QWidget*> windows{Main()};
        for (QMdiSubWindow* frame : Main()->MdiArea()->subWindowList())
            windows << frame << frame->widget();
        for (QWidget* dialog : {static_cast<QWidget*>(IndiNewOrSelectForm), static_cast<QWidget*>(SetupForm)})
            windows << dialog;
        QCOMPARE(windows.size(), 7);
        for (QWidget* w : windows)
            QVERIFY2(w->windowIcon().pixmap(32).toImage() == icon, qPrintable(w->objectName()));
        SaveGrab(ProgramIconImage(256), "tiru-icon-256.png");
        SaveGrab(Main()->grab().toImage(), "tiru-main-window-icon.png");
    }
};

QTEST_MAIN(ChildWindowsTest)
#include "ChildWindowsTest.moc"
