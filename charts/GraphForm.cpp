/*
 * Runs a chart window: creates the chart of the requested kind, builds it with the printer's
 * measurements where page setup is available, cuts it into sheets and shows it in a scrolling,
 * zooming view. TChartScrollBox converts paint and mouse events into paint box coordinates and
 * hands them to TGraphForm, which holds the chart, zoom, page and drag state. Rebuild passes
 * through BuildFor, which must finish before Sheets is valid, and then ShowBuilt refreshes
 * controls, scroll ranges and picture. Zooming needs no rebuild, because chart geometry is in
 * millimetres and the zoom is applied while drawing.
 */
#include "charts/GraphForm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "charts/AncDescList.h"
#include "charts/AncDescTree.h"
#include "charts/AncList.h"
#include "charts/BoxDrawing.h"
#include "charts/ChartCursors.h"
#include "charts/ChartGlyphs.h"
#include "charts/IndiList.h"
#include "charts/LayoutForm.h"
#include "charts/PrintLayoutForm.h"
#include "controls/ColorBitBtn.h"
#include "model/Individual.h"
#include "platform/Components.h"
#include "platform/Dialogs.h"
#include "shell/MainWindowInterface.h"
#include "shell/Translate.h"

namespace {
constexpr double ZoomInStep = 1.414;
constexpr double ZoomOutStep = 0.70721357850070721; // 1 / 1.414
constexpr double MostZoom = 10.0, LeastZoom = 0.1;
// Pixels on either axis; a movement of 4 or less still counts as a click.
constexpr int PanThreshold = 4;

TVelkColorBitBtn* GlyphButton(const char* Name, int Tag, TChartGlyph Glyph) {
    auto* button = Named(new TVelkColorBitBtn, Name, Tag);
    button->SetGlyph(ChartGlyph(Glyph));
    // The pixmap holds the enabled and the disabled picture side by side.
    button->SetNumGlyphs(2);
    button->setFixedSize(25, 25);
    return button;
}
} // namespace

TChartScrollBox::TChartScrollBox(TGraphForm* Form) : Form(Form) {
    setObjectName("ScrollBox");
    // paintEvent fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(ChartCursor(TCursorId::Hand2));
}

// An unchanged size returns without a repaint, so callers that changed the content as well must
// request one themselves, as ShowBuilt and SetZoom do.
void TChartScrollBox::SetPaintBoxSize(QSize Size) {
    if (Size == BoxSize)
        return;
    BoxSize = Size;
    UpdateScrollBars();
    viewport()->update();
}

QPoint TChartScrollBox::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TChartScrollBox::ScrollTo(QPoint Position) {
    horizontalScrollBar()->setValue(Position.x());
    verticalScrollBar()->setValue(Position.y());
}

// Has to run when either the paint box or the viewport changes size. A box 1000 pixels wide in a
// view of 600 scrolls from 0 to 400; a box smaller than the view gets the range 0 to 0.
void TChartScrollBox::UpdateScrollBars() {
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, BoxSize.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, BoxSize.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void TChartScrollBox::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollBars();
}

void TChartScrollBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // Filled before the translation, so that it covers the visible area whatever the scroll
    // position.
    painter.fillRect(viewport()->rect(), palette().window());
    const QPoint scroll = ScrollPosition();
    // From here on the painter works in paint box coordinates, the same ones the mouse handlers
    // pass to the form.
    painter.translate(-scroll);
    painter.setClipRect(QRect(QPoint(0, 0), BoxSize));
    Form->DrawScreen(painter, QRect(scroll, size()));
}

void TChartScrollBox::mousePressEvent(QMouseEvent* Event) {
    // Event positions are relative to the viewport; adding the scroll position makes them paint
    // box coordinates, in which DownX and DownY are kept.
    Form->ImageMouseDown(Event->position().toPoint() + ScrollPosition(), Event->button());
}

void TChartScrollBox::mouseMoveEvent(QMouseEvent* Event) {
    Form->ImageMouseMove(Event->position().toPoint() + ScrollPosition());
}

