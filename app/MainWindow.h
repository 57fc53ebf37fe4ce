#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

#include "gedcom/SafeSave.h"
#include "shell/MainWindowInterface.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QWidget;
class TVelkColorBitBtn;

// The program's main window: a multiple-document frame with the menus, the
// tool buttons and the name of the open file. A file is open exactly when
// FileName is not empty.
class TMainForm : public QMainWindow, public TMainWindowInterface {
    Q_OBJECT
public:
    explicit TMainForm(const QString& StartFile, QWidget* Parent = nullptr);
    ~TMainForm() override;

    QString FileName;
    QList<QWidget*> ChartWindows; // the open chart windows; each removes itself when it closes

    QMdiArea* MdiArea() const override { return Mdi; }
    void ShowChildWindow(QWidget* Window) override;
    void SelectIndiInCharts() override;
    void RedrawCharts() override;
    void ShowIndi(TIndividual* Indi, bool OpenWindow) override;
    QString CurrentFileName() const override { return FileName; }
    QPixmap SexImage(TSexCode Sex) const override;
    QAction* Action(const QString& ObjectName) const;

    // The file commands.
    void MenuNewClick();
    void MenuOpenClick();
    void ButtonSaveClick();
    void MenuSaveAsClick();
    void MenuErrorReportClick();
    void MenuExitClick();
    void MenuCascadeClick();

    // The person commands of the Edit menu.
    void MenuNewIndividualClick();
    void MenuEditIndividualClick();
    void MenuDeleteIndividualClick();
    void MenuSubmitterClick();
    void MenuEditLocationsClick();
    void MenuEditNotesClick();
    void MenuEditMediaClick();
    void MenuEditMarriageClick();
    void SpeedButton6Click();

    // The Graphs and Lists commands: a chart window of kind 1 to 7.
    void OpenChartWindow(std::uint8_t Kind);

    // Reads the start file when no tree is open yet, applies the texts and
    // enables what needs an open file.
    void FormShow();
    // Receives status texts from the GEDCOM reader and shows nothing.
    void ShowStatus(const QString& Text);

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void customEvent(QEvent* Event) override;

private:
    void CreateMenus();
    void CreateToolButtons();
    void SetUpChildWindowKeeping();
    QAction* AddItem(QMenu* Menu, const char* Name, int Tag, const QString& Caption = {});
    void SetTitle();
    void EnableFileCommands();
    void LayoutToolButtons();
    bool AskSaveChanges();
    bool SaveTo(const QString& Path);
    bool SaveOpenFile();
    bool SaveUnderAnotherName();
    // Stores what is typed in the person window and the event editor; false,
    // storing nothing, when the user goes back to a field of the person window.
    [[nodiscard]] bool StorePendingEdits();
    void CloseAllWindows();
    void CloseChartWindows();
    // Path (nothing: none) becomes the open file, as it was on disk (Identity).
    void SetOpenFile(const QString& Path, const TFileIdentity& Identity);
    // Reads the tree through the GEDCOM reader; Path is then the open file,
    // and when it cannot be read there is none.
    bool ReadFile(const QString& Path);

    QMdiArea* Mdi;
    QWidget* TopPanel;
    QWidget* ButtonPanel;
    QLabel* Filename;
    QList<QMenu*> FileMenus; // Edit, Lists, Graphs, Window: enabled while a file is open
    QList<TVelkColorBitBtn*> CaptionedButtons;
    QList<TVelkColorBitBtn*> FileButtons;
    bool Shown = false;
    // The open file as it was when the tree was read from it or last written
    // to it (for a new tree: what was at its name then); a save over a file
    // that is no longer this one asks first.
    TFileIdentity OpenFileIdentity;
};

// The main window, while it exists.
extern TMainForm* MainForm;
