#pragma once

#include <QEvent>
#include <QString>

#include "platform/Components.h" // the text numbers that translating applies

class QObject;
class QWidget;

// The language messages: a window gets LanguageChangingEvent before its texts
// are applied and LanguageChangedEvent after, both delivered synchronously.
inline const QEvent::Type LanguageChangingEvent = static_cast<QEvent::Type>(QEvent::User + 1000);
inline const QEvent::Type LanguageChangedEvent = static_cast<QEvent::Type>(QEvent::User + 2000);

// The text of a number as a QString.
QString Text(int Id);

// Applies the texts of the tables to one component by its tag; nothing for a tag of 0 or less.
void TranslateComponent(QObject* Component);
// Every component of the window, in creation order, then the window itself.
void TranslateComponents(QWidget* Form);
// Sends LanguageChangingEvent, applies the texts, sends LanguageChangedEvent.
void TranslateForm(QWidget* Form);

// Qt's own texts (file dialogs, the buttons of message boxes) follow the
// language in force: German gets Qt's German translation, any other English.
void ApplyQtTranslations();

// Chooses the start language from the stored settings or the user's locale.
// Gives the message of a language file that could not be used, else empty.
QString ChooseStartLanguage();
