#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

// The font and colour dialogs of the program. Window tests answer them in
// advance, as the other dialogs of Dialogs.h.
namespace Dialogs {

struct TFontChoice {
    QFont Font;
    QColor Colour;
};

// The font dialog of scalable fonts with their effects (underline, strike-out)
// and, beside it, the font's colour under ColourLabel. Starts with Font and
// Colour; gives the user's choice, nothing when cancelled.
std::optional<TFontChoice> ChooseFont(QWidget* Parent, const QFont& Font, const QColor& Colour,
                                      const QString& ColourLabel);
// The colour dialog with the custom colours; starts with Colour, nothing when cancelled.
std::optional<QColor> ChooseColour(QWidget* Parent, const QColor& Colour);

// Test hooks: nothing (std::nullopt) cancels the dialog.
void SetNextFont(const std::optional<TFontChoice>& Choice);
void SetNextColour(const std::optional<QColor>& Colour);

} // namespace Dialogs
