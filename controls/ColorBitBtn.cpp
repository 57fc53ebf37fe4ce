/*
 * Paints a push button by itself and ends dialogs by its clicks. Setters store a value and ask for
 * a repaint; paintEvent then draws the face, has glyph and caption placed and takes the glyph from
 * a cache of state images, which must be dropped when face colour, glyph or image count changes.
 * Mouse events switch Hot, on which the raised frame depends. A click runs the connected handlers
 * first and AfterClick last, an order that connectNotify restores after each new connection.
 */
#include "controls/ColorBitBtn.h"

#include <QApplication>
#include <QDialog>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

#include "controls/ColorBitBtnKinds.h"

bool HotTrackButtons = true;

// Works with the size of R alone and adds its top-left corner at the end. In a width of 75 with a
// glyph of 18 at the left, a caption of 30, Margin -1 and Spacing 4, the margin is (75 - 52 + 1) /
// 2 = 12, so the glyph starts at 12 and the caption at 34.
TGlyphCaptionPlacement LayoutGlyphAndCaption(const QRect& R, QSize Glyph, QSize Caption,
                                             TXButtonLayout Layout, int Margin, int Spacing) {
    TGlyphCaptionPlacement Place;
    const bool Vertical = Layout == xblGlyphTop || Layout == xblGlyphBottom;
    if (Vertical) {
        Place.GlyphPos.setX((R.width() - Glyph.width() + 1) / 2);
        Place.CaptionPos.setX((R.width() - Caption.width() + 1) / 2);
    } else {
        Place.GlyphPos.setY((R.height() - Glyph.height() + 1) / 2);
        Place.CaptionPos.setY((R.height() - Caption.height() + 1) / 2);
    }
    // With one part missing there is no gap, and a Spacing of -1 no longer splits the room into
    // thirds: a caption of 30 alone in 75 gets the margin 23.
    if (Caption.isEmpty() || Glyph.isEmpty())
        Spacing = 0;

    // Only glyph left and right spread along the width; every other layout,
    // the text layouts included, takes its margin from the heights.
    const bool AlongWidth = Layout == xblGlyphLeft || Layout == xblGlyphRight;
    const int Extent = AlongWidth ? R.width() : R.height();
    const int GlyphExtent = AlongWidth ? Glyph.width() : Glyph.height();
    const int CaptionExtent = AlongWidth ? Caption.width() : Caption.height();
    if (Margin == -1 && Spacing == -1) {
        Margin = (Extent - GlyphExtent - CaptionExtent) / 3;
        Spacing = Margin;
    } else if (Margin == -1) {
        Margin = (Extent - (GlyphExtent + Spacing + CaptionExtent) + 1) / 2;
    } else if (Spacing == -1) {
        Spacing = ((Extent - Margin - GlyphExtent) - CaptionExtent) / 2;
    }

    switch (Layout) {
    case xblGlyphLeft:
        Place.GlyphPos.setX(Margin);
        Place.CaptionPos.setX(Margin + Glyph.width() + Spacing);
        break;
    case xblGlyphRight:
        Place.GlyphPos.setX(R.width() - Margin - Glyph.width());
        Place.CaptionPos.setX(Place.GlyphPos.x() - Spacing - Caption.width());
        break;
    case xblGlyphTop:
        Place.GlyphPos.setY(Margin);
        Place.CaptionPos.setY(Margin + Glyph.height() + Spacing);
        break;
    case xblGlyphBottom:
        Place.GlyphPos.setY(R.height() - Margin - Glyph.height());
        Place.CaptionPos.setY(Place.GlyphPos.y() - Spacing - Caption.height());
        break;
    // The text layouts are meant for buttons without a glyph; one that has a
    // glyph shows it at the side opposite the caption.
    case xblTextLeft:
        Place.CaptionPos.setX(Margin);
        Place.GlyphPos.setX(R.width() - Margin - Glyph.width());
        break;
    case xblTextRight:
        Place.CaptionPos.setX(R.width() - Caption.width() - Margin);
        Place.GlyphPos.setX(Margin);
        break;
    }
    Place.GlyphPos += R.topLeft();
    Place.CaptionPos += R.topLeft();
    return Place;
}

TVelkColorBitBtn::TVelkColorBitBtn(QWidget* Parent)
    : QPushButton(Parent), FaceColor(palette().color(QPalette::Button)) {
    // A click clears Hot, so moves without a held mouse button must arrive to set it again.
    setMouseTracking(true);
    // Before the click handlers: a click ends the hot look until the mouse moves again.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (HotTrackButtons)
            SetHot(false);
    });
    // The active default button changes with the focus anywhere in the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Old, QWidget* Now) {
        if ((Old && Old->window() == window()) || (Now && Now->window() == window()))
            update();
    });
}

