#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QQueue>

namespace {
QQueue<bool> NextAnswers;
QQueue<QString> NextFileNames;
QStringList ShownTexts;
} // namespace

namespace Dialogs {

bool AskYesNo(QWidget* Parent, const QString& Caption, const QString& Text) {
    ShownTexts << Text;
    if (!NextAnswers.isEmpty())
        return NextAnswers.dequeue();
    // A plain question: the text says what is asked, no icon.
    QMessageBox box(QMessageBox::NoIcon, Caption, Text, QMessageBox::Yes | QMessageBox::No, Parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void ShowMessage(QWidget* Parent, const QString& Caption, const QString& Text) {
    ShownTexts << Text;
    if (!NextAnswers.isEmpty()) {
        NextAnswers.dequeue();
        return;
    }
    QMessageBox::information(Parent, Caption, Text, QMessageBox::Ok);
}

QString QtFilter(const QString& Filter) {
    const QStringList parts = Filter.split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        entries << (parts[i].contains('(' + patterns + ')') ? parts[i] : parts[i] + " (" + patterns + ")");
    }
    return entries.join(";;");
}

QString GetOpenFileName(QWidget* Parent, const QString& Filter) {
    if (!NextFileNames.isEmpty())
        return NextFileNames.dequeue();
    return QFileDialog::getOpenFileName(Parent, {}, {}, QtFilter(Filter));
}

QString GetSaveFileName(QWidget* Parent, const QString& Filter, const QString& DefaultSuffix) {
    if (!NextFileNames.isEmpty())
        return NextFileNames.dequeue();
    QFileDialog dialog(Parent, {}, {}, QtFilter(Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void SetNextAnswer(bool Yes) { NextAnswers.enqueue(Yes); }

void SetNextFileName(const QString& FileName) { NextFileNames.enqueue(FileName); }

QStringList TakeShownTexts() {
    QStringList texts = ShownTexts;
    ShownTexts.clear();
    return texts;
}

} // namespace Dialogs
