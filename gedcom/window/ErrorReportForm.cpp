/*
 * Builds a fixed-size dialog that lists the lines of an import report beside a traffic light. The
 * constructor draws the three lights once and keeps a reference to the report; showEvent copies
 * the report's text into the widgets, and paintEvent picks the light by the highest severity at
 * the moment of painting.
 */
#include "gedcom/window/ErrorReportForm.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStringList>

#include "controls/ColorBitBtn.h"
#include "platform/Components.h"
#include "shell/Translate.h"

TErrorReportForm* ErrorReportForm = nullptr;

namespace {

constexpr QSize AmpelSize(33, 82);

// A traffic light of 33 x 82 pixels: red, yellow and green from the top, one lamp lit.
QPixmap DrawAmpel(TReportSeverity Level) {
    QPixmap Picture(AmpelSize);
    Picture.fill(Qt::transparent);
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(Qt::black, 1));
    P.setBrush(QColor(48, 48, 48));
    P.drawRoundedRect(QRectF(0.5, 0.5, 32, 81), 6, 6);
    const QColor Lamps[] = {QColor(230, 0, 0), QColor(255, 210, 0), QColor(0, 200, 0)};
    // Severity 0 lights the bottom lamp, green, and 2 the top one, red. Level is used as an index
    // unchecked, so a further severity needs an entry here and another picture in Ampel.
    const int LampOfSeverity[] = {2, 1, 0}; // lamp index from the top for severities 0, 1, 2
    for (int Lamp = 0; Lamp < 3; ++Lamp) {
        // The centres fall at y 15, 41 and 67; with radius 10 the lowest lamp ends at 77, inside
        // the 82 pixels.
        const QPointF Centre(16.5, 15 + 26 * Lamp);
        const bool Lit = Lamp == LampOfSeverity[Level];
        QRadialGradient Glow(Centre - QPointF(3, 3), 12);
        Glow.setColorAt(0, Lit ? Lamps[Lamp].lighter(170) : Lamps[Lamp].darker(300));
        Glow.setColorAt(1, Lit ? Lamps[Lamp] : Lamps[Lamp].darker(500));
        P.setPen(QPen(QColor(16, 16, 16), 1));
        P.setBrush(Glow);
        P.drawEllipse(Centre, 10, 10);
    }
    return Picture;
}

} // namespace

// Report is held by reference and must outlive the form. The pictures stand in severity order
// because paintEvent uses the severity as their index.
TErrorReportForm::TErrorReportForm(QWidget* Parent, const TImportReport& Report)
    : QDialog(Parent), LabelSourceSystem1(new QLabel(this)), LabelSourceSystem(new QLabel("?", this)),
      ListBox1(new QListWidget(this)), CloseButton(new TVelkColorBitBtn(this)),
      Report(Report), Ampel{DrawAmpel(Severity::Information), DrawAmpel(Severity::Warning),
                            DrawAmpel(Severity::Error)} {
    setObjectName("ErrorReportForm");
    SetTag(this, 5181);
    setFixedSize(486, 219);

    LabelSourceSystem1->setObjectName("LabelSourceSystem1");
    SetTag(LabelSourceSystem1, 5182);
    LabelSourceSystem1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelSourceSystem1->setGeometry(48, 4, 417, 16);
    LabelSourceSystem->setObjectName("LabelSourceSystem");
    LabelSourceSystem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelSourceSystem->setGeometry(48, 20, 417, 16);

    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(48, 40, 417, 137);
    ListBox1->setUniformItemSizes(true); // thousands of lines stay quick

    CloseButton->setObjectName("CloseButton");
    SetTag(CloseButton, 3002);
    CloseButton->setText(Text(3002));
    CloseButton->setGeometry(375, 186, 90, 25);
    connect(CloseButton, &QAbstractButton::clicked, this, &QDialog::close);

    ErrorReportForm = this;
}

TErrorReportForm::~TErrorReportForm() {
    // The pointer is cleared only while it still names this form, so destroying an older form
    // leaves a newer one's pointer intact.
    if (ErrorReportForm == this)
        ErrorReportForm = nullptr;
}

void TErrorReportForm::showEvent(QShowEvent* Event) {
    TranslateForm(this);
    LabelSourceSystem->setText(QString::fromStdString(Report.SourceSystem()));
    QStringList Lines;
    Lines.reserve(Report.Count());
    for (int i = 0; i < Report.Count(); ++i) {
        const std::string_view Line = Report.Line(i).Text;
        Lines << QString::fromUtf8(Line.data(), static_cast<qsizetype>(Line.size()));
    }
    // addItems appends, so without this a second showing would list the former lines again.
    ListBox1->clear();
    ListBox1->addItems(Lines);
    QDialog::showEvent(Event);
}

void TErrorReportForm::paintEvent(QPaintEvent* Event) {
    QDialog::paintEvent(Event);
    QPainter P(this);
    // From x 10 the 33 pixel wide picture ends at 43, clear of the list's left edge at 48.
    P.drawPixmap(10, ListBox1->y(), Ampel[MaxSeverity()]);
}
