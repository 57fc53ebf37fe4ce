/*
 * Checks a push button's look and behaviour by rendering it into an image and comparing single
 * pixels, and by sending it events or clicks and reading its state. Helpers draw glyph strips with
 * a known dot colour per image, read pixels and palette roles, and deliver enter, move and leave
 * events. A test changes one thing, such as glyph, colour, down state or mouse position, then
 * grabs the button again. The later tests put buttons into forms and dialogs to check default
 * framing, modal results, Escape and closing. The hot-tracking flag is global, so it is set again
 * before each test.
 */
#include <QDialog>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "controls/ColorBitBtn.h"

namespace {

const QColor Olive(128, 128, 0);
const QColor Face(200, 220, 255);

// Count images of 16 x 16 side by side on an olive ground, each with a dot of its own colour.
QPixmap Glyph(int Width, int Height = 16) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    // A height of 0 gives a null image, which cannot be painted on. The null pixmap returned here
    // serves as the empty glyph in the counting test.
    if (Image.isNull())
        return QPixmap();
    Image.fill(Olive);
    QPainter P(&Image);
    const QColor Dots[] = {Qt::blue, Qt::darkGray, Qt::red, Qt::green};
    // A dot is drawn for each image that starts inside the width: 48 gives blue, dark grey and
    // red. The limit of 4 matches the colour list and also ends the loop if Height were 0.
    for (int i = 0; i * Height < Width && i < 4; ++i)
        P.fillRect(i * Height + 6, 6, 4, 4, Dots[i]);
    return QPixmap::fromImage(Image);
}

// Pixels and palette colours compared as plain RGB values.
QColor PixelAt(QWidget& W, int x, int y) {
    // grab() renders afresh, so the pixel shows the state at the time of the call, even if the
    // button was never shown. The coordinates are image pixels, which equal widget coordinates at
    // a device pixel ratio of 1.
    return QColor(W.grab().toImage().pixel(x, y));
}
QColor Role(const QWidget& W, QPalette::ColorRole R) {
    return QColor(W.palette().color(R).rgb());
}

// Delivery is direct, so the button has handled the event when this returns and the caller can
// check at once. At matters for enter and move and is ignored for other types.
void Send(QWidget& W, QEvent::Type Type, QPoint At = {}) {
    if (Type == QEvent::Enter) {
        // Qt's widget code casts an enter event to QEnterEvent, so a plain QEvent of that type
        // would not do.
        QEnterEvent E(At, At, W.mapToGlobal(At));
        QApplication::sendEvent(&W, &E);
    } else if (Type == QEvent::MouseMove) {
        QMouseEvent E(Type, At, W.mapToGlobal(At), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&W, &E);
    } else {
        QEvent E(Type);
        QApplication::sendEvent(&W, &E);
    }
}

// A button of 75 x 25 on the face colour; its glyph of 16 x 16 lies at (30, 5)
// when it has no caption.
struct TButtonFixture {
    TVelkColorBitBtn Button;
    TButtonFixture() {
        // The pixel positions in the tests rest on this size: a glyph alone starts at (75 - 16) /
        // 2 = 29.5, rounded up to 30.
        Button.resize(75, 25);
        Button.SetColor(Face);
    }
};

} // namespace

class ColorBitBtnTest : public QObject {
    Q_OBJECT
private slots:
    // One test switches the flag off; setting it before each test keeps that from reaching the
    // next.
    void init() { HotTrackButtons = true; }

