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
TIndividual* Dated(const std::string& Given, const char* SexText, const std::string& Surname, int Born,
                   const std::string& Place, int Died = 0) {
    TIndividual* p = Person(Given, SexText, Surname);
    TEvent* birth = AddEvent(p->Events, EventKind::Birth, static_cast<std::uint16_t>(Born), Place);
    birth->date.Dates[0].Day = 12;
    birth->date.Dates[0].Month = 3;
    if (Died) {
        TEvent* death = AddEvent(p->Events, EventKind::Death, static_cast<std::uint16_t>(Died), "Hamburg");
        death->date.DateType = DateKind::About;
    }
    return p;
}

// Three generations of ancestors and two of descendants, with a second marriage.
TIndividual* SampleTree() {
    TIndividual* start = Dated("Johann _Friedrich_", "M", "Berg", 1850, "Kiel", 1921);
    TIndividual* father = Dated("Heinrich", "M", "Berg", 1820, "Lübeck", 1880);
    TIndividual* mother = Dated("Anna Maria", "F", "Schröder", 1824, "Eutin", 1890);
    Family(father, mother, {start, Dated("Sophie", "F", "Berg", 1852, "Kiel")});
    Family(Dated("Peter", "M", "Berg", 1790, "Plön", 1850), Dated("Käthe", "F", "Wolf", 1795, "Husum"), {father});
    Family(Dated("Otto", "M", "Schröder", 1800, "Eutin"), Dated("Clara", "F", "Neumann", 1801, "Kiel"), {mother});
    TIndividual* son = Dated("Karl", "M", "Berg", 1876, "Kiel", 1950);
    Family(start, Dated("Elisabeth", "F", "Koch", 1853, "Rostock", 1880),
           {son, Dated("Margarethe", "F", "Berg", 1878, "Kiel")});
    Family(start, Dated("Louise", "F", "Meyer", 1860, "Bremen"), {Dated("Ernst", "M", "Berg", 1885, "Bremen")});
    Family(son, Dated("Frieda", "F", "Weber", 1880, "Hannover"),
           {Dated("Walter", "M", "Berg", 1905, "Kiel"), Dated("Ida", "F", "Berg", 1907, "Kiel")});
    return start;
}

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
        CurrentLayout.BackSpaceBTop = CurrentLayout.BackSpaceBBottom = 5;
        CurrentLayout.BackSpaceBLeft = CurrentLayout.BackSpaceBRight = 5;
    }
    void cleanup() { SetFamTree(nullptr); }

    void everyChartKindIsDrawn_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("zoom");
        for (int language : {LanguageGerman, LanguageEnglish})
            for (int mode = 0; mode < 4; ++mode)
                for (double zoom : {1.0, 2.0}) {
                    const QString name = QString("%1-kind%2-zoom%3").arg(language ? "en" : "de").arg(mode + 1).arg(zoom);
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
                const QRect r(QPoint(RoundPixels(box->x * f), RoundPixels(box->y * f)),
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
