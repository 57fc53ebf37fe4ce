/*
 * Measures person and marriage boxes and compares the sizes with sums of font metrics, then draws
 * boxes into small white images and checks single pixels or whole pictures. Before each test, init
 * sets German, an empty tree, the "Normal" layout and the person Hans, and the tests then change
 * CurrentLayout for their case. Box sizes and positions are in layout units, which Factor() turns
 * into pixels and the zoom scales further. A person box is drawn with the size stored in its
 * TIndiRep, so a test has to measure or set w and h before it draws.
 */
#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

#include "ChartTestSupport.h"
#include "charts/BoxDrawing.h"
#include "charts/SampleCouple.h"
#include "model/IndiRep.h"
#include "texts/LanguageTexts.h"

using namespace ChartTest;

namespace {
// Uses the same device as Measurer, since font metrics depend on the resolution; expected and
// measured widths would differ otherwise.
int Width(const QFont& Font, const QString& Text) {
    return QFontMetrics(Font, &Device()).horizontalAdvance(Text);
}
int LineHeight(const QFont& Font) {
    return QFontMetrics(Font, &Device()).height();
}

// The fill is needed because a new QImage has undefined contents, and the ink checks take every
// pixel that is not white for drawing.
QImage White(int W, int H) {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Whether any pixel inside the rectangle (edges excluded) is not white.
bool InkInside(const QImage& Image, const QRect& Rect) {
    // QRect's bottom and right are the last row and column inside it, so starting one later and
    // stopping before them leaves out a frame one pixel wide.
    for (int y = Rect.top() + 1; y < Rect.bottom(); ++y)
        for (int x = Rect.left() + 1; x < Rect.right(); ++x)
            if (Image.pixelColor(x, y) != Qt::white)
                return true;
    return false;
}

// Positions and sizes in Rep are multiplied by Factor() and Zoom: x = 1 at zoom 0.5 lands at 0.5 *
// Factor() pixels.
void Draw(QImage& Image, const TIndiRep& Rep, bool Selected, double Zoom) {
    QPainter painter(&Image);
    painter.setPen(Qt::black);
    DrawPersonBox(Rep, painter, Selected, Factor(), Factor(), Zoom);
}
} // namespace

// Measuring and drawing person and marriage boxes under the chart layout.
class BoxDrawingTest : public QObject {
    Q_OBJECT

    TIndividual* Hans = nullptr;
    // Built together with the test object, which QTEST_MAIN creates after the application object
    // that Qt's fonts need. One measurer serves all tests.
    TTextMeasurer Measurer{Device()};

private slots:
    void init() {
        SetLanguage(LanguageGerman);
        SetFamTree(std::make_unique<TFamTree>());
        LoadLayout(CurrentLayout, "Normal");
        // The underscores are marks that are not shown: the box reads "Hans Karl". With both
        // events Hans fills four lines, two for the names and one each for birth and death.
        Hans = Person("Hans _Karl_", "M", "Berg");
        AddEvent(Hans->Events, EventKind::Birth, 1901, "Kiel");
        AddEvent(Hans->Events, EventKind::Death, 1980, "Hamburg-Altona");
    }
    void cleanup() { SetFamTree(nullptr); }

    // Rounding halves away from zero, as std::round does, would give 3 for 2.5.
    void pixelsRoundHalvesToEven() {
        QCOMPARE(RoundPixels(2.5), 2);
        QCOMPARE(RoundPixels(3.5), 4);
        QCOMPARE(RoundPixels(-0.5), 0);
        QCOMPARE(RoundPixels(2.51), 3);
    }

    // The default font has 9 points: 4.5 becomes 4 and 9.9 becomes 9, where rounding would give
    // 10.
    void fontsFollowTheZoomCutTowardZero() {
        TChartFont font;
        SetDefaultFont(font);
        QCOMPARE(ScaledFont(font, 0.5).pointSize(), 4);
        QCOMPARE(ScaledFont(font, 2.0).pointSize(), 18);
        QCOMPARE(ScaledFont(font, 1.1).pointSize(), 9);
    }

    // Default layout: names on two lines, birth and death with symbol, date and place.
    void aPersonBoxIsAsWideAsItsWidestLine() {
        TIndiRep rep(Hans);
        const QFont f = CurrentLayout.Male.FirstnameFont.Font;
        const QString birth =
            "* " + QString::fromStdString(Hans->Events.GetFirstDateStr(EventKind::Birth)) + " Kiel";
        const QString death = QChar(0x2020) + QString(" ") +
                              QString::fromStdString(Hans->Events.GetFirstDateStr(EventKind::Death)) +
                              " Hamburg-Altona";
        const int widest =
            std::max({Width(f, "Hans Karl"), Width(f, "Berg"), Width(f, birth), Width(f, death)});
        const TBoxSize size = MeasurePersonBox(rep, Measurer, Factor(), Factor());
        // The 2 is the space of one unit at either side of the text; the height has the same at
        // top and bottom.
        QCOMPARE(size.W, widest / Factor() + 2);
        QCOMPARE(size.H, 4 * LineHeight(f) / Factor() + 2);
    }

