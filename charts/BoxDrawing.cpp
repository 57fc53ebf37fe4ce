/*
 * Measures and draws the person and marriage boxes with their names and event texts. The measuring
 * functions work at zoom 1 and give mm, while the drawing ones prepare the same texts again with
 * zoomed fonts and turn mm into pixels. Both sides branch on the same name and event styles, so a
 * change to the lines of one must be made in the other, or the texts no longer fit their frame.
 * While a box is drawn, one pixel position moves down from the names through the events.
 */
#include "charts/BoxDrawing.h"

#include <QPainter>
#include <algorithm>

#include "charts/SampleCouple.h"
#include "model/Family.h"
#include "model/IndiRep.h"
#include "model/Individual.h"

namespace {
QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

// Texts are placed by their top-left corner, in their font's colour; the pen is
// left as it was.
void DrawTextAt(QPainter& Canvas, const QFont& Font, const QColor& Colour, int X, int Y,
                const QString& Text) {
    if (Text.isEmpty())
        return;
    const QPen pen = Canvas.pen();
    Canvas.setFont(Font);
    Canvas.setPen(Colour);
    // The painter places text by its baseline, so the ascent is added to turn the top edge Y into
    // one. The metrics are taken for the canvas's device, whose resolution decides the ascent in
    // pixels.
    Canvas.drawText(QPoint(X, Y + QFontMetrics(Font, Canvas.device()).ascent()), Text);
    Canvas.setPen(pen);
}

// An event text made ready for measuring or drawing: the one-line form, and the
// symbol either inside the texts or apart in a font of its own.
struct TEventText {
    QString Date, Place, OneLine;
    QString Symbol;   // drawn apart, before the date; empty when none
    QFont SymbolFont; // the event font in the symbol's family
};

// With symbol "*", date "1900" and place "Rome", a symbol without a family of its own gives Date
// "* 1900" and OneLine "* 1900 Rome". With a family, Symbol is "*" and the texts become " 1900"
// and " 1900 Rome", the blank keeping them off the symbol. Place never carries the symbol, and an
// event with neither date nor place gets none.
TEventText PrepareEventText(const TChartFont& Font, const TSymbol& Symbol, const std::string& Date,
                            const std::string& Place, double Zoom) {
    TEventText t{Q(Date), Q(Place), {}, {}, {}};
    if (!Date.empty() && !Place.empty())
        t.OneLine = t.Date + ' ' + t.Place;
    else
        t.OneLine = Date.empty() ? t.Place : t.Date;
    const QString symbol = SymbolText(Symbol);
    if (symbol.isEmpty())
        return t;
    if (SymbolFontFamily(Symbol).isEmpty()) {
        if (!t.OneLine.isEmpty())
            t.OneLine = symbol + ' ' + t.OneLine;
        if (!t.Date.isEmpty())
            t.Date = symbol + ' ' + t.Date;
    } else if (!t.OneLine.isEmpty()) {
        t.Symbol = symbol;
        t.SymbolFont = ScaledFont(Font, Zoom);
        t.SymbolFont.setFamily(SymbolFontFamily(Symbol));
        t.Date = ' ' + t.Date;
        t.OneLine = ' ' + t.OneLine;
    }
    return t;
}

struct TPersonTexts {
    QString Given, Surname;
    std::string BirthDate, BirthPlace, DeathDate, DeathPlace;
};

// Used for both measuring and drawing, so that the two see the same strings. Only the first birth
// and the first death count.
TPersonTexts PersonTexts(const TIndividual& P) {
    return {Q(RemoveUnderscores(P.GivenNames)),         Q(P.Surname),
            P.Events.GetFirstDateStr(EventKind::Birth), P.Events.GetFirstLocation(EventKind::Birth),
            P.Events.GetFirstDateStr(EventKind::Death), P.Events.GetFirstLocation(EventKind::Death)};
}

// Everyone whose sex is not male, and a box without a person, takes the female style. The result
// refers into CurrentLayout and is not a copy.
const TPersonBoxStyle& StyleOf(const TIndiRep& Rep) {
    return Rep.indi && Rep.indi->Sex == Sex::Male ? CurrentLayout.Male : CurrentLayout.Female; // sex text "M"
}

// The name lines of a box: their width and height in pixels.
struct TNameMeasure {
    int FW, FH, LW, LH, SpW;
    int MaxH() const { return std::max(FH, LH); }
};

TNameMeasure MeasureNames(const QFont& First, const QFont& Last, TTextMeasurer& M, const TPersonTexts& T) {
    // The blank between the names is measured in the surname's font, whichever name comes first.
    return {M.Width(First, T.Given), M.LineHeight(First), M.Width(Last, T.Surname), M.LineHeight(Last),
            M.Width(Last, QStringLiteral(" "))};
}
} // namespace