void TVelkColorBitBtn::SetColor(const QColor& C) {
    FaceColor = C;
    DropStateImages(); // they are composed on the old face
    // The glyph is unchanged, yet a colour set after SetKind makes Kind read bkCustom; one set
    // before it does not.
    ModifiedGlyph = true;
    update();
}

void TVelkColorBitBtn::SetGlyph(const QPixmap& Bitmap) {
    StoreGlyph(Bitmap.toImage());
    ModifiedGlyph = true;
    update();
}

// Leaves ModifiedGlyph to its callers: SetGlyph sets it, SetKind clears it. A bitmap of 36 x 18
// holds 2 images; one of 90 x 18 would hold 5 and counts as 1. A width that is no multiple of the
// height keeps the present count.
void TVelkColorBitBtn::StoreGlyph(const QImage& Bitmap) {
    DropStateImages();
    GlyphImage = Bitmap;
    const int W = Bitmap.width();
    const int H = Bitmap.height();
    if (W > 0 && H > 0 && W % H == 0)
        GlyphCount = W / H <= 4 ? W / H : 1;
    // The colour of the bottom-left pixel is the ground of every image.
    GlyphSource = Bitmap.convertToFormat(QImage::Format_ARGB32);
    if (W > 0 && H > 0) {
        const QRgb Ground = GlyphSource.pixel(0, H - 1);
        for (int y = 0; y < H; ++y) {
            // Only pixels equal to the ground in all four channels are cleared. Writing through
            // scanLine detaches GlyphSource, so GlyphImage stays as given.
            auto* Line = reinterpret_cast<QRgb*>(GlyphSource.scanLine(y));
            std::replace(Line, Line + W, Ground, qRgba(0, 0, 0, 0));
        }
    }
}

void TVelkColorBitBtn::SetNumGlyphs(int N) {
    // GlyphSize divides by the count, so it must stay at 1 or more: 7 becomes 4, while 0 and
    // negatives are ignored.
    N = std::min(N, 4);
    if (N <= 0 || N == GlyphCount)
        return;
    GlyphCount = N;
    DropStateImages();
    update();
}

// The match is tested only when someone asks, so a change undone before the next call goes
// unnoticed. ButtonKind is mutable because this const method stores the finding.
TBitBtnKind TVelkColorBitBtn::Kind() const {
    if (ButtonKind != bkCustom) {
        const TBitBtnKindInfo& Info = KindInfo(ButtonKind);
        if (isDefault() != Info.Default || Cancel() != Info.Cancel || Result != Info.ModalResult ||
            ModifiedGlyph)
            ButtonKind = bkCustom;
    }
    return ButtonKind;
}

void TVelkColorBitBtn::SetKind(TBitBtnKind K) {
    if (K == ButtonKind)
        return;
    if (K != bkCustom) {
        const TBitBtnKindInfo& Info = KindInfo(K);
        setDefault(Info.Default);
        SetCancel(Info.Cancel);
        // A window still building its widgets may have given its own caption.
        if (testAttribute(Qt::WA_WState_Polished) || text().isEmpty())
            setText(Info.Caption);
        Result = Info.ModalResult;
        StoreGlyph(KindGlyph(K));
        GlyphCount = 2;
        ModifiedGlyph = false;
    }
    ButtonKind = K;
    update();
}

void TVelkColorBitBtn::SetLayout(TXButtonLayout L) {
    if (L == GlyphLayout)
        return;
    GlyphLayout = L;
    update();
}

void TVelkColorBitBtn::SetSpacing(int S) {
    if (S == GlyphSpacing)
        return;
    GlyphSpacing = S;
    update();
}

void TVelkColorBitBtn::SetMargin(int M) {
    if (M == GlyphMargin || M < -1)
        return;
    GlyphMargin = M;
    update();
}

void TVelkColorBitBtn::SetCancel(bool On) {
    if (On == Cancel())
        return;
    if (On) {
        // The shortcut works wherever the focus is in the window, but two visible, enabled cancel
        // buttons there make Escape ambiguous, and Qt then emits no activated signal.
        EscapeShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(EscapeShortcut, &QShortcut::activated, this, [this] {
            if (isVisible() && isEnabled())
                click();
        });
    } else {
        delete EscapeShortcut;
        EscapeShortcut = nullptr;
    }
}