void TChartScrollBox::mouseReleaseEvent(QMouseEvent* Event) {
    Form->PaintBoxMouseUp(Event->position().toPoint() + ScrollPosition());
}

void TChartScrollBox::mouseDoubleClickEvent(QMouseEvent*) {
    Form->PaintBoxDblClick();
}

void TChartScrollBox::wheelEvent(QWheelEvent* Event) {
    const QPoint angle = Event->angleDelta(); // 120 a notch
    if (Event->modifiers() & Qt::ControlModifier) {
        // Devices with fine steps send less than 120 at a time, so the parts are summed: three
        // events of 50 make 150, which zooms once and leaves 30 for the next event.
        ZoomNotches += angle.y();
        for (; ZoomNotches >= 120; ZoomNotches -= 120)
            Form->ZoomInClick();
        for (; ZoomNotches <= -120; ZoomNotches += 120)
            Form->ZoomOutClick();
    } else {
        const int step = Form->WheelStep();
        // Turning the wheel up gives a positive angle and must lower the scroll position, hence
        // the subtraction. With a step of 40 pixels, an angle of 60 moves by 20.
        ScrollTo(ScrollPosition() - QPoint(angle.x() * step / 120, angle.y() * step / 120));
    }
    Event->accept();
}

// The scroll box merely stores the form's pointer here, while the form is still being constructed.
// Watch connects the form to the going of single records and of the whole tree, so that the chart
// lets go of persons before they disappear.
TGraphForm::TGraphForm(QWidget* Parent)
    : QWidget(Parent), ButtonPrintSetup(GlyphButton("ButtonPrintSetup", 3142, TChartGlyph::PageSetup)),
      StartPrint(GlyphButton("StartPrint", 3141, TChartGlyph::Print)),
      ZoomIn(GlyphButton("ZoomIn", 3120, TChartGlyph::ZoomIn)),
      ZoomOut(GlyphButton("ZoomOut", 3121, TChartGlyph::ZoomOut)),
      ZoomFit(GlyphButton("ZoomFit", 3122, TChartGlyph::ZoomFit)),
      ShowBordersOnOff(GlyphButton("ShowBordersOnOff", 3140, TChartGlyph::Borders)),
      ButtonFirstPage(GlyphButton("ButtonFirstPage", 3143, TChartGlyph::FirstPage)),
      ButtonPrevPage(GlyphButton("ButtonPrevPage", 3144, TChartGlyph::PrevPage)), EditPage(new QLineEdit),
      ButtonNextPage(GlyphButton("ButtonNextPage", 3145, TChartGlyph::NextPage)),
      ButtonLastPage(GlyphButton("ButtonLastPage", 3146, TChartGlyph::LastPage)),
      ButtonLayout(GlyphButton("ButtonLayout", 3149, TChartGlyph::Layout)),
      ScrollBox(new TChartScrollBox(this)),
      Watch({.RecordGoing = [this](const TRecord& Record) { RecordGoing(Record); },
             .TreeGoing = [this] { DropChart(); }}) {
    setObjectName("GraphForm");
    EditPage->setObjectName("EditPage");
    SetTag(EditPage, 4147);
    EditPage->setFixedWidth(40);

    auto* panel = new QWidget;
    panel->setObjectName("Panel1");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    // The widgets were created without a parent; adding them to this layout makes the panel their
    // owner. The order here is the order on the screen.
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonPrintSetup, StartPrint, ZoomIn, ZoomOut, ZoomFit,
                                                      ShowBordersOnOff, ButtonFirstPage, ButtonPrevPage,
                                                      EditPage, ButtonNextPage, ButtonLastPage, ButtonLayout})
        row->addWidget(w);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(panel);
    column->addWidget(ScrollBox, 1);
    resize(600, 400);

    connect(ButtonPrintSetup, &QPushButton::clicked, this, &TGraphForm::Seiteeinrichten1Click);
    connect(StartPrint, &QPushButton::clicked, this, &TGraphForm::StartPrintClick);
    connect(ZoomIn, &QPushButton::clicked, this, &TGraphForm::ZoomInClick);
    connect(ZoomOut, &QPushButton::clicked, this, &TGraphForm::ZoomOutClick);
    connect(ZoomFit, &QPushButton::clicked, this, &TGraphForm::ZoomFitClick);
    connect(ShowBordersOnOff, &QPushButton::clicked, this, &TGraphForm::ShowBordersOnOffClick);
    connect(ButtonFirstPage, &QPushButton::clicked, this, &TGraphForm::ButtonFirstPageClick);
    connect(ButtonPrevPage, &QPushButton::clicked, this, &TGraphForm::PrevPageClick);
    connect(ButtonNextPage, &QPushButton::clicked, this, &TGraphForm::NextPageClick);
    connect(ButtonLastPage, &QPushButton::clicked, this, &TGraphForm::ButtonLastPageClick);
    connect(EditPage, &QLineEdit::editingFinished, this, &TGraphForm::EditPageExit);
    connect(ButtonLayout, &QPushButton::clicked, this, &TGraphForm::Layout1Click);
    // Ctrl+= as well: on many keyboards the plus needs Shift.
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        connect(new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
                &QShortcut::activated, this, &TGraphForm::ZoomInClick);
    // The context limits the keys to the chart window that holds the focus, so several open charts
    // do not compete for them.
    connect(new QShortcut(QKeySequence::ZoomOut, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
            &QShortcut::activated, this, &TGraphForm::ZoomOutClick);
}

