/*
 * Fills an import report, shows it in the error report window and reads the result back from the
 * widgets and from the painted traffic light. The form stays tied to the report it is built on:
 * lines added after construction still appear once it is shown. The report is declared before the
 * form, so it is destroyed after it.
 */
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include "controls/ColorBitBtn.h"
#include "gedcom/window/ErrorReportForm.h"
#include "texts/LanguageTexts.h"

namespace {

QStringList Items(const QListWidget& List) {
    QStringList Result;
    for (int i = 0; i < List.count(); ++i)
        Result << List.item(i)->text();
    return Result;
}

// Which lamp of the traffic light is lit: 0 the top (red) to 2 the bottom (green), -1 none.
int LitLamp(TErrorReportForm& Form) {
    // grab() renders the form into a picture without reading the screen, so other windows cannot
    // cover the lamps.
    const QImage Picture = Form.grab().toImage();
    int Lit = -1;
    for (int Lamp = 0; Lamp < 3; ++Lamp) {
        // The lamp centres lie in the strip left of the list: with the list at y 40 they are at x
        // 26 and y 55, 81 and 107.
        const QColor Centre = Picture.pixelColor(10 + 16, Form.ListBox1->y() + 15 + 26 * Lamp);
        // Lightness is the mean of the largest and smallest colour part, so a full red gives 127
        // and counts as lit.
        if (Centre.lightness() > 100) {
            // Two lit lamps give -1 as well, so a comparison with an expected lamp fails instead
            // of taking the first.
            if (Lit != -1)
                return -1;
            Lit = Lamp;
        }
    }
    return Lit;
}

} // namespace

class ErrorReportFormTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLanguage(LanguageGerman); }

    void hasItsComponents() {
        TImportReport Report;
        TErrorReportForm Form(nullptr, Report);
        QCOMPARE(ErrorReportForm, &Form);
        QCOMPARE(Form.objectName(), QString("ErrorReportForm"));
        QCOMPARE(Form.size(), QSize(486, 219));
        QCOMPARE(Form.ListBox1->geometry(), QRect(48, 40, 417, 137));
        QCOMPARE(Form.findChild<QLabel*>("LabelSourceSystem")->text(), QString("?"));
        QVERIFY(Form.findChild<QLabel*>("LabelSourceSystem1")->alignment() & Qt::AlignRight);
        QVERIFY(Form.findChild<TVelkColorBitBtn*>("CloseButton"));
    }

    void showsTextsOfCurrentLanguage() {
        TImportReport Report;
        TErrorReportForm Form(nullptr, Report);
        const struct {
            TLanguageId Language;
            const char *Caption, *Label, *Button;
        } Cases[] = {{LanguageGerman, "Fehlerreport", "Quellsystem", "&Schließen"},
                     {LanguageEnglish, "Error Report", "Source System", "C&lose"}};
        for (const auto& K : Cases) {
            SetLanguage(K.Language);
            Form.show();
            QCOMPARE(Form.windowTitle(), QString(K.Caption));
            QCOMPARE(Form.LabelSourceSystem1->text(), QString(K.Label));
            QCOMPARE(Form.CloseButton->text(), QString(K.Button));
            // Hidden again, because show() on a visible window does nothing and the next language
            // needs a real show.
            Form.hide();
        }
    }

    void showsLinesInOrderWithSourceSystem() {
        TImportReport Report;
        TErrorReportForm Form(nullptr, Report);
        Report.SetSourceSystem("PAF");
        Report.AddErrorReportLine(Severity::Warning, "Ignoring Block ", "_UID", "12");
        Report.AddErrorReportLine(Severity::Error, "INDI Tag unknown:", "XYZ", "Müller");
        Report.AddErrorReportLine(Severity::Information, "done.", "", "");
        Form.show();
        // One space joins the parts even when a part is empty or ends with a space: hence the
        // double space after Block and the two behind "done.".
        QCOMPARE(Items(*Form.ListBox1),
                 QStringList({"Ignoring Block  _UID 12", "INDI Tag unknown: XYZ Müller", "done.  "}));
        QCOMPARE(Form.LabelSourceSystem->text(), QString("PAF"));
    }

    void trafficLightShowsHighestSeverity() {
        const struct {
            std::vector<TReportSeverity> Lines;
            int Lamp; // 0 red, 1 yellow, 2 green
        } Cases[] = {
            {{}, 2},
            {{Severity::Information}, 2},
            {{Severity::Warning, Severity::Warning}, 1},
            {{Severity::Warning, Severity::Error}, 0},
            {{Severity::Error, Severity::Information}, 0},
        };
        for (const auto& K : Cases) {
            TImportReport Report;
            TErrorReportForm Form(nullptr, Report);
            for (TReportSeverity S : K.Lines)
                Report.AddErrorReportLine(S, "m", "t", "v");
            Form.show();
            QCOMPARE(LitLamp(Form), K.Lamp);
        }
    }

    void nextLoadStartsAfresh() {
        TImportReport Report;
        TErrorReportForm Form(nullptr, Report);
        Report.SetSourceSystem("Ahnenblatt");
        Report.AddErrorReportLine(Severity::Error, "unknown 0-Record:", "FOO", "");
        Form.show();
        Form.hide();
        // Clear() drops the lines and with them the red light, but not the source system, which
        // has to be still there below.
        Report.Clear();
        Form.show();
        QCOMPARE(Form.ListBox1->count(), 0);
        QCOMPARE(Form.MaxSeverity(), Severity::Information);
        QCOMPARE(LitLamp(Form), 2);
        QCOMPARE(Form.LabelSourceSystem->text(), QString("Ahnenblatt"));
    }

    void closeButtonEndsModalReport() {
        TImportReport Report;
        TErrorReportForm Form(nullptr, Report);
        // Queued before exec(), which returns only when the dialog ends: the click is delivered
        // inside its event loop.
        QTimer::singleShot(0, Form.CloseButton, &QAbstractButton::click);
        Form.exec();
        QVERIFY(!Form.isVisible());
    }
};

QTEST_MAIN(ErrorReportFormTest)
#include "ErrorReportFormTest.moc"
