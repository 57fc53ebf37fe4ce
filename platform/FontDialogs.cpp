#include "platform/FontDialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QQueue>
#include <QVBoxLayout>

namespace {
QQueue<std::optional<Dialogs::TFontChoice>> NextFonts;
QQueue<std::optional<QColor>> NextColours;

void ShowSwatch(QPushButton* Button, const QColor& Colour) {
    QPixmap swatch(32, 14);
    swatch.fill(Colour);
    Button->setIcon(swatch);
    Button->setIconSize(swatch.size());
}

// The font as the face it is drawn in: Qt's font dialog knows no substituted
// family ("Arial" is drawn as Liberation Sans) and chooses a style by its name,
// else taking the family's first style, often an italic one ("Oblique" before
// "Book" in DejaVu Sans).
QFont DrawnFace(const QFont& Font) {
    const QFontInfo drawn(Font);
    QFont face = Font;
    face.setFamily(drawn.family());
    face.setStyleName(drawn.styleName());
    return face;
}

// Qt's font dialog knows no colour: it is embedded without its buttons, with a
// colour button below it.
class TFontColourDialog : public QDialog {
public:
    TFontColourDialog(QWidget* Parent, const QFont& Font, const QColor& Colour, const QString& ColourLabel)
        : QDialog(Parent), Fonts(new QFontDialog(DrawnFace(Font), this)), ColourButton(new QPushButton(this)),
          Chosen(Colour) {
        setWindowTitle(Fonts->windowTitle());
        Fonts->setWindowFlags(Qt::Widget);
        Fonts->setOptions(QFontDialog::NoButtons | QFontDialog::ScalableFonts);
        ColourButton->setObjectName("ColourButton");
        ShowSwatch(ColourButton, Chosen);
        connect(ColourButton, &QPushButton::clicked, this, [this] {
            if (const std::optional<QColor> c = Dialogs::ChooseColour(this, Chosen)) {
                Chosen = *c;
                ShowSwatch(ColourButton, Chosen);
            }
        });
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* colourRow = new QHBoxLayout;
        colourRow->addWidget(new QLabel(ColourLabel, this));
        colourRow->addWidget(ColourButton);
        colourRow->addStretch(1);
        auto* column = new QVBoxLayout(this);
        column->addWidget(Fonts);
        column->addLayout(colourRow);
        column->addWidget(buttons);
    }

    Dialogs::TFontChoice Choice() const { return {Fonts->currentFont(), Chosen}; }

private:
    QFontDialog* const Fonts;
    QPushButton* const ColourButton;
    QColor Chosen;
};
} // namespace

namespace Dialogs {

std::optional<TFontChoice> ChooseFont(QWidget* Parent, const QFont& Font, const QColor& Colour,
                                      const QString& ColourLabel) {
    if (!NextFonts.isEmpty())
        return NextFonts.dequeue();
    TFontColourDialog dialog(Parent, Font, Colour, ColourLabel);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

std::optional<QColor> ChooseColour(QWidget* Parent, const QColor& Colour) {
    if (!NextColours.isEmpty())
        return NextColours.dequeue();
    const QColor chosen = QColorDialog::getColor(Colour, Parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

void SetNextFont(const std::optional<TFontChoice>& Choice) {
    NextFonts.enqueue(Choice);
}

void SetNextColour(const std::optional<QColor>& Colour) {
    NextColours.enqueue(Colour);
}

} // namespace Dialogs
