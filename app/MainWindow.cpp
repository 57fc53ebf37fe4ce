/*
 * Builds the main window's frame, menus and child-window handling, and carries an open file from
 * the first showing to the close. The constructor only notes which file to open; the first show
 * event leads to FormShow, which reads it, applies the texts and enables the commands. Menu items
 * are found again by object name, so the strings given in CreateMenus tie this code to the file
 * commands. FileName is the shared state: empty means that no file is open, and EnableFileCommands
 * derives what can be clicked from it. Closing stores pending edits, asks about saving, and then
 * records the file and language for the next start.
 */
#include "app/MainWindow.h"
#include "app/SexSymbols.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "charts/ChartCursors.h"
#include "charts/ChartLayout.h"
#include "controls/ColorBitBtn.h"
#include "editing/editors/EditSubmitter.h"
#include "editing/lists/LocationsForm.h"
#include "editing/lists/MarriagesForm.h"
#include "editing/lists/MediaForm.h"
#include "editing/lists/NotesForm.h"
#include "editing/lists/OccupationsForm.h"
#include "editing/lists/SourcesForm.h"
#include "model/FamTree.h"
#include "platform/Registry.h"
#include "shell/SetupForm.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

TMainForm* MainForm = nullptr;

// The two global pointers are set first, so code called while the window is being built can
// already reach it. Nothing is read here: the file is named now and read at the first showing,
// when the windows TStartup creates after this one exist.
TMainForm::TMainForm(const QString& StartFile, QWidget* Parent) : QMainWindow(Parent), Mdi(new QMdiArea) {
    MainForm = this;
    MainWindowServices = this;
    setObjectName("MainForm");
    setWindowTitle("Tiru!");
    Mdi->setObjectName("MdiArea");

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* separator = new QWidget;
    separator->setObjectName("Panel2");
    separator->setFixedHeight(1);
    separator->setAutoFillBackground(true);
    separator->setBackgroundRole(QPalette::Dark);
    column->addWidget(separator);
    TopPanel = new QWidget;
    TopPanel->setObjectName("TopPanel");
    TopPanel->setFixedHeight(28);
    column->addWidget(TopPanel);
    column->addWidget(Mdi, 1);
    setCentralWidget(central);

    CreateMenus();
    CreateToolButtons();
    SetUpChildWindowKeeping();
    LoadLayout(CurrentLayout, "Normal");
    LoadChartCursors();

    Filename = new QLabel(TopPanel);
    Filename->setObjectName("Filename");
    Filename->setAlignment(Qt::AlignCenter);
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(23);
    Filename->setFont(font);
    // This constructor gives TopPanel no layout itself, so one must have been set by the calls
    // above. The label comes after them and must exist before SetTitle writes to it.
    TopPanel->layout()->addWidget(Filename);

    // A start file from the caller wins over the remembered one. With neither, FileName is empty
    // and the window starts with no file open.
    FileName = !StartFile.isEmpty() ? StartFile : Registry::ReadString({}, "LastGedcomFile", {});
    SetTitle();
    resize(1000, 700);
}

// The base classes delete the child widgets after this body has run, so those already find both
// pointers null. The comparison keeps the pointers if they have come to mean another main window.
TMainForm::~TMainForm() {
    if (MainForm == this) {
        MainForm = nullptr;
        MainWindowServices = nullptr;
    }
}

// Gives null for an unknown name. Callers use the result directly, so an object name changed in
// CreateMenus has to change at its callers too.
QAction* TMainForm::Action(const QString& ObjectName) const {
    return findChild<QAction*>(ObjectName);
}

// The action is a child of the main window, which is how Action finds it, whichever menu shows it.
// Caption matters for items with Tag 0; the others get their text through the number.
QAction* TMainForm::AddItem(QMenu* Menu, const char* Name, int Tag, const QString& Caption) {
    auto* action = new QAction(Caption, this);
    action->setObjectName(Name);
    if (Tag > 0)
        SetTag(action, Tag);
    else
        action->setVisible(false); // items without a text number are kept hidden, in German
    Menu->addAction(action);
    return action;
}

