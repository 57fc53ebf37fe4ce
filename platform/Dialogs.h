#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Message boxes and file dialogs of the program. Window tests answer them in
// advance: a queued answer or file name is used instead of showing the dialog.
namespace Dialogs {

// A question with the buttons Yes and No; true for Yes.
bool AskYesNo(QWidget* Parent, const QString& Caption, const QString& Text);
// A message with an OK button.
void ShowMessage(QWidget* Parent, const QString& Caption, const QString& Text);
// File dialogs with a filter of "description|pattern|description|pattern" pairs;
// an empty name when cancelled. They open in the folder of TreeFile, the open
// family tree, or in the user's home when there is none.
QString GetOpenFileName(QWidget* Parent, const QString& Filter, const QString& TreeFile);
QString GetSaveFileName(QWidget* Parent, const QString& Filter, const QString& DefaultSuffix,
                        const QString& TreeFile);
// The folder a file dialog opens in for the open family tree TreeFile.
QString FileDialogFolder(const QString& TreeFile);

// Converts a "description|pattern|..." filter into Qt's "description (pattern);;..." form.
QString QtFilter(const QString& Filter);

// Test hooks.
void SetNextAnswer(bool Yes);
void SetNextFileName(const QString& FileName); // an empty name cancels the dialog
// The texts of the questions and messages answered by SetNextAnswer so far; cleared by the call.
QStringList TakeShownTexts();
// The folder the last file dialog opened in (or would have, when answered).
QString LastFileDialogFolder();

} // namespace Dialogs
