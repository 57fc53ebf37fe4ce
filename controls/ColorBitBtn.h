#pragma once

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>

#include <array>

class QPainter;
class QShortcut;

// The flat hot-tracking look of every colour button: the 3-D frame shows only
// while the mouse is over the button. Initially on.
extern bool HotTrackButtons;

enum TXButtonLayout { xblGlyphLeft, xblGlyphRight, xblGlyphTop, xblGlyphBottom, xblTextLeft, xblTextRight };

enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

// The results a button ends its modal dialog with (QDialog::done).
enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8
};

// Where glyph and caption go inside the rectangle R of the button face.
struct TGlyphCaptionPlacement {
    QPoint GlyphPos;
    QPoint CaptionPos;
};
// Glyph and Caption are the sizes of the glyph (one image) and of the caption,
// 0 x 0 when absent; Margin and Spacing -1 mean "centre" and "spread evenly".
TGlyphCaptionPlacement LayoutGlyphAndCaption(const QRect& R, QSize Glyph, QSize Caption,
                                             TXButtonLayout Layout, int Margin, int Spacing);

// The push button of every window: owner-drawn on a face colour of its own,
// with an optional glyph bitmap (up to four images side by side: up, disabled,
// down, exclusive) beside, above or below the caption. The caption is text(),
// Default is isDefault(); Tag is the dynamic property "tag".
class TVelkColorBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TVelkColorBitBtn(QWidget* Parent = nullptr);

    QColor Color() const { return FaceColor; }
    void SetColor(const QColor& C);

    QPixmap Glyph() const { return QPixmap::fromImage(GlyphImage); }
    // A bitmap whose width is a whole multiple of its height holds that many
    // images (one when more than four); its bottom-left pixel's colour is transparent.
    void SetGlyph(const QPixmap& Bitmap);
    int NumGlyphs() const { return GlyphCount; }
    void SetNumGlyphs(int N);

    // Reads back bkCustom for good once Default, Cancel, the modal result, the
    // glyph or the colour no longer match the kind.
    TBitBtnKind Kind() const;
    // A kind other than bkCustom brings its glyph, caption, modal result and the
    // Default and Cancel flags. A caption given before the button is first shown
    // (while its window is being built) is kept.
    void SetKind(TBitBtnKind K);

    TXButtonLayout Layout() const { return GlyphLayout; }
    void SetLayout(TXButtonLayout L);
    int Spacing() const { return GlyphSpacing; }
    void SetSpacing(int S);
    int Margin() const { return GlyphMargin; }
    void SetMargin(int M); // values below -1 are ignored

    // Non-zero: a click ends the modal dialog holding the button with this
    // result, after the click handlers have run.
    int ModalResult() const { return Result; }
    void SetModalResult(int R) { Result = R; }
    // Escape clicks a cancel button.
    bool Cancel() const { return EscapeShortcut != nullptr; }
    void SetCancel(bool On);

    bool MouseInControl() const { return Hot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void connectNotify(const QMetaMethod& Signal) override;

private:
    enum TGlyphState { StateUp, StateDisabled, StateDown, StateCount };

    void SetHot(bool On);
    void AfterClick();
    void KeepAfterClickLast();
    void StoreGlyph(const QImage& Bitmap);
    void DropStateImages();
    QSize GlyphSize() const;
    const QPixmap& StateImage(TGlyphState State);
    bool IsFocused() const;
    void DrawFace(QPainter& P, QRect& R) const;
    void DrawCaption(QPainter& P, const QRect& Bounds) const;

    QColor FaceColor;
    QImage GlyphImage;  // as given
    QImage GlyphSource; // the glyph with its transparent colour cleared, ARGB
    int GlyphCount = 1;
    std::array<QPixmap, StateCount> StateImages; // made on first use, for the current colour
    mutable TBitBtnKind ButtonKind = bkCustom;
    bool ModifiedGlyph = false;
    TXButtonLayout GlyphLayout = xblGlyphLeft;
    int GlyphSpacing = 4;
    int GlyphMargin = -1;
    int Result = mrNone;
    QShortcut* EscapeShortcut = nullptr;
    bool Hot = false;
    QMetaObject::Connection AfterClickConnection;
    bool Reconnecting = false;
};