QSize TVelkColorBitBtn::sizeHint() const {
    const QSize G = GlyphSize();
    const QSize C = text().isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, text());
    // At least 4, as GlyphSpacing may be -1. A glyph of 18 x 18 beside a caption of 30 x 13 gives
    // 52 x 18, padded 68 x 28, and finally 75 x 28.
    const int Gap = G.isEmpty() || C.isEmpty() ? 0 : std::max(GlyphSpacing, 4);
    const bool Vertical = GlyphLayout == xblGlyphTop || GlyphLayout == xblGlyphBottom;
    const QSize Content = Vertical ? QSize(std::max(G.width(), C.width()), G.height() + Gap + C.height())
                                   : QSize(G.width() + Gap + C.width(), std::max(G.height(), C.height()));
    return (Content + QSize(16, 10)).expandedTo(QSize(75, 25));
}

void TVelkColorBitBtn::SetHot(bool On) {
    if (On == Hot)
        return;
    Hot = On;
    update();
}

void TVelkColorBitBtn::enterEvent(QEnterEvent* Event) {
    if (HotTrackButtons)
        SetHot(true);
    QPushButton::enterEvent(Event);
}

void TVelkColorBitBtn::leaveEvent(QEvent* Event) {
    if (HotTrackButtons)
        SetHot(false);
    QPushButton::leaveEvent(Event);
}

void TVelkColorBitBtn::mouseMoveEvent(QMouseEvent* Event) {
    if (HotTrackButtons) {
        // The right and bottom edges count as inside.
        const QPoint At = Event->position().toPoint();
        // A pressed button grabs the mouse and gets moves from outside too, hence the test of the
        // position.
        SetHot(At.x() >= 0 && At.x() <= width() && At.y() >= 0 && At.y() <= height());
    }
    QPushButton::mouseMoveEvent(Event); // follows a held press
    Event->accept();                    // the window behind sees no move over a button
}

// The modal result and the closing of bkClose come after every click handler,
// which a handler connected later would otherwise follow.
void TVelkColorBitBtn::connectNotify(const QMetaMethod& Signal) {
    if (Signal == QMetaMethod::fromSignal(&QAbstractButton::clicked) && !Reconnecting)
        KeepAfterClickLast();
    QPushButton::connectNotify(Signal);
}

// Qt calls slots in the order of their connection, so cutting this connection and making it anew
// puts AfterClick at the end. The connect below calls connectNotify again; Reconnecting keeps that
// from recursing without end.
void TVelkColorBitBtn::KeepAfterClickLast() {
    Reconnecting = true;
    disconnect(AfterClickConnection);
    AfterClickConnection = connect(this, &QAbstractButton::clicked, this, &TVelkColorBitBtn::AfterClick);
    Reconnecting = false;
}

void TVelkColorBitBtn::AfterClick() {
    QWidget* Form = window();
    // Kind() rather than ButtonKind, so that a close button given another glyph or result is
    // treated as custom. A button that is its own window is not closed.
    if (Kind() == bkClose && Form != this) {
        Form->close();
        return;
    }
    if (auto* Dialog = qobject_cast<QDialog*>(Form); Dialog && Dialog->isModal() && Result != mrNone)
        Dialog->done(Result);
}

void TVelkColorBitBtn::DropStateImages() {
    for (QPixmap& Image : StateImages)
        Image = QPixmap();
}

// One image of the strip: 36 x 18 with a count of 2 gives 18 x 18. If either side is 0, both
// become 0, so that layout and painting treat the glyph as absent.
QSize TVelkColorBitBtn::GlyphSize() const {
    const QSize Size(GlyphImage.width() / GlyphCount, GlyphImage.height());
    return Size.isEmpty() ? QSize(0, 0) : Size;
}

// Needs a glyph that is not empty, which paintEvent checks. With fewer than three images the
// pressed look uses the up image, and a single image also serves as the disabled one. In a strip
// of 54 x 18 the pressed image starts at 2 * 18 = 36.
const QPixmap& TVelkColorBitBtn::StateImage(TGlyphState State) {
    if (State == StateDown && GlyphCount < 3)
        State = StateUp;
    QPixmap& Image = StateImages[State];
    if (Image.isNull()) {
        const QSize Size = GlyphSize();
        const int Index = State < GlyphCount ? State : 0;
        Image = QPixmap(Size);
        Image.fill(FaceColor);
        QPainter P(&Image);
        P.drawImage(QPoint(0, 0), GlyphSource, QRect(QPoint(Index * Size.width(), 0), Size));
    }
    return Image;
}

// The button that Enter would press: the focused button, or the default one
// while the focus is on anything but a button.
bool TVelkColorBitBtn::IsFocused() const {
    // Only push buttons count here: with the focus on a check box the default button is still
    // framed.
    QWidget* Focus = window()->focusWidget();
    if (qobject_cast<QPushButton*>(Focus))
        return Focus == this;
    return isDefault();
}

