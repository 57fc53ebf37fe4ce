#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QListWidget>

class QCheckBox;
class QLabel;
class TVelkColorBitBtn;

// The language list of the settings dialog. Click is what a user's choice
// gives: a click on an item (also on the one already current) or a change of
// the current item by the keyboard; a change made by the program gives none.
class TLangListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TLangListBox(QWidget* Parent = nullptr);

    // The data of each item: its flag (a QImage, absent when the language has
    // none), its language number and, for a language file, the file's name.
    static constexpr int FlagRole = Qt::UserRole;
    static constexpr int LanguageRole = Qt::UserRole + 1;
    static constexpr int FileRole = Qt::UserRole + 2;

    int ItemHeight() const;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
};

// The settings dialog: the language of the whole user interface, switched at
// once for every window, and the association of family tree files with this
// program. Created once, hidden, at start; shown modally from Edit > Preferences.
class TSetupForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetupForm(QWidget* Parent = nullptr);
    ~TSetupForm() override;

    QLabel* const Label1No;
    QLabel* const Label1;
    TLangListBox* const LangList; // filled while the dialog is shown
    QLabel* const Label2No;
    QLabel* const Label2;                     // the state of the association, read at every showing
    TVelkColorBitBtn* const VelkColorBitBtn2; // "associate"
    TVelkColorBitBtn* const VelkColorBitBtn1; // OK
    // Hidden options the user cannot change: whether unlinking a relative is
    // confirmed (checked), and the look of the colour buttons.
    QCheckBox* const ConfirmParentChildDelete;
    QCheckBox* const CheckBox1;

    // Makes the language of the current item current and re-texts every window.
    void LangListClick();
    // Makes this program the user's default for family tree files; the label
    // shows the new state from the next showing on.
    void RegConnectClick();
    void CheckBox1Click();

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void FormShow();
    void FormHide();
    void FillLangList();
    void ShowAssociationState();
};

// The settings dialog, from its creation to its end.
extern TSetupForm* SetupForm;

// A flag of 15 x 9 pixels from 135 digits "0" to "F", row by row from the top,
// one standard colour each (fuchsia, "D", is the colour drawn transparent); a
// character that is no digit repeats the pixel before it. A null image unless
// Pixels holds exactly 135 characters.
QImage MakeFlagBitmap(const QString& Pixels);

// Every window the program has open, shown or hidden: the main window, the
// windows in its frame, then the other top-level windows.
QList<QWidget*> OpenForms();
// Tells every open window of a new language: each gets LanguageChanging, its
// texts by TranslateForm (which sends both messages itself) and LanguageChanged.
void TranslateAllForms();
