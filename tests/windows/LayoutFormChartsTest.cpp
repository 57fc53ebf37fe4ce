#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QtTest>

#include "app/MainWindow.h"
#include "charts/ChartLayout.h"
#include "charts/GraphForm.h"
#include "charts/GraphTree.h"
#include "charts/LayoutForm.h"
#include "controls/ColorBitBtn.h"
#include "editing/person/IndiForm.h"
#include "model/FamTree.h"
#include "model/IndiRep.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "support/ProgramOnTree.h"

namespace {
// Karl and Anna with their son Hans.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMS @F1@\n"
                   "0 @I3@ INDI\n1 NAME Hans /Müller/\n1 SEX M\n1 FAMC @F1@\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n"
                   "0 TRLR\n";

// The gap between the parents' boxes in an ancestors chart, in mm.
double ParentsGap(const TGraphForm& Chart) {
    const auto& parents = static_cast<const TGraphTree&>(*Chart.Output).Row(-1);
    return parents[1]->x - (parents[0]->x + parents[0]->w);
}
} // namespace

// The layout editor in the program: created at start, and its OK rebuilds the open charts.
class LayoutFormChartsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    TGraphForm* OpenAncestorsOfHans() {
        ShowIndiForm()->SetIndi(Named("Hans"));
        Program.Main()->Action("MenuGraphAncestors")->trigger();
        return qobject_cast<TGraphForm*>(Program.Main()->ChartWindows.value(0));
    }

private slots:
    void init() { Program.Start(Tree); }

    void cleanup() { Program.Stop(); }

    void theEditorIsMadeHiddenAtStart() {
        QVERIFY(LayoutForm);
        QVERIFY(!LayoutForm->isVisible());
        QCOMPARE(LayoutForm->parentWidget(), Program.Main());
    }

    void okRebuildsTheOpenChartsAndCancelDoesNot() {
        TGraphForm* chart = OpenAncestorsOfHans();
        QVERIFY(chart);
        QCOMPARE(ParentsGap(*chart), 3.0);

        chart->ButtonLayout->click(); // the chart window's way to the editor
        QVERIFY(LayoutForm->isVisible());
        QCOMPARE(chart->ButtonLayout->toolTip(), QString("Chart Layout"));
        LayoutForm->SpaceI->setValue(20);
        QCOMPARE(ParentsGap(*chart), 3.0); // charts take changes over when rebuilt
        LayoutForm->OKButtonClick();
        QVERIFY(!LayoutForm->isVisible());
        QCOMPARE(ParentsGap(*chart), 20.0);

        LayoutForm->show();
        LayoutForm->SpaceI->setValue(30);
        LayoutForm->close();
        QCOMPARE(CurrentLayout.SpaceI, 20);
        Program.Main()->RedrawCharts();
        QCOMPARE(ParentsGap(*chart), 20.0);
    }
};

QTEST_MAIN(LayoutFormChartsTest)
#include "LayoutFormChartsTest.moc"