namespace {

void Outline(QPainter& P, const QRect& R, const QColor& Color) {
    P.setPen(Color);
    P.setBrush(Qt::NoBrush);
    P.drawRect(R.adjusted(0, 0, -1, -1));
}

void Column(QPainter& P, int x, int Top, int Bottom, const QColor& Color) {
    P.fillRect(QRect(QPoint(x, Top), QPoint(x, Bottom)), Color);
}

void Row(QPainter& P, int y, int Left, int Right, const QColor& Color) {
    P.fillRect(QRect(QPoint(Left, y), QPoint(Right, y)), Color);
}

} // namespace

void TVelkColorBitBtn::DrawFace(QPainter& P, QRect& R) const {
    const QPalette& Pal = palette();
    if (hasFocus() || IsFocused()) {
        Outline(P, R, Pal.color(QPalette::WindowText));
        R.adjust(1, 1, -1, -1);
    }
    if (isDown()) {
        P.fillRect(R, FaceColor);
        Outline(P, R, Pal.color(QPalette::Dark));
        R.adjust(1, 1, -1, -1);
    } else if (!HotTrackButtons || Hot) {
        // The eight lines never put two colours on one pixel, so their order is free. In 75 x 25
        // without focus the face then fills columns 2 to 72 and rows 2 to 22.
        const int L = R.left(), T = R.top(), Rt = R.right(), B = R.bottom();
        Column(P, L, T, B, Pal.color(QPalette::Light));
        Row(P, T, L, Rt - 1, Pal.color(QPalette::Light));
        Column(P, Rt, T, B, Pal.color(QPalette::Shadow));
        Row(P, B, L + 1, Rt, Pal.color(QPalette::Shadow));
        Column(P, L + 1, T + 1, B - 1, Pal.color(QPalette::Midlight));
        Row(P, T + 1, L + 1, Rt - 2, Pal.color(QPalette::Midlight));
        Column(P, Rt - 1, T + 1, B - 1, Pal.color(QPalette::Dark));
        Row(P, B - 1, L + 2, Rt - 1, Pal.color(QPalette::Dark));
        P.fillRect(R.adjusted(2, 2, -2, -2), FaceColor);
    } else {
        P.fillRect(R, FaceColor);
    }
}

void TVelkColorBitBtn::DrawCaption(QPainter& P, const QRect& Bounds) const {
    const int Mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    if (isEnabled()) {
        P.setPen(palette().color(QPalette::ButtonText));
        P.drawText(Bounds, Qt::AlignCenter | Mnemonic, text());
        return;
    }
    const int Flags = Qt::AlignLeft | Qt::AlignTop | Mnemonic;
    // White first, one pixel right and down; drawn second it would cover the grey.
    P.setPen(QColor(0xFF, 0xFF, 0xFF));
    P.drawText(Bounds.translated(1, 1), Flags, text());
    P.setPen(QColor(0x80, 0x80, 0x80));
    P.drawText(Bounds, Flags, text());
}

void TVelkColorBitBtn::paintEvent(QPaintEvent*) {
    QPainter P(this);
    QRect R = rect();
    DrawFace(P, R);
    const bool Focused = IsFocused();
    // DrawFace has shrunk R further for a pressed button; going back to one pixel inside makes the
    // content move by just one pixel when pressed.
    if (Focused)
        R = rect().adjusted(1, 1, -1, -1);
    if (isDown())
        R.translate(1, 1);

    const QSize Glyph = GlyphSize();
    const QSize Caption =
        text().isEmpty()
            ? QSize(0, 0)
            : fontMetrics().boundingRect(QRect(0, 0, R.width(), 0), Qt::TextShowMnemonic, text()).size();
    const TGlyphCaptionPlacement Place =
        LayoutGlyphAndCaption(R, Glyph, Caption, GlyphLayout, GlyphMargin, GlyphSpacing);
    if (!Glyph.isEmpty())
        P.drawPixmap(Place.GlyphPos, StateImage(!isEnabled() ? StateDisabled
                                                : isDown()   ? StateDown
                                                             : StateUp));
    if (!Caption.isEmpty())
        DrawCaption(P, QRect(Place.CaptionPos, Caption));

    // Taken from rect() rather than R, so that it does not move with a press. In 75 x 25 it runs
    // from column 4 to column 70, four pixels from either side.
    if (Focused) {
        QPen Dots(palette().color(QPalette::WindowText), 1, Qt::CustomDashLine);
        Dots.setDashPattern({1, 1});
        P.setPen(Dots);
        P.setBrush(Qt::NoBrush);
        P.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}