void TMainForm::CreateMenus() {
    auto menu = [this](const char* Name, int Tag) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(Name);
        // The number sits on the menu's own action, because that carries the title shown in the
        // menu bar. File1, for example, is a menu whose action is named File1Action.
        SetTag(m->menuAction(), Tag);
        m->menuAction()->setObjectName(QString(Name) + "Action");
        return m;
    };
    QMenu* file = menu("File1", 1000);
    connect(AddItem(file, "MenuNew", 1001), &QAction::triggered, this, &TMainForm::MenuNewClick);
    QAction* open = AddItem(file, "MenuOpen", 1002);
    open->setShortcut(QKeySequence("Ctrl+O"));
    connect(open, &QAction::triggered, this, &TMainForm::MenuOpenClick);
    QAction* save = AddItem(file, "MenuSave", 1003);
    save->setShortcut(QKeySequence("Ctrl+S"));
    connect(save, &QAction::triggered, this, &TMainForm::ButtonSaveClick);
    QAction* saveAs = AddItem(file, "MenuSaveAs", 1004);
    saveAs->setShortcut(QKeySequence("F12"));
    connect(saveAs, &QAction::triggered, this, &TMainForm::MenuSaveAsClick);
    AddItem(file, "MenuSubFile", 0, "Unterdatei erstellen")->setEnabled(false);
    AddItem(file, "MenuSynchronize", 0, "Synchronisieren")->setEnabled(false);
    QAction* report = AddItem(file, "MenuErrorReport", 1005);
    // Stays disabled until MenuOpenClick has read a file whose import report holds a warning or
    // worse; a failed open disables it again.
    report->setEnabled(false);
    connect(report, &QAction::triggered, this, &TMainForm::MenuErrorReportClick);
    file->addSeparator();
    QAction* exit = AddItem(file, "MenuExit", 1099);
    exit->setShortcut(QKeySequence("Alt+F4"));
    connect(exit, &QAction::triggered, this, &TMainForm::MenuExitClick);

    QMenu* edit = menu("Edit1", 1100);
    QAction* undo = AddItem(edit, "MenuUndo", 0, "Rückgängig");
    undo->setEnabled(false);
    undo->setShortcut(QKeySequence("Alt+Backspace"));
    edit->addSeparator()->setVisible(false);
    QAction* newPerson = AddItem(edit, "MenuNewIndividual", 1110);
    newPerson->setShortcut(QKeySequence("Ctrl+N"));
    connect(newPerson, &QAction::triggered, this, &TMainForm::MenuNewIndividualClick);
    QAction* editPerson = AddItem(edit, "MenuEditIndividual", 1111);
    editPerson->setShortcut(QKeySequence("Ctrl+E"));
    connect(editPerson, &QAction::triggered, this, &TMainForm::MenuEditIndividualClick);
    connect(AddItem(edit, "MenuDeleteIndividual", 1112), &QAction::triggered, this,
            &TMainForm::MenuDeleteIndividualClick);
    edit->addSeparator();
    QAction* marriages = AddItem(edit, "MenuEditMarriage", 0, "Partnerschaften");
    marriages->setEnabled(false);
    connect(marriages, &QAction::triggered, this, &TMainForm::MenuEditMarriageClick);
    connect(AddItem(edit, "MenuEditSources", 0, "Quellen"), &QAction::triggered, this,
            [] { ShowSourcesForm(); });
    connect(AddItem(edit, "MenuEditLocations", 1130), &QAction::triggered, this,
            &TMainForm::MenuEditLocationsClick);
    connect(AddItem(edit, "MenuEditNotes", 1131), &QAction::triggered, this, &TMainForm::MenuEditNotesClick);
    connect(AddItem(edit, "MenuEditMedia", 1132), &QAction::triggered, this, &TMainForm::MenuEditMediaClick);
    edit->addSeparator();
    connect(AddItem(edit, "MenuSubmitter", 1150), &QAction::triggered, this, &TMainForm::MenuSubmitterClick);
    connect(AddItem(edit, "MenuPreferences", 1199), &QAction::triggered, this, [] {
        if (SetupForm)
            SetupForm->exec();
    });

    // Kind is captured by value, since the connection outlives this call. Ctrl+F6, for example,
    // passes 7, the one kind OpenChartWindow accepts without a start person; for 1 to 6 it takes
    // the person window's person or asks for one.
    auto chartItem = [this](QMenu* Menu, const char* Name, int Tag, const char* Shortcut, std::uint8_t Kind) {
        QAction* item = AddItem(Menu, Name, Tag);
        item->setShortcut(QKeySequence(Shortcut));
        connect(item, &QAction::triggered, this, [this, Kind] { OpenChartWindow(Kind); });
    };
    QMenu* lists = menu("Lists1", 1300);
    chartItem(lists, "MenuListAncestors", 1310, "Ctrl+F2", 5);
    chartItem(lists, "MenuListDescendents", 1311, "Ctrl+F3", 6);
    chartItem(lists, "MenuListIndividuals", 1312, "Ctrl+F6", 7);

    QMenu* graphs = menu("Graphs1", 1400);
    chartItem(graphs, "MenuGraphAncestors", 1410, "Shift+F2", 1);
    chartItem(graphs, "MenuGraphDescendents", 1411, "Shift+F3", 2);
    chartItem(graphs, "VorUndNachfahren", 1412, "Shift+F4", 3);
    chartItem(graphs, "MenuGraphParentsAndChildren", 1413, "Shift+F5", 4);

    QMenu* extras = menuBar()->addMenu("Extras");
    extras->setObjectName("Extras1");
    extras->menuAction()->setVisible(false);
    AddItem(extras, "Problemanalyse1", 0, "&Datenanalyse");
    AddItem(extras, "MenuHtmlExport", 0, "HTML && Gendex export");
    AddItem(extras, "MenuInternetSearch", 0, "Internet Suche");

    QMenu* window = menu("WindowMenu", 1700);
    connect(AddItem(window, "MenuCascade", 1702), &QAction::triggered, this, &TMainForm::MenuCascadeClick);
    connect(AddItem(window, "MenuTile", 0, "Nebeneinander"), &QAction::triggered, Mdi,
            &QMdiArea::tileSubWindows);
    AddItem(window, "ArrangeIconsItem", 0, "Symbole anordnen");
    window->addSeparator();
    // The open child windows are listed below the items, as the frame's window menu does.
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        // The loop runs over the copy that actions() returns, so removing entries does not disturb
        // it. The childWindow property tells the listed windows from the fixed items, which stay.
        for (QAction* a : window->actions())
            if (a->property("childWindow").toBool())
                window->removeAction(a), a->deleteLater();
        for (QMdiSubWindow* sub : Mdi->subWindowList()) {
            QAction* a = window->addAction(sub->windowTitle());
            a->setProperty("childWindow", true);
            // The entry holds a plain pointer to the frame. Rebuilding the list at each opening
            // drops entries whose window has closed in the meantime.
            connect(a, &QAction::triggered, Mdi, [this, sub] { Mdi->setActiveSubWindow(sub); });
        }
    });

    // The File menu is left out, because New and Open must work with no file open;
    // EnableFileCommands switches its two save items one by one.
    FileMenus = {edit, lists, graphs, window};
}

