// The chart window's print command: the sheets of a tiled chart, or the pages
// of a list, with the range and copies of the print dialog.

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "charts/BoxDrawing.h"
#include "charts/GraphForm.h"
#include "charts/PrintLayoutForm.h"
#include "platform/Dialogs.h"
#include "shell/MainWindowInterface.h"

// Collects the dialog's choices into a job and hands it to Print. Every early return comes before
// Print, so a cancelled dialog prints nothing.
void TGraphForm::StartPrintClick() {
    if (!Output || !PrintLayoutForm)
        return;
    QPrinter& printer = PrintLayoutForm->Printer();
    // This count only bounds the page fields of the dialog; Print counts again after its rebuild.
    const int count = PageCount();
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintSelection | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    // The printer belongs to PrintLayoutForm, so copies and collation are reset before the dialog
    // shows them.
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // PDF output needs a file name; cancelling this question ends the whole command.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        const QString file = Dialogs::GetSaveFileName(this, "PDF (*.pdf)|*.pdf", "pdf", OpenTreeFile());
        if (file.isEmpty())
            return;
        printer.setOutputFileName(file);
    }
    // The copy count must be read before Print runs, because Print sets the printer's own count to
    // 1.
    TPrintJob job;
    job.Range = printer.printRange() == QPrinter::Selection   ? TPrintJob::Selection
                : printer.printRange() == QPrinter::PageRange ? TPrintJob::PageRange
                                                              : TPrintJob::AllPages;
    job.FromPage = printer.fromPage();
    job.ToPage = printer.toPage();
    job.Copies = printer.copyCount();
    job.Collate = printer.collateCopies();
    Print(printer, job);
}

void TGraphForm::Print(QPrinter& Printer, const TPrintJob& Job) {
    const QPointF factors = PrinterFactors(Printer);
    // Laid out anew for the printer chosen, its texts measured as they will
    // be printed, so that the lines of a list end where the paper's margin does.
    BuildFor(Printer, factors.x());
    PrintSheets(Printer, Job, factors.x(), factors.y());
    // The window shows the chart as laid out for the page setup's printer:
    // printed on that one, the chart is already so, and a large list would
    // be measured line by line once more for nothing.
    if (PrintLayoutForm && &Printer == &PrintLayoutForm->Printer())
        ShowBuilt();
    else
        Rebuild();
}

void TGraphForm::PrintSheets(QPrinter& Printer, const TPrintJob& Job, double dx, double dy) {
    const int count = PageCount();
    std::vector<int> range;
    if (Job.Range == TPrintJob::Selection)
        range = {CurrentPage};
    else if (Job.Range == TPrintJob::PageRange)
        for (int p = std::max(1, Job.FromPage); p <= std::min(Job.ToPage, count); ++p)
            range.push_back(p); // pages past the count after the rebuild are cut off
    else
        for (int p = 1; p <= count; ++p)
            range.push_back(p);
    // We make the copies ourselves, so the printer must not multiply them again.
    const int copies = std::max(1, Job.Copies);
    Printer.setCopyCount(1);
    std::vector<int> sheets;
    for (int c = 0; c < (Job.Collate ? copies : 1); ++c)
        for (int p : range)
            for (int k = 0; k < (Job.Collate ? 1 : copies); ++k)
                sheets.push_back(p);
    if (sheets.empty())
        return;

    Printer.setDocName(QString::fromStdString(Output->Caption()));
    const QRect paint = Printer.pageLayout().paintRectPixels(Printer.resolution());
    const int ox = paint.left(), oy = paint.top();
    const TTiling& t = Sheets;
    const TPageValues v = PrintLayoutForm->PageValues();
    QPainter painter;
    if (!painter.begin(&Printer))
        return;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const int p = sheets[i];
        if (i > 0)
            Printer.newPage();
        painter.resetTransform();
        painter.setClipRect(
            QRect(QPoint(RoundPixels(v.LeftMargin * dx - ox), RoundPixels(v.TopMargin * dy - oy)),
                  QPoint(RoundPixels((v.LeftMargin + v.PrintWidth) * dx - ox) - 1,
                         RoundPixels((v.TopMargin + v.PrintHeight) * dy - oy) - 1)));
        const QRect clip(RoundPixels(t.PageLeft(p) * dx), RoundPixels(t.PageTop(p) * dy), paint.width(),
                         paint.height());
        const QPoint origin(-ox - RoundPixels((t.PageLeft(p) - v.LeftMargin) * dx),
                            -oy - RoundPixels((t.PageTop(p) - v.TopMargin) * dy));
        DrawPage(painter, p, clip, origin, dx, dy, 1.0);
        painter.setClipping(false);
    }
    painter.end();
}