QFont ScaledFont(const TChartFont& Font, double Zoom) {
    QFont f = Font.Font;
    // 10 points at zoom 0.75 give 7. 9 points at zoom 0.1 would give 0 and are raised to 1, as is
    // a font sized in pixels, whose pointSize is -1.
    f.setPointSize(std::max(1, static_cast<int>(Font.Font.pointSize() * Zoom)));
    return f;
}

// X, Y, W and H must already include the zoom. The outline and filling come from the pen and brush
// the caller has set; a Kind other than the two below draws nothing.
void DrawFrame(QPainter& Canvas, std::uint8_t Kind, const TMyMetafile& Picture, double X, double Y, double W,
               double H, double XFactor, double YFactor) {
    const int left = RoundPixels(X * XFactor), top = RoundPixels(Y * YFactor);
    // The far edges are rounded as positions, not as sizes, so boxes that touch in mm also touch
    // in pixels. A left edge at 10.3 pixels and a width of 5.4 give 10 and 16, where rounding the
    // width by itself would end at 15.
    const int right = RoundPixels(X * XFactor + W * XFactor), bottom = RoundPixels(Y * YFactor + H * YFactor);
    if (Kind == FrameKind::Colour) {
        // As a Windows rectangle: filled and outlined up to, not including, its right and bottom
        // edge; a painter's outline reaches one pixel beyond the rectangle's size.
        Canvas.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    } else if (Kind == FrameKind::Picture) {
        Picture.Draw(Canvas, QRectF(left, top, right - left, bottom - top));
    }
}

// Style 1 is the date alone, 2 date and place on one line, 3 the place below the date; other
// values take no room. The height counts lines even when their texts are empty, so it depends on
// the font and style only.
TPixelSize MeasureEventText(TTextMeasurer& M, const TChartFont& Font, const TSymbol& Symbol,
                            const std::string& Date, const std::string& Place, int Style) {
    if (Style < 1 || Style > 3)
        return {};
    const TEventText t = PrepareEventText(Font, Symbol, Date, Place, 1.0);
    const int symbolWidth = t.Symbol.isEmpty() ? 0 : M.Width(t.SymbolFont, t.Symbol);
    const QFont& font = Font.Font;
    switch (Style) {
    case 1:
        return {symbolWidth + M.Width(font, t.Date), M.LineHeight(font)};
    case 2:
        return {symbolWidth + M.Width(font, t.OneLine), M.LineHeight(font)};
    case 3:
        return {std::max(symbolWidth + M.Width(font, t.Date), M.Width(font, t.Place)),
                2 * M.LineHeight(font)};
    default:
        return {};
    }
}

void DrawEventText(QPainter& Canvas, const TChartFont& Font, const TSymbol& Symbol, const std::string& Date,
                   const std::string& Place, int Style, int& Y, int CenterX, double Zoom) {
    if (Style < 1 || Style > 3)
        return;
    TTextMeasurer m(*Canvas.device());
    const TEventText t = PrepareEventText(Font, Symbol, Date, Place, Zoom);
    // Symbol and text are centred as one piece. With CenterX 100, a symbol 10 wide and a text 40
    // wide, the text runs from 85 to 125 and the symbol from 75 to 85, together centred on 100.
    const int symbolHalf = t.Symbol.isEmpty() ? 0 : m.Width(t.SymbolFont, t.Symbol) / 2;
    const QFont font = ScaledFont(Font, Zoom);
    const int lineHeight = m.LineHeight(font);
    const QString& first = Style == 2 ? t.OneLine : t.Date;
    const int tw = m.Width(font, first);
    // Y has moved on by the time the symbol is drawn, so its line is remembered here.
    const int firstLine = Y;
    DrawTextAt(Canvas, font, Font.Color, CenterX + symbolHalf - tw / 2, Y, first);
    Y += lineHeight;
    // The place line is centred by its own width, since the symbol belongs to the date line.
    if (Style == 3) {
        DrawTextAt(Canvas, font, Font.Color, CenterX - m.Width(font, t.Place) / 2, Y, t.Place);
        Y += lineHeight;
    }
    if (symbolHalf > 0)
        DrawTextAt(Canvas, t.SymbolFont, Font.Color, CenterX - symbolHalf - tw / 2, firstLine, t.Symbol);
    Canvas.setFont(font);
}

