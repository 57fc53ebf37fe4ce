#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include "ChartTestSupport.h"
#include "PdfTestSupport.h"
#include "charts/BoxDrawing.h"
#include "charts/ChartTexts.h"
#include "charts/GraphForm.h"
#include "charts/PrintLayoutForm.h"
#include "controls/ColorBitBtn.h"
#include "model/FreeRecords.h"
#include "model/IndiRep.h"
#include "platform/Dialogs.h"
#include "texts/LanguageTexts.h"

using namespace ChartTest;
using namespace PdfTest;

namespace {
// The same margin on all four sides, then the paper, then the print area left over: a margin of 10
// leaves 190 x 277 mm, one of 105 leaves no width at all.
TPageValues A4(double Margin) {
    return {Margin, Margin, Margin, Margin, 210, 297, 210 - 2 * Margin, 297 - 2 * Margin};
}

} // namespace

// The chart window with its page setup, tiling and printing to PDF files, on
// a machine with a printer (the test run's queue) and without one.
class GraphFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TPrintLayoutForm> PageSetup;
    QTemporaryDir Files;

    // A chart of 3 x 2 sheets: a line of 30 fathers above Hans, and Hans with 18 wives.
    TIndividual* WideAndTall() {
        TIndividual* hans = Person("Hans", "M");
        TIndividual* child = hans;
        // Each new father becomes the child of the next family, so the line climbs one generation
        // a turn and makes the chart tall. The wives below make it wide.
        for (int g = 0; g < 30; ++g) {
            TIndividual* father = Person("Vater" + std::to_string(g), "M");
            Family(father, nullptr, {child});
            child = father;
        }
        for (int w = 0; w < 18; ++w)
            Family(hans, Person("Frau" + std::to_string(w), "F"));
        return hans;
    }

    std::unique_ptr<TGraphForm> Open(TIndividual* Start, TChartKind Kind) {
        return OpenChart(Start, Kind, QSize(500, 400));
    }

    QString Folder() const { return PdfTest::PrintFolder(Files.path()); }
    QString PdfFile(const QString& Name) const { return QDir(Folder()).filePath(Name + ".pdf"); }

    // Prints Job into a PDF file and gives its pages as pictures.
    QList<QImage> Printed(TGraphForm& Form, const TPrintJob& Job, const QString& Name) {
        QPrinter& printer = PageSetup->Printer();
        printer.setOutputFileName(PdfFile(Name));
        Form.Print(printer, Job);
        return PdfPages(PdfFile(Name), QDir(Folder()).filePath(Name));
    }