    void laysOutGlyphAndCaption() {
        struct Case {
            const char* Name;
            QRect R;
            QSize Glyph, Caption;
            TXButtonLayout Layout;
            int Margin, Spacing;
            QPoint GlyphPos, CaptionPos;
        };
        const QSize G(16, 16), C(30, 13), None(0, 0);
        const QRect Wide(0, 0, 75, 25), Tall(0, 0, 75, 50);
        // Margin -1 centres, and spacing -1 shares out the free room. Centred: 16 + 4 + 30 = 50
        // leaves 25 of 75, half rounded up is 13, and the caption starts at 13 + 16 + 4 = 33.
        // Spread: 75 - 46 = 29, a third is 9, so the glyph is at 9 and the caption at 9 + 16 + 9 =
        // 34.
        const Case Cases[] = {
            {"glyph left, centred", Wide, G, C, xblGlyphLeft, -1, 4, {13, 5}, {33, 6}},
            {"glyph right, centred", Wide, G, C, xblGlyphRight, -1, 4, {46, 5}, {12, 6}},
            {"spread evenly", Wide, G, C, xblGlyphLeft, -1, -1, {9, 5}, {34, 6}},
            {"margin given, spread", Wide, G, C, xblGlyphLeft, 2, -1, {2, 5}, {31, 6}},
            {"margin and spacing given", Wide, G, C, xblGlyphLeft, 3, 1, {3, 5}, {20, 6}},
            {"glyph top", Tall, G, C, xblGlyphTop, -1, 4, {30, 9}, {23, 29}},
            {"glyph bottom", Tall, G, C, xblGlyphBottom, -1, 4, {30, 25}, {23, 8}},
            {"text left, margin from the heights", Wide, None, C, xblTextLeft, -1, 4, {69, 13}, {6, 6}},
            {"text right", Wide, None, C, xblTextRight, -1, 4, {6, 13}, {39, 6}},
            {"no caption: no spacing", Wide, G, None, xblGlyphLeft, -1, 4, {30, 5}, {46, 13}},
            {"moved by the face's corner", QRect(1, 1, 73, 23), G, C, xblGlyphLeft, -1, 4, {13, 5}, {33, 6}},
        };
        for (const Case& K : Cases) {
            const TGlyphCaptionPlacement Place =
                LayoutGlyphAndCaption(K.R, K.Glyph, K.Caption, K.Layout, K.Margin, K.Spacing);
            // The case name is the failure message, since all cases share this one line.
            QVERIFY2(Place.GlyphPos == K.GlyphPos && Place.CaptionPos == K.CaptionPos, K.Name);
        }
    }

    void countsImagesOfTheGlyph() {
        TVelkColorBitBtn Button;
        const struct {
            int Width, Height, Expected;
        } Cases[] = {{32, 16, 2}, {64, 16, 4}, {80, 16, 1}, {32, 16, 2},
                     {50, 16, 2}, {16, 0, 2},  {48, 16, 3}};
        // One button goes through all cases, so their order counts. 80 x 16 would be five images
        // and gives 1; 50 is no multiple of 16 and the empty glyph has no height, so both leave
        // the 2 set by the case before them.
        for (const auto& K : Cases) {
            Button.SetGlyph(Glyph(K.Width, K.Height));
            QCOMPARE(Button.NumGlyphs(), K.Expected);
        }
        // Too large a count is cut to 4, while 0 is ignored and leaves that 4 standing.
        Button.SetNumGlyphs(7);
        QCOMPARE(Button.NumGlyphs(), 4);
        Button.SetNumGlyphs(0);
        QCOMPARE(Button.NumGlyphs(), 4);
    }

    void ignoresMarginBelowMinusOne() {
        TVelkColorBitBtn Button;
        Button.SetMargin(3);
        // -2 leaves the 3 in place, but -1 is a valid value and must still be accepted.
        Button.SetMargin(-2);
        QCOMPARE(Button.Margin(), 3);
        Button.SetMargin(-1);
        QCOMPARE(Button.Margin(), -1);
    }