    // An absent name, date or place still takes its line.
    void theBoxHeightDependsOnlyOnLayoutAndSex() {
        TIndiRep empty(Person("", "M", ""));
        TIndiRep full(Hans);
        QCOMPARE(MeasurePersonBox(empty, Measurer, Factor(), Factor()).H,
                 MeasurePersonBox(full, Measurer, Factor(), Factor()).H);
        // Style 1 takes one line and style 3 takes two, so with the two name lines the box has
        // five, even for the person without names or events.
        CurrentLayout.BirthStyle = 1;
        CurrentLayout.DeathStyle = 3;
        QCOMPARE(MeasurePersonBox(empty, Measurer, Factor(), Factor()).H,
                 5 * LineHeight(CurrentLayout.Male.BirthFont.Font) / Factor() + 2);
    }

    void aPersonWithoutRecordedSexHasTheFemaleStyle() {
        // Only the female style gets the wide left space, so the width tells which style was used.
        // The usual space is 1, which makes the male box 20 - 1 = 19 units narrower.
        CurrentLayout.Female.SpaceBLeft = 20;
        TIndiRep unknown(Person("Kim", "-"));
        TIndiRep woman(Person("Kim", "F"));
        TIndiRep man(Person("Kim", "M"));
        const double female = MeasurePersonBox(woman, Measurer, Factor(), Factor()).W;
        QCOMPARE(MeasurePersonBox(unknown, Measurer, Factor(), Factor()).W, female);
        QCOMPARE(MeasurePersonBox(man, Measurer, Factor(), Factor()).W, female - 19);
    }

    // Style 0 shows nothing, 1 the date, 2 date and place on one line, 3 the place on a line of
    // its own. The symbol column is an index into BirthSymbols; entry 2 is measured in its own
    // font, so its width comes in two parts.
    void eventTexts_data() {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("inFont");   // measured in the event font
        QTest::addColumn<QString>("inSymbol"); // measured in the symbol font
        QTest::addColumn<int>("lines");
        QTest::newRow("no text") << 1 << "1.1.1900"
                                 << "Kiel" << 0 << ""
                                 << "" << 0;
        QTest::newRow("date") << 1 << "1.1.1900"
                              << "Kiel" << 1 << "* 1.1.1900"
                              << "" << 1;
        QTest::newRow("one line") << 1 << "1.1.1900"
                                  << "Kiel" << 2 << "* 1.1.1900 Kiel"
                                  << "" << 1;
        // The width of two lines is that of the wider one, here the place.
        QTest::newRow("two lines") << 0 << "1.1.1900"
                                   << "Kiel-Holtenau" << 3 << "Kiel-Holtenau"
                                   << "" << 2;
        // With neither date nor place the symbol is dropped as well, but its line keeps its
        // height.
        QTest::newRow("symbol, nothing else") << 1 << ""
                                              << "" << 2 << ""
                                              << "" << 1;
        QTest::newRow("symbol font, nothing else") << 2 << ""
                                                   << "" << 2 << ""
                                                   << "" << 1;
        // A place alone is enough to keep the symbol and the blank after it, although style 1 does
        // not show the place.
        QTest::newRow("symbol font, place only, date style") << 2 << ""
                                                             << "Kiel" << 1 << " "
                                                             << "\u2736" << 1;
        QTest::newRow("symbol font, one line") << 2 << "1.1.1900"
                                               << "Kiel" << 2 << " 1.1.1900 Kiel"
                                               << "\u2736" << 1;
        // A style outside 0 to 3 counts as no text.
        QTest::newRow("style outside") << 1 << "1.1.1900"
                                       << "Kiel" << 7 << ""
                                       << "" << 0;
    }
    void eventTexts() {
        QFETCH(int, symbol);
        QFETCH(QString, date);
        QFETCH(QString, place);
        QFETCH(int, style);
        QFETCH(QString, inFont);
        QFETCH(QString, inSymbol);
        QFETCH(int, lines);
        TChartFont font;
        SetDefaultFont(font);
        QFont symbolFont = font.Font;
        // Only the family changes, so the symbol is measured at the size of the event font.
        symbolFont.setFamily(SymbolFontFamily(BirthSymbols[2]));
        const TPixelSize size = MeasureEventText(Measurer, font, BirthSymbols[symbol], date.toStdString(),
                                                 place.toStdString(), style);
        QCOMPARE(size.W, Width(font.Font, inFont) + (inSymbol.isEmpty() ? 0 : Width(symbolFont, inSymbol)));
        // Lines have the height of the event font even when the symbol comes from another one.
        QCOMPARE(size.H, lines * LineHeight(font.Font));
    }

