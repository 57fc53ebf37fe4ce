#include <QMdiArea>
#include <QtTest>

#include "app/MainWindow.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTitleAndFrame() {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Tiru!"));
        QVERIFY(form.findChild<QMdiArea*>("MdiArea"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
