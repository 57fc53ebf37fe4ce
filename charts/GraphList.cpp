/*
 * Lays out persons as a paged list and draws one page of it at a time. Entries are appended first;
 * TreeCalcFirst then gives them positions in millimetres, page numbers and line breaks, which
 * drawing and hit testing read back without measuring again. PageStart holds indices into indilist
 * and Breaks is keyed by entry address, so both fit the list only as it stood at the last layout.
 * The pixel factors must be set before layout, which divides by yfactor.
 */
#include "charts/GraphList.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "charts/BoxDrawing.h"
#include "charts/ChartLayout.h"
#include "charts/TextMeasurer.h"
#include "model/Individual.h"

namespace {
constexpr double HeaderSize = 2.0, FooterSize = 0.7;
} // namespace

// The cast cuts off the fraction: 9 points times 0.7 gives 6.
int ListFontSize(double Multiplier) {
    return static_cast<int>(CurrentLayout.Male.LastNameFont.Font.pointSize() * Multiplier);
}

QFont ListFont(double Multiplier) {
    return ScaledFont(CurrentLayout.Male.LastNameFont, Multiplier);
}

void DrawListText(QPainter& Canvas, const QFont& Font, int X, int Y, const QString& Text) {
    Canvas.setFont(Font);
    Canvas.setPen(CurrentLayout.Male.LastNameFont.Color);
    // drawText takes the baseline, so the ascent turns Y into the top of the text. The metrics
    // come from the canvas's own device, because a printer's ascent in pixels differs from the
    // screen's.
    Canvas.drawText(QPoint(X, Y + QFontMetrics(Font, Canvas.device()).ascent()), Text);
}

TGraphList::~TGraphList() {
    TGraphList::Throw();
}

void TGraphList::Throw() {
    while (!indilist.empty())
        DestroyLast();
    Shown.clear();
    PageStart.clear();
    // The keys are addresses of the entries just freed.
    Breaks.clear();
    maxlevel = 0;
}

// Takes ownership. The returned pointer stays valid while the list grows, since growth moves the
// owning pointers and not the entries.
TIndiRep* TGraphList::Append(std::unique_ptr<TIndiRep> Entry) {
    if (Entry->indi)
        ++Shown[Entry->indi];
    indilist.push_back(std::move(Entry));
    return indilist.back().get();
}

// The list must not be empty. A person listed twice stays in Shown with a count of 1 after the
// first removal and leaves it after the second.
void TGraphList::DestroyLast() {
    if (const TIndividual* indi = indilist.back()->indi)
        if (auto it = Shown.find(indi); it != Shown.end() && --it->second == 0)
            Shown.erase(it);
    indilist.pop_back();
}

int TGraphList::PixelX(double Mm, double Scale) const {
    return RoundPixels(Mm * Scale * xfactor);
}
int TGraphList::PixelY(double Mm, double Scale) const {
    return RoundPixels(Mm * Scale * yfactor);
}

namespace {
// Where the lines after the first begin when Text is broken into lines of at
// most Width pixels of Device, at word boundaries where it can be, anywhere
// in a word longer than a line.
std::vector<int> LineBreaks(const QString& Text, const QFont& Font, const QPaintDevice& Device,
                            double Width) {
    std::vector<int> breaks;
    // No breaks means that the caller keeps the text on one line.
    if (Width < 1)
        return breaks;
    QTextLayout layout(Text, Font, &Device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, and so where the next one starts.
        line.setLineWidth(Width);
        if (line.textStart() > 0)
            breaks.push_back(line.textStart());
    }
    layout.endLayout();
    return breaks;
}
} // namespace

QString TGraphList::WrappingText(const TIndiRep& Entry) const {
    return Entry.indi ? QString::fromStdString(Entry.indi->GetDescriptionWithPlaces()) : QString();
}