TGraphForm::~TGraphForm() = default;

void TGraphForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    TranslateForm(this);
    // A window can be shown more than once, but only the first time may set its geometry, or a
    // size chosen by the user would be lost.
    if (!Placed) {
        Placed = true;
        // After the main window has placed the new window.
        QTimer::singleShot(0, this, &TGraphForm::FillFreeArea);
    }
}

void TGraphForm::FillFreeArea() {
    // Only a window framed in an MDI area that is not maximized is resized.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || !frame->mdiArea() || frame->isMaximized())
        return;
    frame->setGeometry(QRect(QPoint(0, 0), frame->mdiArea()->viewport()->size()));
}

void TGraphForm::closeEvent(QCloseEvent* Event) {
    // Receivers connected directly still find the chart's entries, which are thrown away just
    // after.
    emit Closing(this);
    if (Output)
        Output->Throw(); // no box outlives the window
    Event->accept();
}

void TGraphForm::RecordGoing(const TRecord& Record) {
    // The going of other kinds of records, such as families, is ignored here.
    const auto* person = dynamic_cast<const TIndividual*>(&Record);
    if (!person)
        return;
    // The person window may have selected someone who has no box here.
    if (Output && Output->selectedindi == person)
        Output->selectedindi = nullptr;
    // A person without a box who is not the start person leaves the chart standing; clearing the
    // selection above is then enough.
    if (person == StartIndi || !person->Reps.empty())
        DropChart();
}

