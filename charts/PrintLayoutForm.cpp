/*
 * Lets the user choose the printer and the page margins, and turns both into page measurements in
 * millimetres. Check is the centre: it reads the printer's page layout and the four margin texts,
 * and replaces the stored measurements only when everything fits. PageValues hands out what the
 * last successful Check stored. Showing the window records the texts and printer settings; reject
 * puts them back and checks again, while OK closes only after a successful Check. One QPrinter is
 * kept through all of this and changed in place.
 */
#include "charts/PrintLayoutForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <cmath>

#include "charts/ChartTexts.h"
#include "controls/ColorBitBtn.h"
#include "platform/Components.h"
#include "platform/Dialogs.h"
#include "shell/Translate.h"

TPrintLayoutForm* PrintLayoutForm = nullptr;

namespace {
constexpr double LeastPrintSize = 10.0; // mm that the margins must leave each way

// The general number format with Digits significant digits.
QString General(double Value, int Digits) {
    // Uses the same locale that Check reads with, so a margin written here can be read back. With
    // 3 digits 4.2333 becomes "4.23" and 210 stays "210".
    return QLocale().toString(Value, 'g', Digits).replace("e+", "E+0").replace("e-", "E-0");
}

// The device values of the printer, in its pixels: the printable area and where
// it lies on the paper, the paper, and the pixels per millimetre.
struct TDeviceValues {
    QRect Paint, Full;
    double Dx, Dy;
};

TDeviceValues DeviceValues(const QPrinter& Printer) {
    const QPageLayout layout = Printer.pageLayout();
    // Both rectangles are taken at this one resolution, so they can be subtracted from each other
    // and divided by the same factors.
    const int dpi = Printer.resolution();
    const QPointF factors = PrinterFactors(Printer);
    return {layout.paintRectPixels(dpi), layout.fullRectPixels(dpi), factors.x(), factors.y()};
}
} // namespace

// Pixels per millimetre for each axis, measured on the printable area itself: its pixels divided
// by its millimetres. At 600 dpi this is about 23.6.
QPointF PrinterFactors(const QPrinter& Printer) {
    const QPageLayout layout = Printer.pageLayout();
    const QRect paint = layout.paintRectPixels(Printer.resolution());
    const QRectF paintMM = layout.paintRect(QPageLayout::Millimeter);
    return {paint.width() / paintMM.width(), paint.height() / paintMM.height()};
}

TPrintLayoutForm::TPrintLayoutForm(QWidget* Parent)
    : QDialog(Parent), PrinterName(new QLabel), PaperSize(new QLabel), PrintSize(new QLabel),
      NoPrinterNote(new QLabel), TopMarginMM(new QLineEdit("10")), LeftMarginMM(new QLineEdit("10")),
      RightMarginMM(new QLineEdit("10")), BottomMarginMM(new QLineEdit("10")),
      ButtonPrinterSetup(new TVelkColorBitBtn), SetMinMargins(new TVelkColorBitBtn),
      ButtonOK(new TVelkColorBitBtn), ButtonCancel(new TVelkColorBitBtn),
      CurrentPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    PrintLayoutForm = this;
    setObjectName("PrintLayoutForm");
    SetTag(this, 5190);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // With no print queue the form works on an A4 PDF page without unprintable edges. All minimum
    // margins are then 0, and the initial 10 mm margins leave 190 x 277 mm.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        CurrentPrinter->setOutputFormat(QPrinter::PdfFormat);
        CurrentPrinter->setPageSize(QPageSize(QPageSize::A4));
        CurrentPrinter->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    NoPrinterNote->setObjectName("NoPrinterNote");
    NoPrinterNote->setWordWrap(true);

    auto* printer = Named(new QGroupBox, "PrinterGroup", 5191);
    auto* printerGrid = new QGridLayout(printer);
    printerGrid->addWidget(Named(PrinterName, "PrinterName"), 0, 0, 1, 2);
    printerGrid->addWidget(Named(new QLabel, "LabelPaperSize", 5192), 1, 0);
    printerGrid->addWidget(Named(PaperSize, "PaperSize"), 1, 1);
    printerGrid->addWidget(Named(ButtonPrinterSetup, "ButtonPrinterSetup", 3011), 0, 2);
    printerGrid->addWidget(NoPrinterNote, 2, 0, 1, 3);

    auto* margins = Named(new QGroupBox, "MarginsGroup", 5193);
    auto* marginGrid = new QGridLayout(margins);
    marginGrid->addWidget(Named(new QLabel, "LabelTop", 5194), 0, 1);
    marginGrid->addWidget(Named(TopMarginMM, "TopMarginMM"), 1, 1);
    marginGrid->addWidget(Named(new QLabel, "LabelLeft", 5195), 2, 0);
    marginGrid->addWidget(Named(LeftMarginMM, "LeftMarginMM"), 3, 0);
    marginGrid->addWidget(Named(new QLabel, "LabelRight", 5196), 2, 2);
    marginGrid->addWidget(Named(RightMarginMM, "RightMarginMM"), 3, 2);
    marginGrid->addWidget(Named(new QLabel, "LabelBottom", 5197), 4, 1);
    marginGrid->addWidget(Named(BottomMarginMM, "BottomMarginMM"), 5, 1);
    marginGrid->addWidget(Named(SetMinMargins, "SetMinMargins", 3148), 6, 0);
    marginGrid->addWidget(Named(new QLabel, "LabelPrintSize", 5198), 7, 0);
    marginGrid->addWidget(Named(PrintSize, "PrintSize"), 7, 1, 1, 2);

    auto* column = new QVBoxLayout(this);
    column->addWidget(printer);
    column->addWidget(margins);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Named(ButtonOK, "ButtonOK", 3000));
    buttons->addWidget(Named(ButtonCancel, "ButtonCancel", 3001));
    column->addLayout(buttons);

    // Captioned buttons: the texts replace the caption (an empty one would stay empty).
    for (TVelkColorBitBtn* button : {ButtonPrinterSetup, SetMinMargins, ButtonOK, ButtonCancel}) {
        button->setText("-");
        // A dialog's push button is normally auto-default: while focused it would take Enter over
        // from OK.
        button->setAutoDefault(false);
    }
    ButtonOK->setDefault(true);
    // The signal comes on Enter or when the field loses focus, not on each key, so half-typed
    // numbers are not judged. Setting a text from code doesn't raise it, so Check can rewrite the
    // fields without calling itself.
    for (QLineEdit* edit : {TopMarginMM, LeftMarginMM, RightMarginMM, BottomMarginMM})
        connect(edit, &QLineEdit::editingFinished, this, [this] { Check(); });
    connect(ButtonPrinterSetup, &QPushButton::clicked, this, &TPrintLayoutForm::ButtonPrinterSetupClick);
    connect(SetMinMargins, &QPushButton::clicked, this, &TPrintLayoutForm::SetMinMarginsClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TPrintLayoutForm::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TPrintLayoutForm::reject);
    // Fills the measurements before the window is first shown, without message boxes.
    Check(false);
}

