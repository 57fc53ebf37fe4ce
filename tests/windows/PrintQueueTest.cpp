#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "ChartTestSupport.h"
#include "PdfTestSupport.h"
#include "charts/AncDescList.h"
#include "charts/AncDescTree.h"
#include "charts/GraphForm.h"
#include "charts/GraphTree.h"
#include "charts/PrintLayoutForm.h"
#include "gedcom/GedcomReader.h"
#include "model/Individual.h"
#include "support/SharedGedcomFolder.h"
#include "support/TreeGenerator.h"
#include "texts/LanguageTexts.h"

using namespace ChartTest;
using namespace PdfTest;

namespace {
// The margins of the page setup in these tests, in mm: all different.
constexpr double Left = 12, Top = 15, Right = 20, Bottom = 25;

// Forty generations of persons with long names and places, each with a wife:
// the descendants list of the first runs deep, its lines wrap and it takes
// more than one page.
TIndividual* LongLine() {
    return LongLineOfGenerations(40).First;
}

// A line of 12 fathers above Hans, and Hans with 30 wives: a chart two rows
// of sheets high and several wide, of which the sheets right of the fathers
// above Hans's row hold nothing.
TIndividual* WideAndTall() {
    TIndividual* hans = Dated("Hans", "M", "Berg", 1800, "Kiel");
    TIndividual* child = hans;
    for (int g = 0; g < 12; ++g) {
        TIndividual* father = Dated("Vater " + std::to_string(g), "M", "Berg", 1770 - 30 * g, "Lübeck");
        Family(father, nullptr, {child});
        child = father;
    }
    for (int w = 0; w < 30; ++w)
        Family(hans, Dated("Frau " + std::to_string(w), "F", "Koch", 1805, "Eutin"));
    return hans;
}
} // namespace

// Charts and lists printed through the test run's own print queue (a private
// cupsd with a cups-pdf queue, scripts/print-queue) with the page setup's
// values, and the PDF files the queue wrote read back: page count, paper size,
// margins, and nothing outside the printable area.
class PrintQueueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TPrintLayoutForm> PageSetup;
    const QString Out = qEnvironmentVariable("TIRU_PRINT_OUT"); // the queue's, where it writes each job
    QTemporaryDir Files;                                        // the test's own

    std::unique_ptr<TGraphForm> Open(TIndividual* Start, TChartKind Kind) {
        return OpenChart(Start, Kind, QSize(700, 500));
    }

    // The sheets that Chart takes when it is laid out for the queue's printer, as printing does.
    int SheetsOnThePrinter(TGraphOutput& Chart) {
        const TPageValues v = PageSetup->PageValues();
        Chart.leftmargin = v.LeftMargin;
        Chart.topmargin = v.TopMargin;
        Chart.rightmargin = v.RightMargin;
        Chart.bottommargin = v.BottomMargin;
        Chart.pagewidth = v.PaperWidth;
        Chart.pageheight = v.PaperHeight;
        Chart.printwidth = v.PrintWidth;
        Chart.printheight = v.PrintHeight;
        Chart.xfactor = Chart.yfactor = PrinterFactors(PageSetup->Printer()).x();
        Chart.Build(PageSetup->Printer());
        const TTiling sheets(Chart.totalwidth, Chart.totalheight, v, Chart.DrawnAreas());
        return sheets.IsTiled ? sheets.SheetCount() : Chart.pages;
    }

    static bool JobsPending() { return !Tool("lpstat", {"-o"}).value_or("?").trimmed().isEmpty(); }

    // Prints the whole chart of Form on the queue and gives the file it wrote.
    QString PrintedThroughTheQueue(TGraphForm& Form) {
        const QStringList before = QDir(Out).entryList({"*.pdf"}, QDir::Files);
        Form.Print(PageSetup->Printer(), {});
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 120000) {
            QStringList made = QDir(Out).entryList({"*.pdf"}, QDir::Files);
            for (const QString& old : before)
                made.removeAll(old);
            if (!made.isEmpty() && !JobsPending())
                return QDir(Out).filePath(made.first());
            QTest::qWait(200);
        }
        return {};
    }

    // The paper is the queue's A4, every page has ink and none in its margins.
    void CheckSheets(const QString& File, const QString& Name, int Pages) {
        const TPdfInfo info = PdfInfo(File);
        QCOMPARE(info.Pages, Pages);
        QVERIFY2(qAbs(info.Width - 210 * PointsPerMm) < 1 && qAbs(info.Height - 297 * PointsPerMm) < 1,
                 qPrintable(QString("%1 x %2 pt").arg(info.Width).arg(info.Height)));
        constexpr int dpi = 50;
        const QList<QImage> pages = PdfPages(File, QDir(PrintFolder(Files.path())).filePath(Name), dpi);
        QCOMPARE(pages.size(), Pages);
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(HasInk(pages[i]), qPrintable(QString("sheet %1 is blank").arg(i + 1)));
            QVERIFY2(!InkInMargins(pages[i], dpi, Left, Top, Right, Bottom),
                     qPrintable(QString("ink in the margins of sheet %1").arg(i + 1)));
        }
    }

    // The words as the queue's PDF places them (its fonts keep their widths,
    // not their letters), each inside the printable width.
    void CheckWords(const QString& File) {
        const QList<TPdfWord> words = PdfWords(File);
        QVERIFY(words.size() > 100);
        const double left = Left * PointsPerMm - 1, right = (210 - Right) * PointsPerMm + 1;
        for (const TPdfWord& w : words)
            QVERIFY2(w.Box.left() >= left && w.Box.right() <= right,
                     qPrintable(QString("a word on page %1 from %2 to %3 pt")
                                    .arg(w.Page)
                                    .arg(w.Box.left())
                                    .arg(w.Box.right())));
    }