void TGraphForm::DropChart() {
    if (Output) {
        Output->Throw();
        Output->selectedindi = nullptr;
    }
    // The pointers to persons are cleared before the window closes, so nothing that runs during
    // the closing can reach a person who is going.
    StartIndi = nullptr;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

// Texts are stored in the entries when they are built, the headings of the ancestor table for
// instance, so a new language needs a full rebuild and not just a repaint.
void TGraphForm::customEvent(QEvent* Event) {
    if (Event->type() == LanguageChangedEvent && Output) {
        Rebuild();
        setWindowTitle(QString::fromStdString(Output->Caption()));
    }
}

// Pixels per millimetre: 96 dpi give about 3.78.
double TGraphForm::ScreenFactor() const {
    return logicalDpiX() / 25.4;
}

int TGraphForm::WheelStep() const {
    // At least one pixel a notch, so the wheel does not stall at a small zoom.
    return Output ? std::max(1, RoundPixels(Output->ScrollStep() * ScreenFactor() * Zoom)) : 1;
}

void TGraphForm::CreateOutput(TChartKind ChartKind) {
    Kind = ChartKind;
    // The low seven bits of the kind, less one, choose the chart: 1 to 4 give box charts with
    // modes 0 to 3, 5 the ancestor table, 6 the descendants list and 7 a TIndiList. 0x86 is masked
    // to 6 and gives the descendants list. StartIndi must be set before, since the chart takes it
    // at its creation.
    const int mode = (Kind & 0x7F) - 1;
    if (mode >= 0 && mode <= 3)
        Output = std::make_unique<TAncDescTree>(StartIndi, static_cast<std::uint8_t>(mode));
    else if (mode == 4)
        Output = std::make_unique<TAncList>(StartIndi);
    else if (mode == 5)
        Output = std::make_unique<TAncDescList>(StartIndi, 1);
    else if (mode == 6)
        Output = std::make_unique<TIndiList>(StartIndi);
    if (!Output)
        return;
    setWindowTitle(QString::fromStdString(Output->Caption()));
    Zoom = 1.0;
    CurrentPage = 1;
    // Has to come before Notice is asked, since the build finds out what is left out.
    Rebuild();
    // Told once, as the chart opens, not again at every rebuild.
    if (const std::string notice = Output->Notice(); !notice.empty())
        Dialogs::ShowMessage(this, windowTitle(), QString::fromStdString(notice));
}

void TGraphForm::CopyPageValues() {
    // Without the page setup window all values are zero. The margins and widths have to reach the
    // chart before Build, whose layout depends on them.
    const TPageValues v = PrintLayoutForm ? PrintLayoutForm->PageValues() : TPageValues{};
    Output->topmargin = v.TopMargin;
    Output->leftmargin = v.LeftMargin;
    Output->bottommargin = v.BottomMargin;
    Output->rightmargin = v.RightMargin;
    Output->pagewidth = v.PaperWidth;
    Output->pageheight = v.PaperHeight;
    Output->printwidth = v.PrintWidth;
    Output->printheight = v.PrintHeight;
}

// Measured on the printer, so that the window shows the sheets and pages as
// they will be printed, their number included.
void TGraphForm::Rebuild() {
    if (!Output)
        return;
    // Device and factor must belong together: texts are measured in the device's pixels and
    // divided by the factor to get millimetres.
    if (PrintLayoutForm)
        BuildFor(PrintLayoutForm->Printer(), PrinterFactors(PrintLayoutForm->Printer()).x());
    else
        BuildFor(*this, ScreenFactor());
    ShowBuilt();
}

void TGraphForm::ShowBuilt() {
    // Comes first because a rebuild may leave fewer pages, and CurrentPage must be back in range
    // before anything is painted.
    UpdatePageControls();
    SetPaintBoxSize();
    ScrollBox->viewport()->update();
}

void TGraphForm::BuildFor(const QPaintDevice& Device, double Factor) {
    // The old entries must go first, because a build appends: TAncList::Build takes entry 0 for
    // the start person, and TAncDescList would treat persons of the former build as already
    // listed.
    Output->Throw();
    if (PrintLayoutForm)
        PrintLayoutForm->Check(false); // a margin that is no number keeps the last good values
    // Set before Build, which divides measured widths by the factor.
    Output->xfactor = Output->yfactor = Factor;
    CopyPageValues();
    Output->Build(Device);
    const TPageValues v = PrintLayoutForm ? PrintLayoutForm->PageValues() : TPageValues{};
    // Cut last, since the total size and the drawn areas are results of the build.
    Sheets = TTiling(Output->totalwidth, Output->totalheight, v, Output->DrawnAreas());
}

void TGraphForm::SelectIndi(TIndividual* Indi) {
    if (!Output || Output->selectedindi == Indi)
        return;
    Output->SelectIndi(Indi, Zoom);
    ScrollBox->viewport()->update();
}

int TGraphForm::PageCount() const {
    // A box chart counts its printed sheets, a paged list its own pages; without a chart the count
    // is 0.
    return Sheets.IsTiled ? Sheets.SheetCount() : (Output ? Output->pages : 0);
}

void TGraphForm::DrawPage(QPainter& Canvas, int Page, const QRect& Clip, QPoint Origin, double XFactor,
                          double YFactor, double PageZoom) {
    const TChartLayout& l = CurrentLayout;
    Canvas.setPen(l.PageBackgroundColor);
    Canvas.setBrush(l.PageBackgroundColor);
    // The translation is not undone here, so whatever the caller draws next is also relative to
    // Origin.
    Canvas.translate(Origin);
    DrawFrame(Canvas, l.PageBackgroundKind, l.PageBackgroundPicture, 0, 0, Output->totalwidth * PageZoom,
              Output->totalheight * PageZoom, XFactor, YFactor);
    Canvas.setPen(Qt::black);
    // The build may have used the printer's factors; the positions are in millimetres, so
    // replacing the factors is enough to draw on another device.
    Output->xfactor = XFactor;
    Output->yfactor = YFactor;
    // Converts the clip from pixels to chart millimetres and widens it by 5 on each side: a left
    // edge of 756 pixels at zoom 2 and 3.78 pixels per mm is 100 mm, widened to 95. Origin is not
    // subtracted from Clip; on a 96 dpi screen its 10 pixels are about 2.6 mm, which the widening
    // covers.
    Output->clipleft = Clip.left() / PageZoom / XFactor - TileOverlap;
    Output->clipright = (Clip.left() + Clip.width()) / PageZoom / XFactor + TileOverlap;
    Output->cliptop = Clip.top() / PageZoom / YFactor - TileOverlap;
    Output->clipbottom = (Clip.top() + Clip.height()) / PageZoom / YFactor + TileOverlap;
    // A tiled chart is one large drawing on page 1, of which a sheet is only a section; a list has
    // separate pages.
    Output->currentpage = Sheets.IsTiled ? 1 : Page;
    Output->Render(Canvas, PageZoom);
}

void TGraphForm::DrawScreen(QPainter& Canvas, const QRect& Visible) {
    if (!Output)
        return;
    const double f = ScreenFactor(), z = Zoom;
    // The gap left of and above the paper. PaintBoxMouseUp subtracts the same value, so both must
    // change together.
    const int o = RoundPixels(10 * z);
    const TTiling& t = Sheets;
    Canvas.setPen(Qt::white);
    Canvas.setBrush(Qt::white);
    Canvas.drawRect(QRect(
        QPoint(o, o), QPoint(RoundPixels(t.TiledWidth * f * z) + o, RoundPixels(t.TiledHeight * f * z) + o)));
    DrawPage(Canvas, CurrentPage, Visible, QPoint(o, o), f, f, z);
    const TPageValues v = PrintLayoutForm ? PrintLayoutForm->PageValues() : TPageValues{};
    if (ShowBorders) {
        // Width 0 makes a cosmetic pen, which stays one pixel wide at any zoom.
        Canvas.setPen(QPen(Qt::red, 0, Qt::DotLine));
        Canvas.setBrush(Qt::white);
        const int bottom = RoundPixels(t.TiledHeight * f * z), right = RoundPixels(t.TiledWidth * f * z);
        // Marks both edges of each printable area. Neighbouring areas share TileOverlap, so
        // between two sheets a pair of lines stands 5 mm apart.
        for (int i = 0; i < t.PagesAcross; ++i) {
            const double left = t.ColumnLeft(i);
            for (double x : {left, left + v.PrintWidth})
                Canvas.drawLine(RoundPixels(x * f * z), 0, RoundPixels(x * f * z), bottom);
        }
        for (int j = 0; j < t.PagesDown; ++j)
            for (double y : {t.RowTop(j), t.RowTop(j) + v.PrintHeight}) {
                const int py = RoundPixels(y * f * z);
                Canvas.drawLine(0, py, right, py);
            }
    }
    // A single page gets a grey shadow, a strip to its right and one below. The paint box has room
    // for it beyond the paper.
    if (!t.IsTiled) {
        const QColor grey(0x80, 0x80, 0x80);
        Canvas.setPen(grey);
        Canvas.setBrush(grey);
        const int pw = RoundPixels(v.PaperWidth * f * z), ph = RoundPixels(v.PaperHeight * f * z);
        Canvas.drawRect(QRect(QPoint(pw + 1, o), QPoint(RoundPixels(v.PaperWidth * f * z + 10 * z),
                                                        RoundPixels(v.PaperHeight * f * z + 10 * z))));
        Canvas.drawRect(
            QRect(QPoint(o, ph + 1), QPoint(pw + 1, RoundPixels(v.PaperHeight * f * z + 10 * z))));
    }
}

void TGraphForm::SetPaintBoxSize() {
    const TTiling& t = Sheets;
    const double f = ScreenFactor();
    // The 30 pixels, scaled by the zoom, hold the gap of 10 before the paper and leave 20 after it
    // for the shadow and some space. ZoomFitClick calculates with the same 30.
    ScrollBox->SetPaintBoxSize(QSize(RoundPixels(t.TiledWidth * Zoom * f + 30 * Zoom),
                                     RoundPixels(t.TiledHeight * Zoom * f + 30 * Zoom)));
}

void TGraphForm::SetZoom(double NewZoom) {
    Zoom = NewZoom;
    SetPaintBoxSize();
    ScrollBox->viewport()->update();
}

void TGraphForm::ZoomInClick() {
    // From 1.0 six steps lead to about 8; the seventh would give 11.3 and is held at 10.
    SetZoom(std::min(Zoom * ZoomInStep, MostZoom));
}

void TGraphForm::ZoomOutClick() {
    SetZoom(std::max(Zoom * ZoomOutStep, LeastZoom));
}

// Never 0 or less: a chart always keeps a size on the screen.
void TGraphForm::ZoomFitClick() {
    const TTiling& t = Sheets;
    const double f = ScreenFactor();
    // Solves SetPaintBoxSize for the zoom, keeping 5 pixels spare. A paper 210 mm wide at 3.78
    // pixels per mm needs 823.8 pixels at zoom 1, so a box of 600 gives 595 / 823.8 = 0.72. The
    // smaller of both results lets width and height fit.
    const double a = (ScrollBox->width() - 5) / (t.TiledWidth * f + 30);
    const double b = (ScrollBox->height() - 5) / (t.TiledHeight * f + 30);
    const double fit = a < b ? a : b;
    // A scroll box of 5 pixels or less would give zero or a negative zoom.
    SetZoom(fit > 0 ? fit : LeastZoom);
}

void TGraphForm::ShowBordersOnOffClick() {
    ShowBorders = !ShowBorders;
    ScrollBox->viewport()->update();
}

void TGraphForm::UpdatePageControls() {
    const int count = PageCount();
    // The upper limit is applied before the lower one, so a count of 0 still ends at page 1.
    // Callers may set CurrentPage to any number and leave the correction to this method.
    if (CurrentPage > count)
        CurrentPage = count;
    if (CurrentPage < 1)
        CurrentPage = 1;
    ButtonNextPage->setEnabled(CurrentPage < count);
    ButtonLastPage->setEnabled(CurrentPage < count);
    ButtonPrevPage->setEnabled(CurrentPage > 1);
    ButtonFirstPage->setEnabled(CurrentPage > 1);
    // setText does not emit editingFinished, so this does not lead back to EditPageExit.
    EditPage->setText(QString::number(CurrentPage));
}

void TGraphForm::NextPageClick() {
    if (CurrentPage < PageCount()) {
        ++CurrentPage;
        ScrollBox->viewport()->update();
        UpdatePageControls();
    }
}

void TGraphForm::PrevPageClick() {
    if (CurrentPage > 1) {
        --CurrentPage;
        ScrollBox->viewport()->update();
        UpdatePageControls();
    }
}

void TGraphForm::ButtonFirstPageClick() {
    CurrentPage = 1;
    UpdatePageControls();
    ScrollBox->viewport()->update();
}

void TGraphForm::ButtonLastPageClick() {
    // May be 0 when there is no chart; UpdatePageControls raises it to 1.
    CurrentPage = PageCount();
    UpdatePageControls();
    ScrollBox->viewport()->update();
}

void TGraphForm::EditPageExit() {
    bool ok = false;
    const int n = EditPage->text().trimmed().toInt(&ok);
    // Text that is no number changes nothing. A number out of range is accepted here and corrected
    // below: 99 in a list of 12 pages shows page 12.
    if (!ok || n == CurrentPage)
        return;
    CurrentPage = n;
    UpdatePageControls();
    ScrollBox->viewport()->update();
}

// The editor's own window; its OK rebuilds every chart.
void TGraphForm::Layout1Click() {
    if (!LayoutForm)
        return;
    LayoutForm->show();
    LayoutForm->raise();
    LayoutForm->activateWindow();
}

void TGraphForm::Seiteeinrichten1Click() {
    // exec returns when the dialog is closed. Its result is not looked at, so the chart is rebuilt
    // after a cancel too.
    if (PrintLayoutForm)
        PrintLayoutForm->exec();
    Rebuild();
}

void TGraphForm::ImageMouseDown(QPoint At, Qt::MouseButton Button) {
    if (Button != Qt::LeftButton)
        return;
    DownX = At.x();
    DownY = At.y();
    // 0 is no press, 1 a press that may still be a click, 2 a drag. Once at 2 it stays there until
    // the release, even if the pointer returns to where it started.
    MouseState = 1;
    ScrollBox->viewport()->setCursor(ChartCursor(TCursorId::Hand2));
}

void TGraphForm::ImageMouseMove(QPoint At) {
    if (MouseState == 1 &&
        (std::abs(At.x() - DownX) > PanThreshold || std::abs(At.y() - DownY) > PanThreshold))
        MouseState = 2;
    if (MouseState != 2)
        return;
    ScrollBox->viewport()->setCursor(ChartCursor(TCursorId::Hand2));
    // The grabbed point stays under the pointer: the paint box moves with the scroll position.
    const QPoint scroll = ScrollBox->ScrollPosition();
    // At includes the scroll position. Grabbed at 350 with scroll 100, the pointer was at 250 in
    // the view; moved to 240 it gives At 340, so the scroll becomes 110 and 240 + 110 is 350
    // again.
    ScrollBox->ScrollTo(scroll + QPoint(DownX - At.x(), DownY - At.y()));
}

void TGraphForm::PaintBoxMouseUp(QPoint At) {
    // The release after a drag selects nobody.
    if (MouseState != 2 && Output) {
        const double ppiX = logicalDpiX(), ppiY = logicalDpiY(), z = Zoom;
        const int o = RoundPixels(10 * z);
        // Reverses the drawing: takes off the gap, then turns pixels into millimetres at zoom 1.
        // Position 388 at zoom 2 and 96 dpi gives (388 - 20) / 96 * 25.4 / 2 = 48.7 mm.
        const double x = (At.x() - o) / ppiX * 25.4 / z, y = (At.y() - o) / ppiY * 25.4 / z;
        const int page = Sheets.IsTiled ? 1 : CurrentPage;
        // A click that hits no box keeps the earlier selection.
        if (TIndividual* person = Output->WhoIsAt(page, x, y)) {
            // Set before ShowIndi, so that a SelectIndi for the same person in answer to it
            // returns at once.
            Output->selectedindi = person;
            if (MainWindowServices)
                MainWindowServices->ShowIndi(person, false);
        }
    }
    MouseState = 0;
    ScrollBox->viewport()->setCursor(ChartCursor(TCursorId::Hand));
}

void TGraphForm::PaintBoxDblClick() {
    // The release of the first click has already chosen the person, so no position is needed here.
    if (Output && Output->selectedindi && MainWindowServices)
        MainWindowServices->ShowIndi(Output->selectedindi, true);
}