void TMainForm::SetTitle() {
    // The name without its folder, cut before ".ged" in any letter case.
    QString name = QFileInfo(FileName).fileName();
    // For "Smith.GED" dot is 5 and the label shows "Smith". Without a match dot is -1 and the
    // whole name is shown, which for an empty FileName is an empty label.
    int dot = name.indexOf(".ged", 0, Qt::CaseInsensitive);
    Filename->setText(dot >= 0 ? name.left(dot) : name);
}

// A window can be shown again after being hidden, so Shown limits the start-up work to the first
// time. MenuNewClick and MenuOpenClick call FormShow themselves.
void TMainForm::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    if (!Shown) {
        Shown = true;
        FormShow();
    }
}

void TMainForm::FormShow() {
    // After New or a successful Open there is a tree, so nothing is read again. A failed read
    // empties FileName, which is why the commands are enabled last: they then reflect the failure.
    if (!FileName.isEmpty() && !FamTree)
        ReadFile(FileName);
    TranslateForm(this);
    EnableFileCommands();
}

void TMainForm::EnableFileCommands() {
    const bool open = !FileName.isEmpty();
    for (QMenu* m : FileMenus)
        m->menuAction()->setEnabled(open);
    Action("MenuSave")->setEnabled(open);
    Action("MenuSaveAs")->setEnabled(open);
    for (TVelkColorBitBtn* b : FileButtons)
        b->setEnabled(open);
}

