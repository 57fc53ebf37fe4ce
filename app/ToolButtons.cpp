// The tool buttons of the main window and their layout after a language change.

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "app/MainWindow.h"
#include "app/ToolGlyphs.h"
#include "controls/ColorBitBtn.h"
#include "shell/Translate.h"

namespace {
constexpr int ButtonHeight = 25;
// ButtonSave covers pixels 56 to 80, so 15 free pixels set the captioned buttons apart from the
// three that show only a picture.
constexpr int FirstCaptionedLeft = 96;
constexpr int GapBeforeLocations = 11;
constexpr int OccupationsLeft = 376;
} // namespace

// Builds the buttons from one table and ends with LayoutToolButtons, which needs CaptionedButtons
// filled. The list is appended to, never cleared here, so a second call would enter a second set
// of buttons.
void TMainForm::CreateToolButtons() {
    ButtonPanel = new QWidget(TopPanel);
    ButtonPanel->setObjectName("ButtonPanel");
    auto* row = new QHBoxLayout(TopPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ButtonPanel);

    struct Spec {
        const char* Name;
        int Left, Width, Tag;
        bool Glyph;
        TToolGlyph Picture;
        void (TMainForm::*Click)();
    };
    const Spec specs[] = {
        {"SpeedButton1", 8, 25, 0, true, TToolGlyph::NewFile, &TMainForm::MenuNewClick},
        {"SpeedButton2", 32, 25, 0, true, TToolGlyph::OpenFile, &TMainForm::MenuOpenClick},
        {"ButtonSave", 56, 25, 0, true, TToolGlyph::Save, &TMainForm::ButtonSaveClick},
        {"ButtonNewIndividual", 96, 49, 3100, true, TToolGlyph::NewPerson,
         &TMainForm::MenuNewIndividualClick},
        {"ButtonEditIndividual", 144, 73, 3101, true, TToolGlyph::EditPerson,
         &TMainForm::MenuEditIndividualClick},
        {"ButtonLocations", 224, 33, 3110, false, {}, &TMainForm::MenuEditLocationsClick},
        {"ButtonNotes", 264, 41, 3111, true, TToolGlyph::Notes, &TMainForm::MenuEditNotesClick},
        {"ButtonMedia", 304, 41, 3112, false, {}, &TMainForm::MenuEditMediaClick},
        {"SpeedButton6", OccupationsLeft, 49, 0, false, {}, &TMainForm::SpeedButton6Click},
    };
    for (const Spec& s : specs) {
        auto* b = new TVelkColorBitBtn(ButtonPanel);
        b->setObjectName(s.Name);
        // For a button with a tag, left and width hold only until LayoutToolButtons computes them
        // from the caption; the top edge of 1 stays.
        b->setGeometry(s.Left, 1, s.Width, ButtonHeight);
        b->SetColor(palette().color(QPalette::Button));
        b->setFocusPolicy(Qt::NoFocus);
        if (s.Glyph) {
            b->SetGlyph(ToolGlyph(s.Picture));
            // The picture is two images side by side, normal and disabled; the count tells the
            // button to show one of them at a time.
            b->SetNumGlyphs(2);
        }
        // Table order becomes the order in CaptionedButtons and so the order from left to right on
        // the panel. A tag of 0 keeps a button out of that list.
        if (s.Tag) {
            SetTag(b, s.Tag);
            b->setText("-"); // any caption: the texts replace it
            CaptionedButtons << b;
        }
        if (s.Click)
            connect(b, &QPushButton::clicked, this, s.Click);
    }
    // Found by object name, here and in LayoutToolButtons, so a new name in the table must be
    // changed in both places.
    auto* occupations = ButtonPanel->findChild<TVelkColorBitBtn*>("SpeedButton6");
    occupations->setText("Berufe");
    occupations->setEnabled(false);
    FileButtons = {ButtonPanel->findChild<TVelkColorBitBtn*>("ButtonSave")};
    FileButtons << CaptionedButtons;
    LayoutToolButtons();
}

void TMainForm::LayoutToolButtons() {
    const QFontMetrics metrics(font());
    TVelkColorBitBtn* previous = nullptr;
    for (TVelkColorBitBtn* b : CaptionedButtons) {
        // Half the pixmap is one image: a 32 pixel wide glyph takes up 16 pixels of the button.
        const int glyphWidth = b->Glyph().isNull() ? 0 : b->Glyph().width() / 2;
        const int width = metrics.horizontalAdvance(b->text()) + glyphWidth + 2 * b->Spacing();
        int left = FirstCaptionedLeft;
        // QRect::right() is the last pixel inside, hence the + 1. After a button at 96 that is 64
        // wide, right() is 159 and the next starts at 161, or at 171 if it is ButtonLocations.
        if (previous)
            left = previous->geometry().right() + 1 +
                   (b->objectName() == "ButtonLocations" ? GapBeforeLocations : 1);
        b->setGeometry(left, b->y(), width, ButtonHeight);
        previous = b;
    }
    // previous is now the last captioned button, so CaptionedButtons must not be empty here.
    ButtonPanel->setFixedWidth(previous->geometry().right() + 2);
    // The always disabled occupations button keeps its place unless a longer
    // caption of the buttons before it reaches there: it never covers one.
    auto* occupations = ButtonPanel->findChild<TVelkColorBitBtn*>("SpeedButton6");
    occupations->move(std::max(OccupationsLeft, previous->geometry().right() + 2), occupations->y());
}