    void drawsGlyphImagePerState() {
        TButtonFixture F;
        F.Button.SetGlyph(Glyph(48));
        // The dot covers x 36 to 39 and y 11 to 14 on the button, so (37, 12) lies inside it and
        // (30, 5) is the glyph's own corner.
        const QPoint Dot(30 + 7, 5 + 7), Ground(30, 5);
        QCOMPARE(PixelAt(F.Button, Dot.x(), Dot.y()), QColor(Qt::blue));
        QCOMPARE(PixelAt(F.Button, Ground.x(), Ground.y()), Face); // olive is the transparent ground
        F.Button.setDown(true);
        // Three images are up, disabled and down, so down shows the red one. The probe one pixel
        // further, at (38, 13), is still inside the dot.
        QCOMPARE(PixelAt(F.Button, Dot.x() + 1, Dot.y() + 1), QColor(Qt::red));
        F.Button.setDown(false);
        F.Button.setEnabled(false);
        QCOMPARE(PixelAt(F.Button, Dot.x(), Dot.y()), QColor(Qt::darkGray));
        // Down falls back to up below three images.
        F.Button.setEnabled(true);
        F.Button.SetGlyph(Glyph(32));
        F.Button.setDown(true);
        QCOMPARE(PixelAt(F.Button, Dot.x() + 1, Dot.y() + 1), QColor(Qt::blue));
    }

    void repaintsGlyphOnNewColour() {
        TButtonFixture F;
        F.Button.SetGlyph(Glyph(16));
        QCOMPARE(PixelAt(F.Button, 30, 5), Face);
        const QColor Pink(255, 200, 220);
        // The glyph's see-through ground must take on the new colour while its dot stays as it
        // was.
        F.Button.SetColor(Pink);
        QCOMPARE(PixelAt(F.Button, 30, 5), Pink);
        QCOMPARE(PixelAt(F.Button, 30 + 7, 5 + 7), QColor(Qt::blue));
    }

    void disabledShowsOneImageGlyphUnchangedAndGreyCaption() {
        TButtonFixture F;
        F.Button.SetGlyph(Glyph(16));
        F.Button.setText("MMMM");
        const QImage Enabled = F.Button.grab().toImage();
        F.Button.setEnabled(false);
        const QImage Disabled = F.Button.grab().toImage();
        // The caption's width depends on the font, so the glyph's place is worked out with the
        // layout function and not written as fixed numbers.
        const TGlyphCaptionPlacement Place = LayoutGlyphAndCaption(
            F.Button.rect(), QSize(16, 16), F.Button.fontMetrics().size(Qt::TextShowMnemonic, "MMMM"),
            xblGlyphLeft, -1, 4);
        QCOMPARE(Disabled.copy(QRect(Place.GlyphPos, QSize(16, 16))),
                 Enabled.copy(QRect(Place.GlyphPos, QSize(16, 16))));
        auto Has = [](const QImage& Image, auto Test) {
            for (int y = 0; y < Image.height(); ++y)
                for (int x = 0; x < Image.width(); ++x)
                    if (Test(Image.pixelColor(x, y)))
                        return true;
            return false;
        };
        auto Grey = [](QColor C) { return C == QColor(0x80, 0x80, 0x80); };
        // The white shadow: clearly lighter than the face.
        auto White = [](QColor C) {
            // The face adds up to 200 + 220 + 255 = 675, so a pixel must exceed 715. Pure white,
            // 765, passes and the face itself does not.
            return C.red() + C.green() + C.blue() > Face.red() + Face.green() + Face.blue() + 40;
        };
        QVERIFY(Has(Disabled, Grey));
        QVERIFY(Has(Disabled, White));
        QVERIFY(!Has(Enabled, Grey));
        QVERIFY(!Has(Enabled, White));
    }

    void showsFrameOnlyWhileMouseIsOver() {
        TButtonFixture F;
        const QColor Light = Role(F.Button, QPalette::Light);
        QCOMPARE(PixelAt(F.Button, 0, 0), Face);
        Send(F.Button, QEvent::Enter, {5, 5});
        QVERIFY(F.Button.MouseInControl());
        QCOMPARE(PixelAt(F.Button, 0, 0), Light);
        // The last pixel is (74, 24), so this point is one beyond it and still counts; x = 76 does
        // not, and that move ends the hot look without a leave event.
        Send(F.Button, QEvent::MouseMove, {75, 25}); // the right and bottom edges count as inside
        QVERIFY(F.Button.MouseInControl());
        Send(F.Button, QEvent::MouseMove, {76, 10});
        QVERIFY(!F.Button.MouseInControl());
        QCOMPARE(PixelAt(F.Button, 0, 0), Face);
        Send(F.Button, QEvent::MouseMove, {10, 10});
        QVERIFY(F.Button.MouseInControl());
        Send(F.Button, QEvent::Leave);
        QVERIFY(!F.Button.MouseInControl());
    }