void TMainForm::ShowStatus(const QString&) {}

void TMainForm::MenuCascadeClick() {
    Mdi->cascadeSubWindows();
}

// Goes through closeEvent, so leaving by the menu stores edits and asks about saving just as
// closing the frame does.
void TMainForm::MenuExitClick() {
    close();
}

// Pending edits are stored before the save question, because they can be what makes the tree
// modified. Either step may refuse, and the event is then ignored and the window stays open.
void TMainForm::closeEvent(QCloseEvent* Event) {
    if (!StorePendingEdits()) {
        Event->ignore();
        return;
    }
    if (!AskSaveChanges()) {
        // The tree could not be written: the program stays open so that the
        // user can save it elsewhere instead of losing it.
        Event->ignore();
        return;
    }
    // Written only once the close is certain. An empty FileName is written too, so after a session
    // that ends with no file open, the next start without an argument opens none.
    Registry::WriteString({}, "LastGedcomFile", FileName);
    Registry::WriteString(
        {}, "Language",
        QString::fromUtf8(LanguageNames[CurrentLanguage].data(), LanguageNames[CurrentLanguage].size()));
    // With a built-in language the entry is left as it was, so an earlier language file name stays
    // recorded.
    if (CurrentLanguage == LanguageExternal)
        Registry::WriteString({}, "LanguageFile", QString::fromStdString(LanguageFileName));
    Event->accept();
}

void TMainForm::customEvent(QEvent* Event) {
    if (Event->type() == LanguageChangedEvent)
        LayoutToolButtons();
}

// Needs both the editor, which TStartup creates after this window, and an open tree, whose own
// submitter is handed over for editing.
void TMainForm::MenuSubmitterClick() {
    if (EditSubmitterForm && FamTree)
        EditSubmitterForm->Execute(FamTree->FileSubmitter);
}

// Ctrl+F4 closes the active child window wherever the focus is, as in other
// multiple-document programs; the frames' own Close items answer it only
// while their menu is open, so that the key has one owner. A window that
// cannot be maximised (the fixed-size person window, the list windows) is
// never left maximised by the frame, which maximises a window it activates
// after a maximised one.
void TMainForm::SetUpChildWindowKeeping() {
    auto* closeChild = new QAction(this);
    closeChild->setObjectName("CloseChildWindow");
    closeChild->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // The action is in no menu; adding it to the window itself is what makes its shortcut work.
    addAction(closeChild);
    connect(closeChild, &QAction::triggered, Mdi, &QMdiArea::closeActiveSubWindow);
    connect(Mdi, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* Sub) {
        // Sub is null when no child window is active any more.
        if (Sub && Sub->isMaximized() && !(Sub->windowFlags() & Qt::WindowMaximizeButtonHint))
            Sub->showNormal();
    });
}

// The frame takes over Window and frees it when closed, so callers pass a newly allocated window
// and must drop their pointers to it by then. ChartWindows does so through the Closing signal.
void TMainForm::ShowChildWindow(QWidget* Window) {
    QMdiSubWindow* sub = Mdi->addSubWindow(Window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : sub->systemMenu()->actions())
        if (item->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
            item->setShortcutContext(Qt::WidgetShortcut);
    Window->show();
    sub->show();
}

QPixmap TMainForm::SexImage(TSexCode Sex) const {
    return SexSymbol(Sex);
}

void TMainForm::MenuEditLocationsClick() {
    ShowLocationsForm();
}

void TMainForm::MenuEditNotesClick() {
    ShowNotesForm();
}

void TMainForm::MenuEditMediaClick() {
    ShowMediaForm();
}

void TMainForm::MenuEditMarriageClick() {
    // Makes a new window at every call and leaves it to its frame, which frees it on closing.
    ShowChildWindow(new TMarriagesForm);
}

void TMainForm::SpeedButton6Click() {
    // The window belongs to TStartup and is shown again rather than created here.
    if (OccupationsForm)
        OccupationsForm->show();
}