    // The surname and its comma, then the given names one blank's width after the surname alone.
    void nameStyleOnePutsTheSurnameFirst() {
        CurrentLayout.NameStyle = 1;
        // Without events the box holds the name line alone, so the expected picture needs no other
        // text.
        CurrentLayout.BirthStyle = CurrentLayout.DeathStyle = 0;
        TIndiRep rep(Hans);
        rep.x = 2;
        rep.y = 2;
        const TBoxSize size = MeasurePersonBox(rep, Measurer, Factor(), Factor());
        rep.w = size.W;
        rep.h = size.H;
        QImage drawn = White(200, 60);
        Draw(drawn, rep, false, 1.0);

        QImage expected = White(200, 60);
        {
            // The block ends the painter before the images are compared. The frame comes first, as
            // the names are drawn over it.
            QPainter p(&expected);
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            DrawFrame(p, FrameKind::Colour, CurrentLayout.Male.BackgroundPicture, rep.x, rep.y, rep.w, rep.h,
                      Factor(), Factor());
            const QFont f = CurrentLayout.Male.FirstnameFont.Font;
            // The centred width counts surname, blank and given names but not the comma. The comma
            // is drawn into the gap after the surname and moves nothing.
            const double t = Width(f, "Hans Karl") + Width(f, "Berg") + Width(f, " ");
            const double cx = (rep.x + 1 + (rep.w - 2) * 0.5) * Factor();
            // drawText takes the baseline, so the ascent is added to the top of the text, which
            // lies at y = 2 plus one unit of space.
            const int top = RoundPixels(3 * Factor()) + QFontMetrics(f, &expected).ascent();
            p.setFont(f);
            p.drawText(QPoint(RoundPixels(cx - t * 0.5), top), "Berg,");
            p.drawText(QPoint(RoundPixels(cx - t * 0.5 + Width(f, "Berg") + Width(f, " ")), top),
                       "Hans Karl");
        }
        QCOMPARE(drawn, expected);
    }

    // 8 pixels high is the least box that gets its texts.
    void aBoxBelowEightPixelsGetsItsFrameOnly_data() {
        QTest::addColumn<double>("pixels");
        QTest::addColumn<bool>("texts");
        QTest::newRow("7.9") << 7.9 << false;
        QTest::newRow("8") << 8.0 << true;
    }
    void aBoxBelowEightPixelsGetsItsFrameOnly() {
        QFETCH(double, pixels);
        QFETCH(bool, texts);
        CurrentLayout.NameStyle = 0;
        CurrentLayout.BirthStyle = CurrentLayout.DeathStyle = 0;
        // Without the space at the top the name starts high enough to leave ink inside a box of
        // only 8 pixels.
        CurrentLayout.Male.SpaceBTop = 0;
        TIndiRep rep(Hans);
        rep.x = 1;
        rep.y = 1;
        rep.w = 40;
        rep.h = pixels / Factor() / 0.5;
        // The divisions above can leave the product a hair below the wanted pixels, which would
        // turn the case of exactly 8 into one without texts. The loop raises the height by the
        // smallest possible steps until it is reached.
        while (rep.h * 0.5 * Factor() < pixels)
            rep.h = std::nextafter(rep.h, 100.0);
        QImage image = White(200, 60);
        Draw(image, rep, false, 0.5);
        // Both corners belong to a QRect, hence the -1. At zoom 0.5 the box from 1 to 41 runs from
        // 0.5 to 20.5 units.
        const QRect frame(QPoint(RoundPixels(0.5 * Factor()), RoundPixels(0.5 * Factor())),
                          QPoint(RoundPixels(20.5 * Factor()) - 1, RoundPixels(0.5 * Factor() + pixels) - 1));
        QCOMPARE(image.pixelColor(frame.topLeft()), QColor(Qt::black));
        QCOMPARE(InkInside(image, frame), texts);
    }

