#pragma once

#include <QStringList>
#include <memory>

class TMainForm;
class TProgressForm;
class TErrorReportForm;
class TSetupForm;
class TOccupationsForm;
class TEditDateForm;
class TEditMultimediaForm;
class TEditNoteForm;
class TEditSourceForm;
class TEditSourceCitForm;
class TEditSubmitterForm;
class TIndiNewOrSelectForm;
class TLayoutForm;
class TSaveLayoutForm;
class TPrintLayoutForm;

// The program's start: the language, then the main window and the windows
// that live as long as the program, in the order the main window relies on.
// Released in reverse order at the end, with the open family tree.
class TStartup {
public:
    explicit TStartup(const QStringList& Arguments);
    ~TStartup();

    TMainForm* Main() const { return MainWindow.get(); }

private:
    std::unique_ptr<TMainForm> MainWindow;
    std::unique_ptr<TErrorReportForm> ErrorReport;
    std::unique_ptr<TLayoutForm> Layout;
    std::unique_ptr<TPrintLayoutForm> PrintLayout;
    std::unique_ptr<TProgressForm> Progress;
    std::unique_ptr<TSaveLayoutForm> SaveLayout;
    std::unique_ptr<TEditDateForm> EditDate;
    std::unique_ptr<TEditMultimediaForm> EditMultimedia;
    std::unique_ptr<TEditNoteForm> EditNote;
    std::unique_ptr<TEditSubmitterForm> EditSubmitter;
    std::unique_ptr<TEditSourceForm> EditSource;
    std::unique_ptr<TEditSourceCitForm> EditSourceCit;
    std::unique_ptr<TIndiNewOrSelectForm> PersonDialog;
    std::unique_ptr<TSetupForm> Setup;
    std::unique_ptr<TOccupationsForm> Occupations;
};
