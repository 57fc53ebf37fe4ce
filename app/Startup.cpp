/*
 * Starts the program by choosing the language, building the main window and the long-lived windows
 * around it, and then showing it. Showing comes last because it triggers the reading of the start
 * file. The destructor takes the windows down before the main window and frees the family tree
 * after them.
 */
#include "app/Startup.h"

#include <QApplication>

#include "app/MainWindow.h"
#include "charts/LayoutForm.h"
#include "charts/PrintLayoutForm.h"
#include "charts/SaveLayoutForm.h"
#include "editing/editors/EditDate.h"
#include "editing/editors/EditMultimedia.h"
#include "editing/editors/EditNote.h"
#include "editing/editors/EditSource.h"
#include "editing/editors/EditSourceCit.h"
#include "editing/editors/EditSubmitter.h"
#include "editing/lists/OccupationsForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "gedcom/Progress.h"
#include "gedcom/window/ErrorReportForm.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "platform/ProgramIcon.h"
#include "shell/ProgressForm.h"
#include "shell/SetupForm.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

TStartup::TStartup(const QStringList& Arguments) {
    QApplication::setApplicationName("Tiru");
    QApplication::setWindowIcon(ProgramIcon());
    LanguageFolder = QApplication::applicationDirPath().toStdString();
    // A problem is kept as text until the main window is on screen, since the message needs it as
    // parent.
    const QString languageProblem = ChooseStartLanguage();

    // Without an argument value(1) is an empty string, and the main window falls back on the last
    // file used.
    MainWindow = std::make_unique<TMainForm>(Arguments.value(1));
    ErrorReport = std::make_unique<TErrorReportForm>(MainWindow.get());
    Layout = std::make_unique<TLayoutForm>(MainWindow.get()); // builds the sample couple
    PrintLayout = std::make_unique<TPrintLayoutForm>(MainWindow.get());
    Progress = std::make_unique<TProgressForm>(MainWindow.get());
    ProgressSink = Progress.get();
    SaveLayout = std::make_unique<TSaveLayoutForm>(MainWindow.get());
    EditDate = std::make_unique<TEditDateForm>(MainWindow.get());
    EditMultimedia = std::make_unique<TEditMultimediaForm>(MainWindow.get());
    EditNote = std::make_unique<TEditNoteForm>(MainWindow.get());
    EditSubmitter = std::make_unique<TEditSubmitterForm>(MainWindow.get());
    EditSource = std::make_unique<TEditSourceForm>(MainWindow.get());
    EditSourceCit = std::make_unique<TEditSourceCitForm>(MainWindow.get());
    PersonDialog = std::make_unique<TIndiNewOrSelectForm>(MainWindow.get());
    Occupations = std::make_unique<TOccupationsForm>(MainWindow.get());
    Setup = std::make_unique<TSetupForm>(MainWindow.get());
    // The first show event reads the file within this call, so the progress sink and the windows
    // above must be in place.
    MainWindow->showMaximized();
    if (!languageProblem.isEmpty())
        Dialogs::ShowMessage(MainWindow.get(), "Error", languageProblem);
}

// Qt deletes a parent's children with it, so windows parented to the main window must be released
// before it; otherwise these pointers would free them a second time.
TStartup::~TStartup() {
    Occupations.reset();
    Setup.reset();
    PersonDialog.reset();
    EditSourceCit.reset();
    EditSource.reset();
    EditSubmitter.reset();
    EditNote.reset();
    EditMultimedia.reset();
    EditDate.reset();
    SaveLayout.reset();
    // Cleared before the form goes, so the sink never points to a freed window.
    ProgressSink = nullptr;
    Progress.reset();
    PrintLayout.reset();
    Layout.reset();
    ErrorReport.reset();
    MainWindow.reset();
    // Comes last, so windows that still refer to persons or events go while the tree exists.
    SetFamTree(nullptr);
}