    void clickEndsHotLook() {
        TButtonFixture F;
        Send(F.Button, QEvent::Enter, {5, 5});
        F.Button.click();
        QVERIFY(!F.Button.MouseInControl());
        // The click drops the hot look though the mouse never left; the next move inside brings it
        // back.
        Send(F.Button, QEvent::MouseMove, {6, 5});
        QVERIFY(F.Button.MouseInControl());
    }

    void alwaysShowsFrameWithoutHotTracking() {
        HotTrackButtons = false;
        TButtonFixture F;
        QCOMPARE(PixelAt(F.Button, 0, 0), Role(F.Button, QPalette::Light));
        QCOMPARE(PixelAt(F.Button, 74, 24), Role(F.Button, QPalette::Shadow));
        Send(F.Button, QEvent::Enter, {5, 5});
        // With the flag off the frame is permanent, and entering does not even record the mouse as
        // inside.
        QVERIFY(!F.Button.MouseInControl());
    }

    void pressedLookHasShadowOutline() {
        TButtonFixture F;
        F.Button.setDown(true);
        QCOMPARE(PixelAt(F.Button, 0, 0), Role(F.Button, QPalette::Dark));
        // The outline is one pixel wide: the face colour starts at (1, 1).
        QCOMPARE(PixelAt(F.Button, 1, 1), Face);
    }

    void defaultButtonIsFramedWhileFocusIsOffButtons() {
        // The dialog owns the controls created with new and deletes them at the end of the test.
        // It is never shown, so setFocus() just records its focus widget.
        QDialog Dialog;
        auto* Edit = new QLineEdit(&Dialog);
        auto* Ok = new TVelkColorBitBtn(&Dialog);
        auto* Other = new TVelkColorBitBtn(&Dialog);
        Ok->setGeometry(10, 40, 75, 25);
        Other->setGeometry(90, 40, 75, 25);
        Ok->setDefault(true);
        Edit->setFocus();
        const QColor Frame = Role(*Ok, QPalette::WindowText);
        QCOMPARE(PixelAt(*Ok, 0, 0), Frame);
        // Focus on another button takes the frame from the default button, although Ok had it
        // while the edit field was focused.
        Other->setFocus();
        QCOMPARE(PixelAt(*Ok, 0, 0), Ok->Color());
    }

    void kindBringsCaptionResultAndFlags() {
        const struct {
            TBitBtnKind Kind;
            const char* Caption;
            int Result;
            bool Default, Cancel;
        } Cases[] = {
            {bkOK, "OK", mrOk, true, false},
            {bkCancel, "Cancel", mrCancel, false, true},
            {bkHelp, "&Help", mrNone, false, false},
            {bkYes, "&Yes", mrYes, true, false},
            {bkNo, "&No", mrNo, false, true},
            {bkClose, "&Close", mrNone, false, false},
            {bkAbort, "Abort", mrAbort, false, false},
            {bkRetry, "&Retry", mrRetry, false, false},
            {bkIgnore, "&Ignore", mrIgnore, false, false},
            {bkAll, "&All", mrAll, false, false},
        };
        for (const auto& K : Cases) {
            // A new button per kind, so no caption, flag or result carries over from the kind
            // before.
            TVelkColorBitBtn Button;
            Button.SetKind(K.Kind);
            QCOMPARE(Button.Kind(), K.Kind);
            QCOMPARE(Button.text(), QString(K.Caption));
            QCOMPARE(Button.ModalResult(), K.Result);
            QCOMPARE(Button.isDefault(), K.Default);
            QCOMPARE(Button.Cancel(), K.Cancel);
            QCOMPARE(Button.NumGlyphs(), 2);
            // Two images of 18 x 18 side by side, in line with the count of 2.
            QCOMPARE(Button.Glyph().size(), QSize(36, 18));
        }
    }