// The width is that of the widest line, the height the sum of the lines. Both are found in pixels
// at zoom 1, turned into mm, and only then given the margins, which are in mm already: 120 pixels
// at 4 per mm with margins of 2 on each side make 34 mm. Without a person the texts are empty but
// their lines still count.
TBoxSize MeasurePersonBox(const TIndiRep& Rep, TTextMeasurer& Measurer, double XFactor, double YFactor) {
    const TPersonBoxStyle& s = StyleOf(Rep);
    const TPersonTexts texts = Rep.indi ? PersonTexts(*Rep.indi) : TPersonTexts{};
    const TNameMeasure n = MeasureNames(s.FirstnameFont.Font, s.LastNameFont.Font, Measurer, texts);
    int w = 0, h = 0;
    // Styles 0 and 1 put both names side by side, 2 and 3 one below the other; any other value
    // leaves the names out, here as in DrawPersonBox.
    switch (CurrentLayout.NameStyle) {
    case 0:
    case 1:
        w = n.FW + n.LW + n.SpW;
        h = n.MaxH();
        break;
    case 2:
    case 3:
        w = std::max(n.FW, n.LW);
        h = n.FH + n.LH;
        break;
    default:
        break;
    }
    const TPixelSize birth =
        MeasureEventText(Measurer, s.BirthFont, SymbolAt(BirthSymbols, CurrentLayout.BirthSymbol),
                         texts.BirthDate, texts.BirthPlace, CurrentLayout.BirthStyle);
    w = std::max(w, birth.W);
    h += birth.H;
    const TPixelSize death =
        MeasureEventText(Measurer, s.DeathFont, SymbolAt(DeathSymbols, CurrentLayout.DeathSymbol),
                         texts.DeathDate, texts.DeathPlace, CurrentLayout.DeathStyle);
    w = std::max(w, death.W);
    h += death.H;
    return {w / XFactor + s.SpaceBLeft + s.SpaceBRight, h / YFactor + s.SpaceBTop + s.SpaceBBottom};
}

void DrawPersonBox(const TIndiRep& Rep, QPainter& Canvas, bool Selected, double XFactor, double YFactor,
                   double Zoom) {
    const TPersonBoxStyle& s = StyleOf(Rep);
    Canvas.setBrush(s.BackgroundColor);
    // A selected box is always a plain grey rectangle, even where the layout asks for a picture.
    if (Selected) {
        Canvas.setBrush(QColor(0xC0, 0xC0, 0xC0));
        DrawFrame(Canvas, FrameKind::Colour, s.BackgroundPicture, Rep.x * Zoom, Rep.y * Zoom, Rep.w * Zoom,
                  Rep.h * Zoom, XFactor, YFactor);
    } else {
        DrawFrame(Canvas, s.BackgroundKind, s.BackgroundPicture, Rep.x * Zoom, Rep.y * Zoom, Rep.w * Zoom,
                  Rep.h * Zoom, XFactor, YFactor);
    }
    // A box less than 8 pixels high shows its frame only. At 20 mm and 4 pixels per mm, zoom 0.09
    // gives 7.2 pixels and so no texts.
    if (Rep.h * Zoom * YFactor < 8)
        return;
    int y = RoundPixels((Rep.y + s.SpaceBTop) * Zoom * YFactor);
    // The middle of the room between the margins, not of the box: with x 0, width 34, left margin
    // 4 and right margin 2 it lies at 4 + 28 * 0.5 = 18 mm.
    const double cx = (Rep.x + s.SpaceBLeft + (Rep.w - s.SpaceBLeft - s.SpaceBRight) * 0.5) * Zoom * XFactor;
    Canvas.setPen(Qt::black);
    Canvas.setBrush(Qt::NoBrush);

    const TPersonTexts texts = Rep.indi ? PersonTexts(*Rep.indi) : TPersonTexts{};
    const QFont first = ScaledFont(s.FirstnameFont, Zoom), last = ScaledFont(s.LastNameFont, Zoom);
    TTextMeasurer measurer(*Canvas.device());
    // Measured again with the zoomed fonts. Their point sizes are cut to whole numbers, so
    // multiplying the widths at zoom 1 by the zoom would put the names off centre.
    const TNameMeasure n = MeasureNames(first, last, measurer, texts);
    const double t = n.FW + n.LW + n.SpW;
    const QColor& fc = s.FirstnameFont.Color;
    const QColor& lc = s.LastNameFont.Color;
    switch (CurrentLayout.NameStyle) {
    case 0:
        // Names on one line share their bottom edge: with line heights of 12 and 16 pixels, the
        // smaller one starts 4 pixels lower.
        DrawTextAt(Canvas, first, fc, RoundPixels(cx - t * 0.5), y + n.MaxH() - n.FH, texts.Given);
        DrawTextAt(Canvas, last, lc, RoundPixels(cx - t * 0.5 + n.FW + n.SpW), y + n.MaxH() - n.LH,
                   texts.Surname);
        y += n.MaxH();
        break;
    case 1:
        // The comma takes part of the blank's room: it is not counted in the width.
        DrawTextAt(Canvas, last, lc, RoundPixels(cx - t * 0.5), y + n.MaxH() - n.LH, texts.Surname + ',');
        DrawTextAt(Canvas, first, fc, RoundPixels(cx - t * 0.5 + n.LW + n.SpW), y + n.MaxH() - n.FH,
                   texts.Given);
        y += n.MaxH();
        break;
    case 2:
        DrawTextAt(Canvas, last, lc, RoundPixels(cx - n.LW * 0.5), y, texts.Surname);
        y += n.LH;
        DrawTextAt(Canvas, first, fc, RoundPixels(cx - n.FW * 0.5), y, texts.Given);
        y += n.FH;
        break;
    case 3:
        DrawTextAt(Canvas, first, fc, RoundPixels(cx - n.FW * 0.5), y, texts.Given);
        y += n.FH;
        DrawTextAt(Canvas, last, lc, RoundPixels(cx - n.LW * 0.5), y, texts.Surname);
        y += n.LH;
        break;
    default:
        break;
    }
    // Moves y below the birth lines, so the death lines follow directly. A style that draws
    // nothing leaves y where it was.
    DrawEventText(Canvas, s.BirthFont, SymbolAt(BirthSymbols, CurrentLayout.BirthSymbol), texts.BirthDate,
                  texts.BirthPlace, CurrentLayout.BirthStyle, y, RoundPixels(cx), Zoom);
    DrawEventText(Canvas, s.DeathFont, SymbolAt(DeathSymbols, CurrentLayout.DeathSymbol), texts.DeathDate,
                  texts.DeathPlace, CurrentLayout.DeathStyle, y, RoundPixels(cx), Zoom);
}

