/*
 * Tests the coloured page control and its sheets: the colour as a Qt property, the painted surface
 * and the translated tab caption. Sheets are created without a parent and handed over by addTab,
 * after which the page control owns them.
 */
#include <QApplication>
#include <QtTest>

#include "controls/ColorComCtls.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

namespace {
const QColor Face(175, 182, 209);

QColor PixelAt(QWidget& W, QPoint At) {
    return QColor(W.grab().toImage().pixel(At));
}
} // namespace

class ColorComCtlsTest : public QObject {
    Q_OBJECT

private slots:
    void theColourIsAPropertyAndStartsAsTheWindowColour() {
        TVelkColorPageControl pages;
        auto* sheet = new TVelkColorTabSheet;
        pages.addTab(sheet, "x");
        const QColor window = QApplication::palette().color(QPalette::Base);
        // setProperty returns true only for a declared property that takes the value, so this also
        // shows that color is not merely a dynamic one.
        for (QObject* control : {static_cast<QObject*>(&pages), static_cast<QObject*>(sheet)}) {
            QCOMPARE(control->property("color").value<QColor>(), window);
            QVERIFY(control->setProperty("color", Face));
            QCOMPARE(control->property("color").value<QColor>(), Face);
        }
        QCOMPARE(sheet->Color(), Face);
        QCOMPARE(pages.Color(), Face);
    }

    void aSheetIsPaintedInItsColour() {
        TVelkColorPageControl pages;
        auto* sheet = new TVelkColorTabSheet;
        pages.addTab(sheet, "x");
        pages.resize(200, 120);
        // Showing lays out the pages and gives the sheet its real size; its middle is then clear
        // of any border.
        pages.show();
        sheet->SetColor(Face);
        QCOMPARE(PixelAt(*sheet, {sheet->width() / 2, sheet->height() / 2}), Face);
        sheet->SetColor(Qt::yellow);
        QCOMPARE(PixelAt(*sheet, {sheet->width() / 2, sheet->height() / 2}), QColor(Qt::yellow));
    }

    void aSheetsCaptionIsTheTextOfItsNumber() {
        SetLanguage(LanguageEnglish);
        QWidget window;
        auto* pages = new TVelkColorPageControl(&window);
        auto* sheet = new TVelkColorTabSheet;
        // The tag is the number of the text. The tab starts with an empty caption, so what it
        // shows can only come from TranslateForm, which has to run again after each change of
        // language.
        SetTag(sheet, 5040);
        pages->addTab(sheet, QString());
        TranslateForm(&window);
        QCOMPARE(pages->tabText(0), QString("Data"));
        SetLanguage(LanguageGerman);
        TranslateForm(&window);
        QCOMPARE(pages->tabText(0), QString("Daten"));
        SetLanguage(LanguageEnglish);
    }
};

QTEST_MAIN(ColorComCtlsTest)
#include "ColorComCtlsTest.moc"
