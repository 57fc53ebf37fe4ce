/*
 * Shows questions, messages and file choosers, or answers them from queues filled beforehand by
 * SetNextAnswer and SetNextFileName. Each call takes the front entry of its queue and opens no
 * window; when the queue is empty, the real dialog runs and blocks until it is closed. Questions
 * and messages share one queue, so a test queues an entry for each message too, in the order they
 * come up. The state is global and has no lock.
 */
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QQueue>

namespace {
QQueue<bool> NextAnswers;
QQueue<QString> NextFileNames;
QStringList ShownTexts;
QString LastFolder;
} // namespace

namespace Dialogs {

// Only texts a test answers are kept: the program never asks for them, so
// they must not pile up while it runs for a user.
bool AskYesNo(QWidget* Parent, const QString& Caption, const QString& Text) {
    if (!NextAnswers.isEmpty()) {
        ShownTexts << Text;
        return NextAnswers.dequeue();
    }
    // A plain question: the text says what is asked, no icon.
    QMessageBox box(QMessageBox::NoIcon, Caption, Text, QMessageBox::Yes | QMessageBox::No, Parent);
    // Enter answers Yes; Escape or closing the box counts as No.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void ShowMessage(QWidget* Parent, const QString& Caption, const QString& Text) {
    if (!NextAnswers.isEmpty()) {
        ShownTexts << Text;
        NextAnswers.dequeue();
        return;
    }
    QMessageBox::information(Parent, Caption, Text, QMessageBox::Ok);
}

// Turns pairs of description and patterns into Qt's form: "Trees|*.ged;*.txt" becomes "Trees
// (*.ged *.txt)". A last part without a partner is dropped.
QString QtFilter(const QString& Filter) {
    const QStringList parts = Filter.split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // A description that already shows its patterns in brackets is not given them twice.
        entries << (parts[i].contains('(' + patterns + ')') ? parts[i] : parts[i] + " (" + patterns + ")");
    }
    return entries.join(";;");
}

// Not the program's working folder, which the user never chose.
QString FileDialogFolder(const QString& TreeFile) {
    const QFileInfo tree(TreeFile);
    // The file itself need not exist, only its folder.
    return !TreeFile.isEmpty() && tree.dir().exists() ? tree.absolutePath() : QDir::homePath();
}

QString GetOpenFileName(QWidget* Parent, const QString& Filter, const QString& TreeFile) {
    // Set before the queue is looked at, so LastFileDialogFolder also works for a queued name.
    LastFolder = FileDialogFolder(TreeFile);
    if (!NextFileNames.isEmpty())
        return NextFileNames.dequeue();
    return QFileDialog::getOpenFileName(Parent, {}, LastFolder, QtFilter(Filter));
}

QString GetSaveFileName(QWidget* Parent, const QString& Filter, const QString& DefaultSuffix,
                        const QString& TreeFile) {
    LastFolder = FileDialogFolder(TreeFile);
    if (!NextFileNames.isEmpty())
        return NextFileNames.dequeue();
    QFileDialog dialog(Parent, {}, LastFolder, QtFilter(Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix);
    // With this option off, Qt asks before an existing file is chosen for replacement.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void SetNextAnswer(bool Yes) {
    NextAnswers.enqueue(Yes);
}

void SetNextFileName(const QString& FileName) {
    NextFileNames.enqueue(FileName);
}

// Hands over the texts gathered since the last call and starts afresh.
QStringList TakeShownTexts() {
    QStringList texts = ShownTexts;
    ShownTexts.clear();
    return texts;
}

QString LastFileDialogFolder() {
    return LastFolder;
}

} // namespace Dialogs