TBoxSize MeasureMarriageBox(const TFamily& Family, TTextMeasurer& Measurer, double XFactor, double YFactor) {
    const TChartLayout& l = CurrentLayout;
    const TPixelSize text =
        MeasureEventText(Measurer, l.MarriageFont, SymbolAt(MarriageSymbols, l.MarriageSymbol),
                         Family.events.GetFirstDateStr(EventKind::Marriage),
                         Family.events.GetFirstLocation(EventKind::Marriage), l.MarriageStyle);
    TBoxSize size{text.W / XFactor + l.MarriageSpaceBLeft + l.MarriageSpaceBRight,
                  text.H / YFactor + l.MarriageSpaceBTop + l.MarriageSpaceBBottom};
    // The minimum is applied before the fixed width, which overrides it in both directions. With
    // SpaceI 5, a box of 8 mm becomes 10, but a fixed MarriageWidth of 6 gives 6.
    if (size.W < 2 * l.SpaceI)
        size.W = 2 * l.SpaceI;
    if (l.MarriageFixedWidth)
        size.W = l.MarriageWidth;
    return size;
}

void DrawMarriageBox(const TFamily& Family, QPainter& Canvas, double X, double Y, double XFactor,
                     double YFactor, double Zoom) {
    const TChartLayout& l = CurrentLayout;
    TTextMeasurer measurer(*Canvas.device());
    // Measured at zoom 1 and multiplied by the zoom afterwards, so the frame grows evenly with the
    // chart and does not follow the steps of the cut font sizes.
    const TBoxSize size = MeasureMarriageBox(Family, measurer, XFactor, YFactor);
    Canvas.setBrush(l.MarriageBackgroundColor);
    DrawFrame(Canvas, l.MarriageBackgroundKind, l.MarriageBackgroundPicture, X * Zoom, Y * Zoom,
              size.W * Zoom, size.H * Zoom, XFactor, YFactor);
    Canvas.setBrush(Qt::NoBrush);
    int y = RoundPixels((Y + l.MarriageSpaceBTop) * Zoom * YFactor);
    DrawEventText(Canvas, l.MarriageFont, SymbolAt(MarriageSymbols, l.MarriageSymbol),
                  Family.events.GetFirstDateStr(EventKind::Marriage),
                  Family.events.GetFirstLocation(EventKind::Marriage), l.MarriageStyle, y,
                  RoundPixels((X + size.W * 0.5) * Zoom * XFactor), Zoom);
}

// The taller person box decides, and the marriage box reaches into it by the overlap. Heights of
// 20 and 18, overlap 3, marriage box 10 and SpaceY 15 give 20 - 3 + 10 + 15 = 42 mm. The sample
// can stand for every row because box heights come from fonts, styles and margins, not from the
// texts.
double GenerationHeight(TTextMeasurer& Measurer, double XFactor, double YFactor) {
    const TSampleCouple& sample = SampleCouple();
    const double male = MeasurePersonBox(*sample.PreviewMaleRep, Measurer, XFactor, YFactor).H;
    const double female = MeasurePersonBox(*sample.PreviewFemaleRep, Measurer, XFactor, YFactor).H;
    const double marriage = MeasureMarriageBox(*sample.PreviewFamily, Measurer, XFactor, YFactor).H;
    return std::max(male, female) - CurrentLayout.MarriageOverlap + marriage + CurrentLayout.SpaceY;
}