void TGraphList::TreeCalcFirst(const QPaintDevice& Device) {
    headerspace = 10.0;
    footerspace = 5.0;
    const QFont font = ListFont(1.0);
    // Measured through the measurer's cache: an ancestor table repeats the
    // persons of a collapsed pedigree, whose texts it then measures once.
    TTextMeasurer measure(Device);
    Line = measure.LineHeight(font) / yfactor; // the height of "Xg"
    Breaks.clear();
    const double top = topmargin + headerspace;
    const double limit = pageheight - bottommargin - footerspace;
    double y = top;
    std::int32_t page = 1;
    // Page p covers the indices from PageStart[p - 1] up to, but not including, PageStart[p]. With
    // 70 entries at 30 a page it ends as 0, 30, 60, 70; an empty list gives 0, 0, one page without
    // entries.
    PageStart.assign(1, 0);
    for (std::size_t i = 0; i < indilist.size(); ++i) {
        TIndiRep& e = *indilist[i];
        e.x = leftmargin;
        e.y = y;
        e.page = page;
        e.w = printwidth;
        e.h = Line;
        CalcSize(e);
        if (const QString text = WrappingText(e); !text.isEmpty()) {
            const double room = (printwidth - TextLeft(e)) * xfactor;
            if (measure.Width(font, text) > room)
                if (std::vector<int> breaks = LineBreaks(text, font, Device, room); !breaks.empty()) {
                    // Two breaks make three lines; the maximum keeps a larger height already set
                    // by CalcSize.
                    e.h = std::max(e.h, Line * static_cast<double>(breaks.size() + 1));
                    Breaks.emplace(&e, std::move(breaks));
                }
        }
        // An entry is not split between pages. With a limit of 282 mm, one of 5 mm at 278 would
        // end at 283, so it moves whole to the top of the next page.
        if (y + e.h > limit) {
            y = top;
            ++page;
            e.y = y;
            e.page = page;
            PageStart.push_back(i);
        }
        y += e.h;
    }
    PageStart.push_back(indilist.size());
    totalwidth = pagewidth;
    totalheight = pageheight;
    pages = page;
}

std::span<const std::unique_ptr<TIndiRep>> TGraphList::PageEntries(int Page) const {
    // PageStart has one element more than there are pages, and none before the first layout, when
    // every page number yields an empty span.
    if (Page < 1 || static_cast<std::size_t>(Page) >= PageStart.size())
        return {};
    return std::span(indilist).subspan(PageStart[Page - 1], PageStart[Page] - PageStart[Page - 1]);
}

void TGraphList::Render(QPainter& Canvas, double Scale) {
    Canvas.save();
    RenderHeader(Canvas, Scale);
    RenderFooter(Canvas, Scale);
    for (const auto& e : PageEntries(currentpage))
        RenderIndi(*e, Canvas, Scale);
    Canvas.restore();
}

// A caption wider than the printable width is drawn smaller, so that it fits.
void TGraphList::RenderHeader(QPainter& Canvas, double Scale) {
    TTextMeasurer measure(*Canvas.device());
    const QString caption = QString::fromStdString(Caption());
    QFont font = ListFont(Scale * HeaderSize);
    double width = measure.Width(font, caption) / xfactor / Scale;
    if (width > printwidth && width > 0) {
        // A caption of 240 mm on a printable width of 180 gets three quarters of the size. It is
        // measured again because font sizes need not shrink exactly in proportion, and the
        // centring needs the real width.
        font = ListFont(Scale * HeaderSize * printwidth / width);
        width = measure.Width(font, caption) / xfactor / Scale;
    }
    Canvas.setBackgroundMode(Qt::TransparentMode);
    DrawListText(Canvas, font, PixelX((printwidth - width) / 2 + leftmargin, Scale), PixelY(topmargin, Scale),
                 caption);
}

void TGraphList::RenderFooter(QPainter& Canvas, double Scale) {
    const QFont font = ListFont(Scale * FooterSize);
    Canvas.setBackgroundMode(Qt::TransparentMode);
    if (pages <= 1)
        return;
    const QString text = QStringLiteral("%1 / %2").arg(currentpage).arg(pages);
    DrawListText(Canvas, font, PixelX(leftmargin, Scale),
                 PixelY(pageheight - bottommargin, Scale) - TTextMeasurer(*Canvas.device()).LineHeight(font),
                 text);
}

void TGraphList::DrawWrapped(QPainter& Canvas, const QFont& Font, const TIndiRep& Entry, double Scale) const {
    const QString text = WrappingText(Entry);
    const int left = PixelX(Entry.x + TextLeft(Entry), Scale);
    auto it = Breaks.find(&Entry);
    if (it == Breaks.end()) {
        DrawListText(Canvas, Font, left, PixelY(Entry.y, Scale), text);
        return;
    }
    int start = 0;
    double y = Entry.y;
    // Runs once past the last break to draw the remainder: breaks at 20 and 41 in 55 characters
    // give 0-20, 20-41 and 41-55. Stepping y in millimetres and rounding per line keeps rounding
    // errors from adding up.
    for (std::size_t i = 0; i <= it->second.size(); ++i, y += Line) {
        const int end = i < it->second.size() ? it->second[i] : static_cast<int>(text.size());
        DrawListText(Canvas, Font, left, PixelY(y, Scale), text.mid(start, end - start).trimmed());
        start = end;
    }
}

void TGraphList::SelectIndi(TIndividual* Indi, double) {
    if (selectedindi != Indi)
        selectedindi = Indi;
}

TIndividual* TGraphList::WhoIsAt(int Page, double X, double Y) const {
    // The comparisons are strict, so a point on the border between two rows hits neither.
    for (const auto& e : PageEntries(Page))
        if (e->x < X && X < e->x + e->w && e->y < Y && Y < e->y + e->h)
            return e->indi;
    return nullptr;
}