    void aSelectedBoxIsASilverRectangle() {
        QString error;
        QVERIFY(CurrentLayout.Male.BackgroundPicture.LoadFromData(
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<rect width='10' height='10' fill='blue'/></svg>",
            error));
        CurrentLayout.Male.BackgroundKind = FrameKind::Picture;
        // A name style that draws no name, together with the event styles 0, keeps text off the
        // pixel probed in the middle.
        CurrentLayout.NameStyle = 9;
        CurrentLayout.BirthStyle = CurrentLayout.DeathStyle = 0;
        TIndiRep rep(Hans);
        rep.x = rep.y = 1;
        rep.w = rep.h = 10;
        QImage picture = White(80, 80), selected = White(80, 80);
        Draw(picture, rep, false, 1.0);
        Draw(selected, rep, true, 1.0);
        const QPoint inside(RoundPixels(5 * Factor()), RoundPixels(5 * Factor()));
        QCOMPARE(picture.pixelColor(inside), QColor(Qt::blue));
        // Selection covers the picture as well as a plain colour, while the black edge stays.
        QCOMPARE(selected.pixelColor(inside), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(selected.pixelColor(RoundPixels(Factor()), RoundPixels(5 * Factor())), QColor(Qt::black));
        CurrentLayout.Male.BackgroundPicture.LoadFromData("", error); // refused: the picture stays
        CurrentLayout.Male.BackgroundKind = FrameKind::Colour;
    }

    void aFrameOfAnotherKindDrawsOnlyTheTexts() {
        CurrentLayout.Male.BackgroundKind = 2;
        TIndiRep rep(Hans);
        rep.x = rep.y = 1;
        const TBoxSize size = MeasurePersonBox(rep, Measurer, Factor(), Factor());
        rep.w = size.W;
        rep.h = size.H;
        QImage image = White(200, 100);
        Draw(image, rep, false, 1.0);
        // The probed pixel is halfway down the left edge, where a frame would be black.
        QCOMPARE(image.pixelColor(RoundPixels(Factor()), RoundPixels(Factor() * (1 + size.H / 2))),
                 QColor(Qt::white));
        QVERIFY(InkInside(image, QRect(0, 0, 200, 100)));
    }

    // Without text the width is twice SpaceI, here 6, and MarriageWidth is ignored unless the
    // width is fixed. A fixed width holds even when it is smaller than that, down to 0. The height
    // follows from the style alone, so a box 0 wide still has its line.
    void marriageBoxes_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("fixedWidth");
        QTest::addColumn<double>("w");
        QTest::addColumn<int>("lines");
        QTest::newRow("no text") << 0 << false << 10 << 6.0 << 0;
        QTest::newRow("fixed 0 mm") << 2 << true << 0 << 0.0 << 1;
        QTest::newRow("fixed below 2 SpaceI") << 0 << true << 4 << 4.0 << 0;
    }
    void marriageBoxes() {
        QFETCH(int, style);
        QFETCH(bool, fixed);
        QFETCH(int, fixedWidth);
        QFETCH(double, w);
        QFETCH(int, lines);
        CurrentLayout.MarriageStyle = style;
        CurrentLayout.MarriageFixedWidth = fixed;
        CurrentLayout.MarriageWidth = fixedWidth;
        const TBoxSize size = MeasureMarriageBox(*SampleCouple().PreviewFamily, Measurer, Factor(), Factor());
        QCOMPARE(size.W, w);
        // Unlike a person box, a marriage box adds no space above or below its lines.
        QCOMPARE(size.H, lines * LineHeight(CurrentLayout.MarriageFont.Font) / Factor());
    }

    // The marriage box is placed and sized by the zoom like the person boxes.
    void aMarriageBoxFollowsTheZoom() {
        const TFamily& family = *SampleCouple().PreviewFamily;
        const TBoxSize size = MeasureMarriageBox(family, Measurer, Factor(), Factor());
        QImage image = White(600, 200);
        {
            QPainter p(&image);
            p.setPen(Qt::black);
            DrawMarriageBox(family, p, 10, 5, Factor(), Factor(), 2.0);
        }
        const int left = RoundPixels(20 * Factor()), top = RoundPixels(10 * Factor());
        // The right edge is rounded once from the sum of position and width; rounding both apart
        // could be a pixel off. The -1 gives the last column that belongs to the box.
        const int right = RoundPixels(20 * Factor() + 2 * size.W * Factor()) - 1;
        QCOMPARE(image.pixelColor(left, top), QColor(Qt::black));
        QCOMPARE(image.pixelColor(right, top), QColor(Qt::black));
        // The white neighbours pin both edges to the exact pixel, so a box that is too wide or
        // shifted fails as well.
        QCOMPARE(image.pixelColor(left - 1, top), QColor(Qt::white));
        QCOMPARE(image.pixelColor(right + 1, top), QColor(Qt::white));
        QVERIFY(InkInside(image, QRect(QPoint(left, top), QPoint(right, image.height() - 1))));
    }

    void theRowHeightIsMeasuredOnTheSampleCouple() {
        const QFont f = CurrentLayout.Male.FirstnameFont.Font;
        const double person = 4 * LineHeight(f) / Factor() + 2;
        const double marriage = LineHeight(CurrentLayout.MarriageFont.Font) / Factor();
        // The row is the person box less 1, plus the marriage box, plus 3: with heights of 20 and
        // 4 it would be 26.
        QCOMPARE(GenerationHeight(Measurer, Factor(), Factor()), person - 1 + marriage + 3);
    }
};

// The moc file has to be included here, because the class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(BoxDrawingTest)
#include "BoxDrawingTest.moc"