TPrintLayoutForm::~TPrintLayoutForm() {
    // A newer form may have taken over the global pointer; only the form it still points to clears
    // it.
    if (PrintLayoutForm == this)
        PrintLayoutForm = nullptr;
}

bool TPrintLayoutForm::PrintsToPdf() const {
    return CurrentPrinter->outputFormat() == QPrinter::PdfFormat;
}

TPageValues TPrintLayoutForm::PageValues() const {
    // The values are matched by position, so this order has to follow the members of TPageValues.
    return {LeftMargin, TopMargin,   RightMargin, BottomMargin,
            PaperWidth, PaperHeight, PrintWidth,  PrintHeight};
}

// Works in three stages: read and raise the margins, test the space left, then store. A false
// return leaves the edits and the stored margins and sizes as they were; only the four minimums
// are already updated. Report decides whether a failure is also shown to the user.
bool TPrintLayoutForm::Check(bool Report) {
    const TDeviceValues d = DeviceValues(*CurrentPrinter);
    MinLeft = d.Paint.left() / d.Dx;
    MinTop = d.Paint.top() / d.Dy;
    // The right edge is what remains of the paper: 4960 pixels less 100 on the left and 4760
    // printable leave 100, about 4.23 mm at 600 dpi. Width is used because QRect::right() lies one
    // pixel short of left plus width.
    MinRight = (d.Full.width() - d.Paint.left() - d.Paint.width()) / d.Dx;
    MinBottom = (d.Full.height() - d.Paint.top() - d.Paint.height()) / d.Dy;

    // Read all four first: a text that is no number changes no field.
    struct TMargin {
        QLineEdit* Edit;
        double Minimum;
        double Value = 0;
        bool Raised = false;
    };
    // The code below picks margins by index: 0 left, 1 right, 2 top, 3 bottom.
    TMargin margins[] = {{LeftMarginMM, MinLeft},
                         {RightMarginMM, MinRight},
                         {TopMarginMM, MinTop},
                         {BottomMarginMM, MinBottom}};
    for (TMargin& m : margins) {
        bool ok = false;
        m.Value = QLocale().toDouble(m.Edit->text().trimmed(), &ok);
        // A NaN has to be stopped here, because every later comparison with it is false and it
        // would pass as a margin.
        if (!ok || !std::isfinite(m.Value)) {
            if (Report)
                Dialogs::ShowMessage(this, "Error",
                                     QString("'%1' is not a valid floating point value").arg(m.Edit->text()));
            return false;
        }
        m.Raised = m.Value < m.Minimum;
        m.Value = std::max(m.Value, m.Minimum);
    }
    const double paperWidth = d.Full.width() / d.Dx, paperHeight = d.Full.height() / d.Dy;
    // Tested with the raised margins. On paper 210 mm wide, 105 and 100 leave 5 and are refused;
    // 90 and 100 leave 20 and pass.
    if (paperWidth - margins[0].Value - margins[1].Value < LeastPrintSize ||
        paperHeight - margins[2].Value - margins[3].Value < LeastPrintSize) {
        if (Report)
            Dialogs::ShowMessage(this, "Error", Text(TextMarginsTooWide));
        return false;
    }
    // Only raised margins are rewritten; other texts stay as typed. The text is rounded to three
    // digits while the field below keeps the exact minimum.
    for (const TMargin& m : margins)
        if (m.Raised)
            m.Edit->setText(General(m.Minimum, 3));
    LeftMargin = margins[0].Value;
    RightMargin = margins[1].Value;
    TopMargin = margins[2].Value;
    BottomMargin = margins[3].Value;
    PaperWidth = paperWidth;
    PaperHeight = paperHeight;
    PrintWidth = PaperWidth - LeftMargin - RightMargin;
    PrintHeight = PaperHeight - TopMargin - BottomMargin;
    PaperSize->setText(General(PaperWidth, 3) + " x " + General(PaperHeight, 3) + " mm");
    // The displayed size is calculated from the texts, so it agrees with the margins the user
    // sees; PrintWidth and PrintHeight use the unrounded values.
    auto edited = [](QLineEdit* Edit) { return QLocale().toDouble(Edit->text().trimmed()); };
    PrintSize->setText(General(PaperWidth - edited(LeftMarginMM) - edited(RightMarginMM), 5) + " x " +
                       General(PaperHeight - edited(TopMarginMM) - edited(BottomMarginMM), 5) + " mm");
    return true;
}