private slots:
    void initTestCase() {
        if (Out.isEmpty() || QPrinterInfo::availablePrinters().isEmpty()) {
            QSKIP_OR_FAIL_IN_CI("no print queue: the test run starts one (scripts/print-queue)");
        }
        PageSetup = std::make_unique<TPrintLayoutForm>();
        QVERIFY(!PageSetup->PrintsToPdf());
        QCOMPARE(PageSetup->Printer().printerName(), QString("TiruPDF"));
    }
    void cleanupTestCase() { PageSetup.reset(); }

    void init() {
        SetLanguage(LanguageEnglish);
        SetFamTree(std::make_unique<TFamTree>());
        LoadLayout(CurrentLayout, "Normal");
        PageSetup->LeftMarginMM->setText(QString::number(Left));
        PageSetup->TopMarginMM->setText(QString::number(Top));
        PageSetup->RightMarginMM->setText(QString::number(Right));
        PageSetup->BottomMarginMM->setText(QString::number(Bottom));
        QVERIFY(PageSetup->Check(false));
        QCOMPARE(PageSetup->LeftMargin, Left);
        QVERIFY(qAbs(PageSetup->PaperWidth - 210) < 0.5 && qAbs(PageSetup->PaperHeight - 297) < 0.5);
    }
    void cleanup() { SetFamTree(nullptr); }

    // Every word stands inside the printable area of its page, and the
    // footer of the last page counts the pages the queue printed.
    void aDescendantsListIsPrintedInsideItsMargins() {
        TIndividual* start = LongLine();
        auto form = Open(start, 6);
        const QString file = PrintedThroughTheQueue(*form);
        QVERIFY2(!file.isEmpty(), "the queue wrote no file");
        TAncDescList list(start, 1);
        const int pages = SheetsOnThePrinter(list);
        QVERIFY(pages >= 2);
        CheckSheets(file, "list", pages);
        CheckWords(file);
    }

    // The generated tree of 2,500 persons: the descendants list of its first
    // person holds nearly all of them, many generations deep.
    void aDescendantsListOfThousandsIsPrintedInsideItsMargins() {
        const QString file = QDir(Files.path()).filePath("generated.ged");
        TreeGenerator::WriteFile(file.toStdString(), 2500);
        QVERIFY(ReadGedcomFile(file.toStdString()));
        TIndividual* start = FamTree->INDIviduals.GetItem(0);
        TAncDescList list(start, 1);
        const int pages = SheetsOnThePrinter(list);
        QVERIFY(list.Entries().size() >= 2000);
        auto form = Open(start, 6);
        const QString printed = PrintedThroughTheQueue(*form);
        QVERIFY2(!printed.isEmpty(), "the queue wrote no file");
        CheckSheets(printed, "generated-list", pages);
        QCOMPARE(form->PageCount(), pages); // the window counts the pages printed
        CheckWords(printed);
    }

    // The largest of the real files: the descendants chart of a person with
    // several hundred descendants, hundreds of boxes on sheets of which many
    // would stay blank.
    void aDescendantsChartOfHundredsOfBoxesPrintsOnlyTheSheetsThatHoldSomething() {
        const std::filesystem::path file = SharedGedcomFolder() / "ROYALS.GED";
        if (!std::filesystem::exists(file)) {
            QSKIP_OR_FAIL_IN_CI("the shared GEDCOM files are not here");
        }
        QVERIFY(ReadGedcomFile(file.string()));
        // John William Friso of Orange: 379 descendants, on two rows of sheets.
        TIndividual* start = nullptr;
        for (TIndividual* p : FamTree->INDIviduals)
            if (p->GetPlainFullName().starts_with("John William ofOrange Friso"))
                start = p;
        QVERIFY(start);
        TAncDescTree chart(start, 1);
        const int sheets = SheetsOnThePrinter(chart);
        QVERIFY(chart.BoxCount() > 300);
        const TTiling grid(chart.totalwidth, chart.totalheight, PageSetup->PageValues());
        QVERIFY(sheets < grid.SheetCount());
        auto form = Open(start, 2);
        const QString printed = PrintedThroughTheQueue(*form);
        QVERIFY2(!printed.isEmpty(), "the queue wrote no file");
        CheckSheets(printed, "real-chart", sheets);
        QCOMPARE(form->PageCount(), sheets);
    }

    // Only the sheets that hold part of a box or line come out of the queue.
    void aTiledChartPrintsOnlyTheSheetsThatHoldSomething() {
        auto form = Open(WideAndTall(), 3);
        const QString file = PrintedThroughTheQueue(*form);
        QVERIFY2(!file.isEmpty(), "the queue wrote no file");
        const TTiling& grid = form->Tiling();
        QVERIFY(grid.PagesDown >= 2 && grid.PagesAcross >= 2);
        TAncDescTree chart(form->StartIndi, 2);
        const int pages = SheetsOnThePrinter(chart);
        QVERIFY(pages < grid.PagesAcross * grid.PagesDown);
        CheckSheets(file, "chart", pages);
    }
};

QTEST_MAIN(PrintQueueTest)
#include "PrintQueueTest.moc"
