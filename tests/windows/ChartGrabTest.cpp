/*
 * Renders charts of a sample family into pictures in memory and checks their pixels against the
 * positions the boxes report. init supplies an empty tree and the default layout, Built makes the
 * chart from SampleTree, and Rendered paints it; both tests then save the picture. Language,
 * layout and tree are global, so they are set before the chart is built.
 */
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "ChartTestSupport.h"
#include "charts/BoxDrawing.h"
#include "model/IndiRep.h"
#include "texts/LanguageTexts.h"

using namespace ChartTest;

namespace {
// The size follows the zoomed chart, with one more pixel each way so that a line on the far edge
// still falls inside. The clip limits are in chart units without zoom and span the whole chart, so
// that no box is left out.
QImage Rendered(TAncDescTree& Chart, double Zoom) {
    const double f = Factor();
    QImage image(RoundPixels(Chart.totalwidth * Zoom * f) + 1, RoundPixels(Chart.totalheight * Zoom * f) + 1,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    Chart.clipleft = Chart.cliptop = 0;
    Chart.clipright = Chart.totalwidth;
    Chart.clipbottom = Chart.totalheight;
    QPainter painter(&image);
    painter.setPen(Qt::black);
    Chart.Render(painter, Zoom);
    return image;
}

// Leaves out two pixels on each side so that the frame does not count as ink: for a rectangle from
// 10 to 29 it looks at 12 to 27. Anything not white counts, which suits only a white background.
bool HasInk(const QImage& Image, const QRect& Rect) {
    for (int y = Rect.top() + 2; y < Rect.bottom() - 1; ++y)
        for (int x = Rect.left() + 2; x < Rect.right() - 1; ++x)
            if (Image.pixelColor(x, y) != Qt::white)
                return true;
    return false;
}
} // namespace

// Every box chart drawn with the default layout at zoom 1 and 2 in both
// languages; the pictures stay in the temporary folder (or in TIRU_GRAB_DIR)
// to be looked at.
class ChartGrabTest : public QObject {
    Q_OBJECT

    QTemporaryDir Pictures;

private slots:
    void init() {
        SetFamTree(std::make_unique<TFamTree>());
        LoadLayout(CurrentLayout, "Normal");
        // The defaults have no outer margin; these keep the boxes off the edge of the picture.
        CurrentLayout.BackSpaceBTop = CurrentLayout.BackSpaceBBottom = 5;
        CurrentLayout.BackSpaceBLeft = CurrentLayout.BackSpaceBRight = 5;
    }
    // The chart is local to its test and gone by now, so its boxes leave before the persons do.
    void cleanup() { SetFamTree(nullptr); }

    void everyChartKindIsDrawn_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("zoom");
        for (int language : {LanguageGerman, LanguageEnglish})
            for (int mode = 0; mode < 4; ++mode)
                for (double zoom : {1.0, 2.0}) {
                    // Modes count from 0 and names from 1: German, mode 0, zoom 1 gives
                    // "de-kind1-zoom1", which is also part of the file name.
                    const QString name =
                        QString("%1-kind%2-zoom%3").arg(language ? "en" : "de").arg(mode + 1).arg(zoom);
                    QTest::newRow(qPrintable(name)) << language << mode << zoom;
                }
    }
    void everyChartKindIsDrawn() {
        QFETCH(int, language);
        QFETCH(int, mode);
        QFETCH(double, zoom);
        SetLanguage(static_cast<TLanguageId>(language));
        auto chart = Built(SampleTree(), static_cast<std::uint8_t>(mode));
        const QImage image = Rendered(*chart, zoom);
        const double f = Factor() * zoom;
        for (int g = chart->mingen; g <= chart->maxgen; ++g)
            for (const auto& box : chart->Row(g)) {
                // QRect includes its last pixel, hence the - 1: a box from pixel 10 up to 50 ends
                // at 49. The far edge is rounded from its own position, not from a rounded width,
                // so that rounding errors do not add up.
                const QRect r(
                    QPoint(RoundPixels(box->x * f), RoundPixels(box->y * f)),
                    QPoint(RoundPixels((box->x + box->w) * f) - 1, RoundPixels((box->y + box->h) * f) - 1));
                QVERIFY(image.rect().contains(r));
                QCOMPARE(image.pixelColor(r.topLeft()), QColor(Qt::black));
                QVERIFY2(HasInk(image, r), box->indi->GivenNames.c_str());
            }
        const QString dir = qEnvironmentVariable("TIRU_GRAB_DIR", Pictures.path());
        QVERIFY(image.save(QDir(dir).filePath(QString("chart-%1.png").arg(QTest::currentDataTag()))));
        QVERIFY(QString::fromStdString(chart->Caption()).endsWith("Berg, Johann Friedrich"));
    }

    // The star and the crosses in their own font, names on one line, dates and places on two.
    void symbolFontsAndOtherStylesAreDrawn() {
        SetLanguage(LanguageEnglish);
        // Changing the global layout is harmless to other tests, as init loads the defaults again.
        CurrentLayout.NameStyle = 1;
        CurrentLayout.BirthSymbol = 2;
        CurrentLayout.DeathSymbol = 3;
        CurrentLayout.BirthStyle = 3;
        auto chart = Built(SampleTree(), 0);
        const QImage image = Rendered(*chart, 2.0);
        const QString dir = qEnvironmentVariable("TIRU_GRAB_DIR", Pictures.path());
        QVERIFY(image.save(QDir(dir).filePath("chart-symbols.png")));
        QCOMPARE(chart->BoxCount(), 7);
    }
};

QTEST_MAIN(ChartGrabTest)
#include "ChartGrabTest.moc"