void TPrintLayoutForm::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Recorded before FormShow, whose Check may already raise margins.
    Opened =
        TOpened{{TopMarginMM->text(), LeftMarginMM->text(), RightMarginMM->text(), BottomMarginMM->text()},
                CurrentPrinter->outputFormat(),
                CurrentPrinter->printerName(),
                CurrentPrinter->pageLayout()};
    FormShow();
}

void TPrintLayoutForm::reject() {
    // Empty until the form has been shown; then there is nothing to restore.
    if (Opened) {
        // Naming a valid printer switches QPrinter to native output, so the name is restored only
        // for that format.
        if (Opened->Format == QPrinter::NativeFormat) {
            CurrentPrinter->setOutputFormat(QPrinter::NativeFormat);
            CurrentPrinter->setPrinterName(Opened->PrinterName);
        } else {
            CurrentPrinter->setOutputFormat(Opened->Format);
        }
        // Comes after the format and the printer, since changing either can alter the page layout.
        CurrentPrinter->setPageLayout(Opened->Layout);
        // The same order in which showEvent recorded the texts, which is not the order used in
        // Check.
        QLineEdit* edits[] = {TopMarginMM, LeftMarginMM, RightMarginMM, BottomMarginMM};
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(Opened->Margins[i]);
        Check(false);
    }
    QDialog::reject();
}

// Runs on each showing and again after the printer dialog, so the name, the note and the minimum
// margins follow the current printer.
void TPrintLayoutForm::FormShow() {
    PrinterName->setText(PrintsToPdf() ? QString("PDF") : CurrentPrinter->printerName());
    TranslateForm(this);
    const bool noPrinter = PrintsToPdf() && QPrinterInfo::availablePrinters().isEmpty();
    NoPrinterNote->setText(noPrinter ? Text(TextNoPrinter) : QString());
    NoPrinterNote->setVisible(noPrinter);
    Check();
}

// Qt's print dialog chooses among the system's print queues, and its
// properties the paper; without a queue there is nothing to choose.
void TPrintLayoutForm::ButtonPrinterSetupClick() {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Dialogs::ShowMessage(this, windowTitle(), Text(TextNoPrinter));
        return;
    }
    if (PrintsToPdf()) {
        // An output file name makes QPrinter print to that file, so it is cleared before paper
        // output is chosen.
        CurrentPrinter->setOutputFileName({});
        CurrentPrinter->setOutputFormat(QPrinter::NativeFormat);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPrintDialog dialog(CurrentPrinter.get(), this);
    // Empty options switch off extras such as page ranges and printing a selection.
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    QApplication::restoreOverrideCursor();
    dialog.exec();
    FormShow();
}

void TPrintLayoutForm::SetMinMarginsClick() {
    for (QLineEdit* edit : {TopMarginMM, LeftMarginMM, RightMarginMM, BottomMarginMM})
        edit->setText("0");
    Check();
}

void TPrintLayoutForm::ButtonOKClick() {
    // A refused margin keeps the dialog open, so accepted always means that the stored values
    // match the fields.
    if (Check())
        accept();
}