private slots:
    void initTestCase() {
        PageSetup = std::make_unique<TPrintLayoutForm>();
        QCOMPARE(PageSetup->PrintsToPdf(), QPrinterInfo::availablePrinters().isEmpty());
    }
    void cleanupTestCase() { PageSetup.reset(); }

    void init() {
        SetLanguage(LanguageEnglish);
        SetFamTree(std::make_unique<TFamTree>());
        UsePlainLayout();
        // The page setup outlives the single case, so margins changed by one case are put back for
        // the next.
        QVERIFY(UseTenMillimetreMargins(*PageSetup));
        // Drops messages left by an earlier case, so that each case sees only its own.
        Dialogs::TakeShownTexts();
    }
    void cleanup() { SetFamTree(nullptr); }

    // Paper 210 x 297 mm, margins of 10 mm: a step of 185 mm across, 272 mm down.
    void sheetsOverlapByFiveMillimetres_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("margin");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<double>("tiledWidth");
        QTest::newRow("smaller than the paper") << 100.0 << 100.0 << 10.0 << 1 << 1 << 210.0;
        QTest::newRow("as wide as the paper") << 210.0 << 100.0 << 10.0 << 1 << 1 << 210.0;
        QTest::newRow("400 mm wide") << 400.0 << 100.0 << 10.0 << 3 << 1 << 580.0;
        QTest::newRow("past two sheets") << 395.01 << 570.0 << 10.0 << 3 << 3 << 580.0;
        QTest::newRow("tiny print area") << 20.0 << 20.0 << 104.0 << 1 << 1 << 210.0;
        QTest::newRow("no print area across") << 500.0 << 500.0 << 105.0 << 1 << 4 << 210.0;
    }
    void sheetsOverlapByFiveMillimetres() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, margin);
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(double, tiledWidth);
        const TTiling t(width, height, A4(margin));
        QVERIFY(t.IsTiled);
        QCOMPARE(t.PagesAcross, across);
        QCOMPARE(t.PagesDown, down);
        QCOMPARE(t.TiledWidth, tiledWidth);
        QCOMPARE(t.SheetCount(), across * down);
        if (across == 3) {
            QCOMPARE(t.PageLeft(1), 10.0);
            QCOMPARE(t.PageLeft(2), 195.0);
            QCOMPARE(t.PageLeft(3), 380.0);
        }
        if (across == 3 && down == 3) {
            QCOMPARE(t.PageLeft(4), 10.0);
            QCOMPARE(t.PageTop(4), 282.0);
        }
    }

    // Of a grid of 3 x 2 sheets, the parts of the chart meet the top left and
    // the bottom row: the two empty sheets are not counted, the others are
    // numbered row by row.
    void sheetsThatHoldNothingAreLeftOut() {
        const TChartArea drawn[] = {{20, 20, 30, 30},     // a box on the first sheet
                                    {25, 30, 25, 400},    // a line down to the second row
                                    {200, 400, 300, 410}, // a box across sheets 5 and 6 of the grid
                                    {390, 420, 400, 430}};
        const TTiling t(500, 500, A4(10), drawn);
        QCOMPARE(t.PagesAcross, 3);
        QCOMPARE(t.PagesDown, 2);
        QCOMPARE(t.SheetCount(), 4);
        const double lefts[] = {10, 10, 195, 380}, tops[] = {10, 282, 282, 282};
        for (int p = 1; p <= 4; ++p) {
            QCOMPARE(t.PageLeft(p), lefts[p - 1]);
            QCOMPARE(t.PageTop(p), tops[p - 1]);
        }
        // Nothing at all still prints one sheet.
        QCOMPARE(TTiling(500, 500, A4(10), {}).SheetCount(), 1);
        // What stands in the 5 mm that a sheet shares with its left or upper
        // neighbour is printed on the neighbour: it needs no sheet of its own.
        const TChartArea overlapping[] = {{20, 20, 199, 30}, {20, 30, 25, 286}, {200, 40, 200, 50}};
        QCOMPARE(TTiling(500, 500, A4(10), overlapping).SheetCount(), 1);
        const TChartArea beyond[] = {{20, 20, 200.5, 30}, {20, 30, 25, 287.5}};
        QCOMPARE(TTiling(500, 500, A4(10), beyond).SheetCount(), 3);
    }

    void aListAsLargeAsThePaperIsNotTiled() {
        // Only the exact paper size in both directions counts as untiled here; the 100 x 100 chart
        // above is tiled, with one sheet. Untiled, every page number gives the same corner.
        const TTiling t(210, 297, A4(10));
        QVERIFY(!t.IsTiled);
        QCOMPARE(t.PageLeft(3), 10.0);
        QCOMPARE(t.PageTop(3), 10.0);
    }

    // The test run's queue when it runs, else the PDF printer that stands in for none.
    void thePageSetupMeasuresItsPrinter() {
        PageSetup->FormShow();
        const bool none = QPrinterInfo::availablePrinters().isEmpty();
        QVERIFY(PageSetup->MinLeft >= 0 && PageSetup->MinTop >= 0);
        QVERIFY(qAbs(PageSetup->PaperWidth - 210) < 0.5);
        QVERIFY(qAbs(PageSetup->PaperHeight - 297) < 0.5);
        QCOMPARE(PageSetup->LeftMargin, 10.0);
        QVERIFY(qAbs(PageSetup->PrintWidth - 190) < 0.5);
        QCOMPARE(PageSetup->PaperSize->text(), QString("210 x 297 mm"));
        // A4 of a print queue is whole points: 209.9 x 297.04 mm.
        const QStringList print = PageSetup->PrintSize->text().split(' ');
        QCOMPARE(print.size(), 4);
        QVERIFY(qAbs(print[0].toDouble() - 190) < 0.5 && qAbs(print[2].toDouble() - 277) < 0.5);
        if (none)
            QCOMPARE(PageSetup->PrintSize->text(), QString("190 x 277 mm"));
        QCOMPARE(PageSetup->PrinterName->text(), none ? QString("PDF") : QPrinterInfo::defaultPrinterName());
        QCOMPARE(PageSetup->NoPrinterNote->text(),
                 none ? QString::fromStdString(GetText(TextNoPrinter)) : QString());
        PageSetup->hide();
    }

    // Margins taken over while the dialog was open go again with Escape or
    // Cancel, and so does the error they would bring at the next opening.
    void escapeAndCancelRestoreWhatTheDialogOpenedWith_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Cancel") << false;
    }
    void escapeAndCancelRestoreWhatTheDialogOpenedWith() {
        QFETCH(bool, escape);
        PageSetup->show();
        PageSetup->LeftMarginMM->setText("100");
        PageSetup->RightMarginMM->setText("95");
        QVERIFY(PageSetup->Check());
        QCOMPARE(PageSetup->LeftMargin, 100.0);
        PageSetup->TopMarginMM->setText("300");
        if (escape)
            QTest::keyClick(PageSetup.get(), Qt::Key_Escape);
        else
            PageSetup->ButtonCancel->click();
        QVERIFY(!PageSetup->isVisible());
        for (QLineEdit* e : {PageSetup->LeftMarginMM, PageSetup->RightMarginMM, PageSetup->TopMarginMM})
            QCOMPARE(e->text(), QString("10"));
        QCOMPARE(PageSetup->LeftMargin, 10.0);
        QVERIFY(qAbs(PageSetup->PrintWidth - 190) < 0.5);
        auto form = Open(Person("Hans", "M"), 5);
        QCOMPARE(form->Output->leftmargin, 10.0);
        PageSetup->show();
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
        PageSetup->hide();
    }

    // Cancelled before it was ever shown, the page setup has nothing to go
    // back to: the printer, its paper and the margins stay as they are.
    void cancelBeforeTheFirstShowingChangesNothing() {
        const auto restore = qScopeGuard([this] { PrintLayoutForm = PageSetup.get(); });
        TPrintLayoutForm fresh; // the page setup while it exists
        fresh.TopMarginMM->setText("12");
        QPrinter& printer = fresh.Printer();
        const QPrinter::OutputFormat format = printer.outputFormat();
        const QString name = printer.printerName();
        const QPageLayout layout = printer.pageLayout();
        fresh.reject();
        QCOMPARE(printer.outputFormat(), format);
        QCOMPARE(printer.printerName(), name);
        QVERIFY(printer.pageLayout().isEquivalentTo(layout));
        QCOMPARE(fresh.TopMarginMM->text(), QString("12"));
        QCOMPARE(fresh.LeftMarginMM->text(), QString("10"));
    }

    void aMarginThatIsNoFiniteNumberIsRefused_data() {
        QTest::addColumn<QString>("margin");
        for (const char* text : {"nan", "inf", "-inf", "NaN"})
            QTest::newRow(text) << text;
    }
    void aMarginThatIsNoFiniteNumberIsRefused() {
        QFETCH(QString, margin);
        PageSetup->TopMarginMM->setText(margin);
        Dialogs::SetNextAnswer(true);
        QVERIFY(!PageSetup->Check());
        QCOMPARE(Dialogs::TakeShownTexts(),
                 QStringList{QString("'%1' is not a valid floating point value").arg(margin)});
        QCOMPARE(PageSetup->TopMargin, 10.0);
        auto form = Open(WideAndTall(), 3);
        QCOMPARE(form->Output->topmargin, 10.0);
        QVERIFY(form->PageCount() >= 1);
    }

    // Qt's print dialog chooses among the queues; without any there is nothing to choose.
    void thePrinterButtonChoosesAPrinterOrSaysThereIsNone() {
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            Dialogs::SetNextAnswer(true);
            PageSetup->ButtonPrinterSetupClick();
            QCOMPARE(Dialogs::TakeShownTexts(), QStringList{QString::fromStdString(GetText(TextNoPrinter))});
            QVERIFY(PageSetup->PrintsToPdf());
            return;
        }
        QStringList offered;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QComboBox* box : dialog->findChildren<QComboBox*>())
                for (int i = 0; i < box->count(); ++i)
                    offered << box->itemText(i);
            dialog->reject();
        });
        answer.start(50);
        PageSetup->ButtonPrinterSetupClick();
        answer.stop();
        QVERIFY2(offered.contains("TiruPDF"), qPrintable(offered.join(", ")));
        QCOMPARE(PageSetup->PrinterName->text(), QString("TiruPDF"));
        PageSetup->hide();
    }

    void thePageSetupSpeaksTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("de") << int(LanguageGerman) << "Seite einrichten";
        QTest::newRow("en") << int(LanguageEnglish) << "Page Setup";
    }
    void thePageSetupSpeaksTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        SetLanguage(static_cast<TLanguageId>(language));
        PageSetup->show();
        QCOMPARE(PageSetup->windowTitle(), caption);
        QCOMPARE(PageSetup->SetMinMargins->text(), QString::fromStdString(GetText(3148)));
        QCOMPARE(PageSetup->ButtonPrinterSetup->text(), QString::fromStdString(GetText(3011)));
        QCOMPARE(PageSetup->ButtonCancel->text(), QString::fromStdString(GetText(3001)));
        QCOMPARE(PageSetup->NoPrinterNote->isVisible(), QPrinterInfo::availablePrinters().isEmpty());
        QVERIFY(PageSetup->grab().save(
            QDir(Folder()).filePath(QString("page-setup-%1.png").arg(QTest::currentDataTag()))));
        PageSetup->hide();
    }

    void aMarginThatIsNoNumberChangesNothing() {
        // This margin is valid by itself. It still must not be taken over, because Check accepts
        // all the fields or none.
        PageSetup->RightMarginMM->setText("12");
        PageSetup->TopMarginMM->setText("abc");
        // Answers the message in advance, as nobody is there to close it.
        Dialogs::SetNextAnswer(true);
        QVERIFY(!PageSetup->Check());
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{"'abc' is not a valid floating point value"});
        QCOMPARE(PageSetup->RightMargin, 10.0);
        QCOMPARE(PageSetup->TopMargin, 10.0);
        QCOMPARE(PageSetup->TopMarginMM->text(), QString("abc"));
    }

    void marginsThatLeaveLessThanTenMillimetresAreRefused() {
        // 210 - 100 - 101 leaves 9 mm and is refused; with 100 on both sides exactly 10 mm are
        // left, which is accepted below.
        PageSetup->LeftMarginMM->setText("100");
        PageSetup->RightMarginMM->setText("101");
        Dialogs::SetNextAnswer(true);
        QVERIFY(!PageSetup->Check());
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{QString::fromStdString(GetText(TextMarginsTooWide))});
        QCOMPARE(PageSetup->LeftMargin, 10.0);
        QVERIFY(qAbs(PageSetup->PrintWidth - 190) < 0.1);
        PageSetup->RightMarginMM->setText("100");
        QVERIFY(PageSetup->Check());
        QVERIFY(qAbs(PageSetup->PrintWidth - 10) < 0.1);
    }

    void theLeastMarginsButtonTakesThePrintersStrips() {
        PageSetup->SetMinMarginsClick();
        QCOMPARE(PageSetup->LeftMargin, PageSetup->MinLeft);
        QCOMPARE(PageSetup->TopMargin, PageSetup->MinTop);
        if (PageSetup->MinLeft == 0)
            QCOMPARE(PageSetup->LeftMarginMM->text(), QString("0"));
        QVERIFY(qAbs(PageSetup->PrintHeight - (297 - PageSetup->MinTop - PageSetup->MinBottom)) < 0.5);
    }

    void aSmallChartIsOneSheet() {
        auto form = Open(Person("Hans", "M"), 1);
        QCOMPARE(form->windowTitle(), QString("Ancestors of Berg, Hans"));
        QCOMPARE(form->PageCount(), 1);
        // The only sheet is both the first and the last, so no button has anywhere to go.
        for (TVelkColorBitBtn* b :
             {form->ButtonFirstPage, form->ButtonPrevPage, form->ButtonNextPage, form->ButtonLastPage})
            QVERIFY(!b->isEnabled());
        QCOMPARE(form->EditPage->text(), QString("1"));
    }

    // The sheets right of the line of fathers hold nothing and are not counted.
    void aTiledChartPagesThroughItsSheets() {
        auto form = Open(WideAndTall(), 3);
        QCOMPARE(form->Tiling().PagesAcross, 3);
        QCOMPARE(form->Tiling().PagesDown, 2);
        QCOMPARE(form->PageCount(), 4);
        for (int i = 0; i < 7; ++i)
            form->NextPageClick();
        QCOMPARE(form->CurrentPage, 4);
        QVERIFY(!form->ButtonNextPage->isEnabled());
        form->EditPage->setText("99");
        form->EditPageExit();
        QCOMPARE(form->CurrentPage, 4);
        form->EditPage->setText("-2");
        form->EditPageExit();
        QCOMPARE(form->CurrentPage, 1);
        form->EditPage->setText("drei");
        form->EditPageExit();
        QCOMPARE(form->CurrentPage, 1);
        QCOMPARE(form->EditPage->text(), QString("drei"));
        form->ButtonLastPageClick();
        QCOMPARE(form->CurrentPage, 4);
        form->Rebuild();
        QCOMPARE(form->CurrentPage, 4);
    }

    // What the build left out is told once, when the chart opens.
    void aChartThatLeavesGenerationsOutSaysSo() {
        TIndividual* start = Person("Hans", "M");
        TIndividual* child = start;
        for (int g = 0; g < 120; ++g) {
            TIndividual* father = Person("Vater", "M");
            Family(father, nullptr, {child});
            child = father;
        }
        // Queued before Open, because the message comes up while the chart is being opened.
        Dialogs::SetNextAnswer(true);
        auto form = Open(start, 1);
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{QString::fromStdString(GetText(TextGenerationsCut))});
        // The rebuilt chart leaves out the same generations but does not tell it again.
        form->Rebuild();
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
        auto small = Open(Person("Karl", "M"), 1);
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
    }

    void zoomStepsStopAtTheirLimits() {
        auto form = Open(Person("Hans", "M"), 1);
        // Each step multiplies by 1.414. The last would give 7.992754 * 1.414 = 11.3 and is cut to
        // 10.
        const double in[] = {1.414, 1.999396, 2.827146, 3.997584, 5.652584, 7.992754, 10.0};
        for (double z : in) {
            form->ZoomInClick();
            QVERIFY2(qAbs(form->Zoom - z) < 1e-6, qPrintable(QString::number(form->Zoom)));
        }
        form->Zoom = 1.0;
        // Each step divides by 1.414. The last would give 0.125113 / 1.414 = 0.088 and is raised
        // to 0.1.
        const double out[] = {0.707214, 0.500151, 0.353714, 0.250151, 0.17691, 0.125113, 0.1};
        for (double z : out) {
            form->ZoomOutClick();
            QVERIFY2(qAbs(form->Zoom - z) < 1e-5, qPrintable(QString::number(form->Zoom)));
        }
    }

    void zoomToFitIsNeverZeroOrLess() {
        auto form = Open(WideAndTall(), 1);
        form->ZoomFitClick();
        QVERIFY(form->Zoom > 0);
        // A view this small has next to no room for the chart, yet the zoom must stay above zero,
        // as sizes are scaled by it.
        form->ScrollBox->resize(3, 3);
        form->ZoomFitClick();
        QVERIFY(form->Zoom > 0);
    }

    // A notch of the wheel scrolls one row of boxes at the zoom; with Ctrl it
    // zooms in or out a step, as do Ctrl+plus and Ctrl+minus.
    void theWheelScrollsARowOfBoxesAndCtrlZooms() {
        auto form = Open(WideAndTall(), 1);
        form->resize(400, 300);
        QApplication::processEvents();
        const TGraphTree& chart = static_cast<TGraphTree&>(*form->Output);
        const double row = Box(chart, 0, 0)->y - Box(chart, -1, 0)->y;
        QCOMPARE(form->WheelStep(), RoundPixels(row * form->ScreenFactor()));
        QVERIFY(form->WheelStep() > 20);
        auto turn = [&](int Delta, Qt::KeyboardModifiers Keys) {
            QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), {}, QPoint(0, Delta), Qt::NoButton, Keys,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(form->ScrollBox->viewport(), &wheel);
        };
        turn(-120, Qt::NoModifier);
        QCOMPARE(form->ScrollBox->ScrollPosition(), QPoint(0, form->WheelStep()));
        turn(120, Qt::NoModifier);
        QCOMPARE(form->ScrollBox->ScrollPosition(), QPoint(0, 0));
        turn(120, Qt::ControlModifier);
        QCOMPARE(form->Zoom, 1.414);
        QCOMPARE(form->WheelStep(), RoundPixels(row * form->ScreenFactor() * 1.414));
        turn(-60, Qt::ControlModifier); // half a notch of a fine wheel: nothing yet
        QCOMPARE(form->Zoom, 1.414);
        turn(-60, Qt::ControlModifier);
        QVERIFY(qAbs(form->Zoom - 1.0) < 1e-9);
        form->activateWindow();
        form->ScrollBox->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form->ScrollBox, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form->Zoom, 1.414);
        QTest::keyClick(form->ScrollBox, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(qAbs(form->Zoom - 1.0) < 1e-9);
        QTest::keyClick(form->ScrollBox, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form->Zoom, 1.414);
    }

    // A large chart at zoom 10 scrolls over a paint box that exists only as a size.
    void aLargeChartAtZoomTenPaintsOnlyTheView() {
        TIndividual* root = Person("Root", "M");
        std::vector<TIndividual*> parents = {root};
        // Every man gets a wife and three sons, so each round triples the parents. The eighth
        // round reaches 6561 and ends the loop.
        for (int g = 0; g < 8; ++g) {
            std::vector<TIndividual*> next;
            for (TIndividual* p : parents) {
                TFamily* f = Family(p, Person("Frau", "F"));
                for (int c = 0; c < 3; ++c) {
                    TIndividual* k = Person("Sohn", "M");
                    AddChild(f, k);
                    next.push_back(k);
                }
            }
            parents = next;
            if (parents.size() > 5000)
                break;
        }
        auto form = Open(root, 2);
        // Root and the sons alone are 9841, so passing 10000 takes the boxes of the 3280 wives
        // too.
        QVERIFY(form->Output && static_cast<TGraphTree&>(*form->Output).BoxCount() > 10000);
        form->Zoom = 9.0;
        // 9 * 1.414 would be 12.7, so this step ends at the upper limit of 10.
        form->ZoomInClick();
        QCOMPARE(form->Zoom, 10.0);
        // The chart is over a million pixels wide while the viewport stays below a thousand. Only
        // the viewport is grabbed below, after scrolling far into the chart.
        QVERIFY(form->ScrollBox->PaintBoxSize().width() > 1000000);
        QVERIFY(form->ScrollBox->viewport()->width() < 1000);
        form->ScrollBox->ScrollTo(QPoint(500000, 100));
        const QImage view = form->ScrollBox->viewport()->grab().toImage();
        QVERIFY(!view.isNull());
    }

    // Pressing and releasing after 4 pixels selects; after 5 the chart pans.
    void aClickSelectsAndADragPans_data() {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("selects");
        QTest::newRow("4 pixels") << 4 << int(Qt::LeftButton) << true;
        QTest::newRow("5 pixels") << 5 << int(Qt::LeftButton) << false;
        // Only the left button pans: with the right one even 20 pixels still select.
        QTest::newRow("right button") << 20 << int(Qt::RightButton) << true;
    }
    void aClickSelectsAndADragPans() {
        QFETCH(int, moved);
        QFETCH(int, button);
        QFETCH(bool, selects);
        TIndividual* hans = Person("Hans", "M");
        auto form = Open(hans, 1);
        const TIndiRep& box = *static_cast<TGraphTree&>(*form->Output).Row(0)[0];
        const double f = form->ScreenFactor();
        // The box's place in the chart, scaled to the screen, plus the 10 pixels the chart is set
        // in from the corner, plus 5 to land inside the box.
        const QPoint at(RoundPixels(box.x * f) + 10 + 5, RoundPixels(box.y * f) + 10 + 5);
        form->ImageMouseDown(at, static_cast<Qt::MouseButton>(button));
        form->ImageMouseMove(at + QPoint(0, moved));
        form->PaintBoxMouseUp(at + QPoint(0, moved));
        QCOMPARE(form->Output->selectedindi, selects ? hans : nullptr);
        // Both ways have to end with the mouse state at rest, or the next move would go on with
        // this one.
        QCOMPARE(form->MouseState, 0);
    }

    // The person window selects someone who has no box in this chart, and that
    // person is freed: the chart stays open and forgets the selection.
    void aSelectedPersonWithoutABoxIsForgottenWhenFreed() {
        auto form = Open(Person("Hans", "M"), 1);
        TIndividual* other = Person("Karl", "M");
        form->SelectIndi(other);
        QCOMPARE(form->Output->selectedindi, other);
        FreeIndividual(other);
        QCOMPARE(form->Output->selectedindi, nullptr);
        QVERIFY(form->isVisible());
        form->PaintBoxDblClick(); // nothing to open
    }

    // The window of every box chart and one printed chart, in both languages,
    // with the default layout and the borders of the printable areas shown.
    void everyChartWindowAndAPrintedChartAreDrawn_data() {
        QTest::addColumn<int>("language");
        // The tag takes the language with the value 0 as German.
        for (int language : {LanguageGerman, LanguageEnglish})
            QTest::newRow(language ? "en" : "de") << language;
    }
    void everyChartWindowAndAPrintedChartAreDrawn() {
        QFETCH(int, language);
        SetLanguage(static_cast<TLanguageId>(language));
        // Replaces the plain layout from init, before the chart is built from it.
        LoadLayout(CurrentLayout, "Normal");
        TIndividual* start = SampleTree();
        const QString tag = QTest::currentDataTag();
        for (TChartKind kind = 1; kind <= 4; ++kind) {
            auto form = Open(start, kind);
            form->resize(900, 700);
            form->ShowBordersOnOffClick();
            // Fitted after the resize, so that the zoom suits the new window size.
            form->ZoomFitClick();
            // Lets the pending layout and paint events run before the window is grabbed.
            QApplication::processEvents();
            const QImage grab = form->grab().toImage();
            QVERIFY(grab.save(QDir(Folder()).filePath(QString("window-%1-kind%2.png").arg(tag).arg(kind))));
            if (kind == 3) {
                // An empty job prints the whole chart, one page for each sheet.
                const QList<QImage> pages = Printed(*form, {}, "printed-" + tag);
                if (pages.isEmpty())
                    QSKIP("pdftoppm is not installed");
                QCOMPARE(pages.size(), form->PageCount());
                QVERIFY(HasInk(pages[0]));
            }
        }
    }

    void printingATiledChartGivesItsSheetsRowByRow() {
        auto form = Open(WideAndTall(), 3);
        const QList<QImage> pages = Printed(*form, {}, "all");
        if (pages.isEmpty())
            QSKIP("pdftoppm is not installed");
        // The line of fathers stands at the left, on the first column of the
        // grid; Hans and his wives fill its bottom row. The two sheets right of
        // the fathers would stay empty and are not printed.
        QCOMPARE(pages.size(), 4);
        for (const QImage& page : pages)
            QVERIFY(HasInk(page));
        QVERIFY(pages[1] != pages[2] && pages[2] != pages[3]);
        // Collated copies repeat the range, uncollated ones each sheet.
        TPrintJob job;
        job.Range = TPrintJob::PageRange;
        job.FromPage = 1;
        job.ToPage = 3;
        job.Copies = 2;
        job.Collate = true;
        const QList<QImage> collated = Printed(*form, job, "collated");
        QCOMPARE(collated.size(), 6);
        QCOMPARE(collated[0], pages[0]);
        QCOMPARE(collated[1], pages[1]);
        QCOMPARE(collated[3], pages[0]);
        QCOMPARE(collated[4], pages[1]);
        job.Collate = false;
        const QList<QImage> uncollated = Printed(*form, job, "uncollated");
        QCOMPARE(uncollated.size(), 6);
        QCOMPARE(uncollated[1], pages[0]);
        QCOMPARE(uncollated[2], pages[1]);
        QVERIFY(uncollated[2] != uncollated[1]);
        // The selection is the sheet of the page edit; a range past the count is cut.
        form->CurrentPage = 3;
        TPrintJob selection;
        selection.Range = TPrintJob::Selection;
        const QList<QImage> one = Printed(*form, selection, "selection");
        QCOMPARE(one.size(), 1);
        QCOMPARE(one[0], pages[2]);
        TPrintJob beyond;
        beyond.Range = TPrintJob::PageRange;
        beyond.FromPage = 3;
        beyond.ToPage = 9;
        QCOMPARE(Printed(*form, beyond, "beyond").size(), 2);
    }
};

QTEST_MAIN(GraphFormTest)
#include "GraphFormTest.moc"