    void kindBecomesCustomForGood() {
        const std::function<void(TVelkColorBitBtn&)> Changes[] = {
            [](TVelkColorBitBtn& B) { B.SetColor(Qt::yellow); },
            [](TVelkColorBitBtn& B) { B.SetGlyph(Glyph(16)); },
            [](TVelkColorBitBtn& B) { B.setDefault(false); },
            [](TVelkColorBitBtn& B) { B.SetModalResult(mrNone); },
            [](TVelkColorBitBtn& B) { B.SetCancel(true); },
        };
        for (const auto& Change : Changes) {
            TVelkColorBitBtn Button;
            Button.SetKind(bkOK);
            Change(Button);
            QCOMPARE(Button.Kind(), bkCustom);
            // These are the values bkOK brings, yet restoring them does not restore the kind.
            Button.setDefault(true);
            Button.SetModalResult(mrOk);
            Button.SetCancel(false);
            QCOMPARE(Button.Kind(), bkCustom);
        }
    }

    void kindKeepsCaptionGivenWhileWindowIsBuilt() {
        QWidget Form;
        auto* Button = new TVelkColorBitBtn(&Form);
        Button->setText("&Weiter");
        Button->SetKind(bkOK);
        QCOMPARE(Button->text(), QString("&Weiter"));
        // Showing the form is the turning point: before it a caption set by hand survives
        // SetKind(), afterwards the kind's caption replaces it.
        Form.show();
        Button->SetKind(bkYes);
        QCOMPARE(Button->text(), QString("&Yes"));
    }

    void modalResultEndsDialogAfterClickHandlers() {
        QDialog Dialog;
        auto* Button = new TVelkColorBitBtn(&Dialog);
        Button->SetModalResult(mrOk);
        bool ShownInHandler = false;
        connect(Button, &QAbstractButton::clicked, [&] { ShownInHandler = Dialog.isVisible(); });
        // The timer fires once exec() runs its event loop; a click made before that would come too
        // early to end it.
        QTimer::singleShot(0, Button, &QAbstractButton::click);
        QCOMPARE(Dialog.exec(), int(mrOk));
        // The dialog was still visible in the handler, so clicked handlers run before the modal
        // result closes it.
        QVERIFY(ShownInHandler);
    }

    void escapeClicksCancelButton() {
        QDialog Dialog;
        auto* Edit = new QLineEdit(&Dialog);
        auto* Button = new TVelkColorBitBtn(&Dialog);
        Button->SetKind(bkCancel);
        QTimer::singleShot(0, Edit, [&] {
            // Focus and key need an active window, hence the wait inside the running dialog. The
            // key goes to the edit field, not to the button.
            Dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&Dialog));
            Edit->setFocus();
            QTest::keyClick(Edit, Qt::Key_Escape);
        });
        QCOMPARE(Dialog.exec(), int(mrCancel));
    }

    void doubleClickGivesTwoClicks() {
        TButtonFixture F;
        int Clicks = 0;
        connect(&F.Button, &QAbstractButton::clicked, [&] { ++Clicks; });
        QTest::mouseClick(&F.Button, Qt::LeftButton);
        // The double-click event acts as the second press, and the release after it completes the
        // second click.
        QTest::mouseDClick(&F.Button, Qt::LeftButton); // the window system's second press
        QTest::mouseRelease(&F.Button, Qt::LeftButton);
        QCOMPARE(Clicks, 2);
    }

    void closeKindClosesItsWindow() {
        QWidget Form;
        auto* Button = new TVelkColorBitBtn(&Form);
        Button->SetKind(bkClose);
        Form.show();
        Button->click();
        QVERIFY(!Form.isVisible());
    }
};

// Supplies main() with a QApplication and runs the test slots; the moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ColorBitBtnTest)
#include "ColorBitBtnTest.moc"
