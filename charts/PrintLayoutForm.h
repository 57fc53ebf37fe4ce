#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QPrinter>
#include <memory>
#include <optional>

#include "charts/ChartTiling.h"

class QLabel;
class QLineEdit;
class TVelkColorBitBtn;

// The page setup: the paper of the current printer, the strips it cannot print
// on and the margins that the user gives, all in millimetres. Every chart is
// laid out for what Check measured last. Without an installed printer the
// charts are laid out for a PDF printer on A4 and printed to a PDF file, and
// the dialog says so. Made once at start; its margins last until the program ends.
class TPrintLayoutForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrintLayoutForm(QWidget* Parent = nullptr);
    ~TPrintLayoutForm() override;

    // The printer charts are laid out for and printed on.
    QPrinter& Printer() { return *CurrentPrinter; }
    bool PrintsToPdf() const;

    // Measures the printer again and takes the margins from the edits. A text
    // that is no finite number, or margins that leave less than 10 mm to print,
    // keep the fields as they were and give false; with Report the user is told why.
    bool Check(bool Report = true);
    TPageValues PageValues() const;

    double MinLeft = 0, MinTop = 0, MinRight = 0, MinBottom = 0;
    double LeftMargin = 0, TopMargin = 0, RightMargin = 0, BottomMargin = 0;
    double PaperWidth = 0, PaperHeight = 0, PrintWidth = 0, PrintHeight = 0;

    QLabel* PrinterName;
    QLabel* PaperSize;
    QLabel* PrintSize;
    QLabel* NoPrinterNote;
    QLineEdit* TopMarginMM;
    QLineEdit* LeftMarginMM;
    QLineEdit* RightMarginMM;
    QLineEdit* BottomMarginMM;
    TVelkColorBitBtn* ButtonPrinterSetup;
    TVelkColorBitBtn* SetMinMargins;
    TVelkColorBitBtn* ButtonOK;
    TVelkColorBitBtn* ButtonCancel;

    void FormShow();
    void ButtonPrinterSetupClick();
    void SetMinMarginsClick();
    void ButtonOKClick();
    // Cancel and Escape: the printer, its paper and the margins the dialog
    // opened with; before it was first shown, all stay as they are.
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // What the dialog opened with; nothing before it was first shown.
    struct TOpened {
        QString Margins[4]; // top, left, right, bottom
        QPrinter::OutputFormat Format;
        QString PrinterName;
        QPageLayout Layout;
    };
    std::optional<TOpened> Opened;

    std::unique_ptr<QPrinter> CurrentPrinter;
};

// The page setup while it exists, else nothing.
extern TPrintLayoutForm* PrintLayoutForm;

// The device pixels per millimetre of a printer, across and down, from the
// printable area of its page layout.
QPointF PrinterFactors(const QPrinter& Printer);
