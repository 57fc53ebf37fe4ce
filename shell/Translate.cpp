#include "shell/Translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QWidget>

#include "platform/Registry.h"
#include "texts/LanguageTexts.h"

QString Text(int Id) {
    return QString::fromStdString(GetText(Id));
}

namespace {
// A page of a tab widget: the tab's caption is its text.
void TranslateTabPage(QWidget* Page, const QString& Caption) {
    for (QObject* p = Page->parent(); p; p = p->parent())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            int i = tabs->indexOf(Page);
            if (i >= 0)
                tabs->setTabText(i, Caption);
            return;
        }
}

// A hint whose text the tables lack stays empty rather than showing its number:
// unlike a caption, a hint would otherwise pop up on every window.
QString HintText(int Id) {
    QString hint = Text(Id);
    return hint == QString("<%1>").arg(Id) ? QString() : hint;
}

bool IsPushButton(const QObject* C) {
    return C->inherits("QPushButton") || C->inherits("TVelkColorBitBtn");
}

// A top-level window, or the window inside a frame of the main window.
bool IsForm(const QWidget* W) {
    return W->isWindow() || qobject_cast<const QMdiSubWindow*>(W->parentWidget());
}

// Edits that show their text number as a hint only.
bool IsEdit(const QObject* C) {
    return C->inherits("QLineEdit") || C->inherits("QTextEdit") || C->inherits("TRichEditLine");
}
} // namespace

// Each test stands alone, as a component may pass several.
void TranslateComponent(QObject* C) {
    const int tag = TagOf(C);
    if (tag <= 0)
        return;
    const QString text = Text(tag);
    if (auto* action = qobject_cast<QAction*>(C))
        action->setText(text);
    if (IsPushButton(C)) {
        auto* button = static_cast<QAbstractButton*>(C);
        if (!button->text().isEmpty()) // a glyph-only button keeps its empty caption
            button->setText(text);
        button->setToolTip(HintText(tag + 1000));
    }
    if (auto* label = qobject_cast<QLabel*>(C)) {
        // A text that has its colon already ("Last Name:") gets no second one.
        label->setText(label->buddy() && !text.endsWith(':') ? text + ":" : text);
        label->setToolTip(HintText(tag + 1000));
    }
    if (auto* group = qobject_cast<QGroupBox*>(C))
        group->setTitle(text);
    if (C->inherits("TVelkColorTabSheet") || C->property("tabSheet").toBool())
        TranslateTabPage(static_cast<QWidget*>(C), text);
    if (auto* w = qobject_cast<QWidget*>(C); w && IsForm(w))
        w->setWindowTitle(text);
    if (IsEdit(C))
        static_cast<QWidget*>(C)->setToolTip(HintText(tag));
}

void TranslateComponents(QWidget* Form) {
    for (QObject* c : Form->findChildren<QObject*>())
        TranslateComponent(c);
    TranslateComponent(Form);
}

void TranslateForm(QWidget* Form) {
    QEvent changing(LanguageChangingEvent);
    QCoreApplication::sendEvent(Form, &changing);
    TranslateComponents(Form);
    QEvent changed(LanguageChangedEvent);
    QCoreApplication::sendEvent(Form, &changed);
}

void ApplyQtTranslations() {
    static QPointer<QTranslator> german;
    const bool wanted = CurrentLanguage == LanguageGerman;
    if (wanted == bool(german))
        return;
    if (!wanted) {
        delete german; // which removes it from the application
        return;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator; // Qt's texts stay English where its translations are not installed
        return;
    }
    QCoreApplication::installTranslator(translator);
    german = translator;
}

QString ChooseStartLanguage() {
    TStartLanguageSettings settings;
    settings.Language = Registry::ReadString({}, "Language", {}).toStdString();
    settings.LanguageFile = Registry::ReadString({}, "LanguageFile", {}).toStdString();
    settings.LocaleIsGerman = UserLocaleIsGerman();
    const QString problem = QString::fromStdString(ApplyStartLanguage(settings));
    ApplyQtTranslations();
    return problem;
}
