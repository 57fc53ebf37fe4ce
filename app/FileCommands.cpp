// The File menu: new, open, save, save as, the import report, and the
// question whether to save a changed tree.

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/MainWindow.h"
#include "editing/event/EditEvent.h"
#include "editing/person/IndiForm.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"
#include "gedcom/ImportReport.h"
#include "gedcom/window/ErrorReportForm.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/ProgressForm.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

namespace {
QString GedFilter() {
    return QString::fromStdString(GedFileFilter());
}

// The maker named in the header of written files; the registry may override it.
TWriterSettings WriterSettings() {
    TWriterSettings s;
    s.CompanyName =
        Registry::ReadString({}, "CompanyName", QString::fromStdString(s.CompanyName)).toStdString();
    for (std::size_t i = 0; i < s.Address.size(); ++i)
        s.Address[i] = Registry::ReadString({}, QString("CompanyAddress%1").arg(i + 1),
                                            QString::fromStdString(s.Address[i]))
                           .toStdString();
    return s;
}

// Asked when the open file at Path, now as Now, is no longer the one read or
// last written, Before. A file opened through a link was a link all along: a
// change of the file it leads to is a changed file.
QString ChangedFileQuestion(const QString& Path, const TFileIdentity& Before, const TFileIdentity& Now) {
    if (Now.IsLink && (!Before.IsLink || Now.Name != Before.Name))
        return Text(11201).arg(Path, QFileInfo(Path).symLinkTarget());
    return Text(11200).arg(Path);
}
} // namespace

void TMainForm::SetOpenFile(const QString& Path, const TFileIdentity& Identity) {
    FileName = Path;
    OpenFileIdentity = Identity;
    SetTitle();
}

bool TMainForm::ReadFile(const QString& Path) {
    // Taken before the read: a change while it reads is a change since.
    const TFileIdentity identity = IdentifyFile(Path.toStdString());
    const bool read = ReadGedcomFile(Path.toStdString());
    SetOpenFile(read ? Path : QString(), read ? identity : TFileIdentity());
    return read;
}

// Writes the tree to Path, which is then the open file as it is on disk.
bool TMainForm::SaveTo(const QString& Path) {
    const TSaveResult result = WriteGedcomFile(Path.toStdString(), WriterSettings());
    if (!result) {
        Dialogs::ShowMessage(this, "Error", QString::fromStdString(result.Message));
        return false;
    }
    SetOpenFile(Path, IdentifyFile(Path.toStdString()));
    return true;
}

// Another program may have changed the open file since it was read or last
// written, or put a symbolic link in its place: then the user chooses
// between this tree replacing it and another name. A file that is gone
// holds nothing to lose.
bool TMainForm::SaveOpenFile() {
    const TFileIdentity now = IdentifyFile(FileName.toStdString());
    if (now == OpenFileIdentity || !now.Name.Exists ||
        Dialogs::AskYesNo(this, "Velk Tiru!", ChangedFileQuestion(FileName, OpenFileIdentity, now)))
        return SaveTo(FileName);
    return SaveUnderAnotherName();
}

// False when the dialog is cancelled or the save fails.
bool TMainForm::SaveUnderAnotherName() {
    const QString name = Dialogs::GetSaveFileName(this, GedFilter(), "ged", FileName);
    return !name.isEmpty() && SaveTo(name);
}

// Gives false only when the user wanted the tree saved and that failed: the
// caller then keeps the tree, so nothing typed is lost.
bool TMainForm::AskSaveChanges() {
    if (FileName.isEmpty() || !FamTree || !FamTree->Modified)
        return true;
    if (!Dialogs::AskYesNo(this, "Velk Tiru!", Text(8520)))
        return true;
    return SaveOpenFile();
}

// What is typed in the person window and the event editor belongs to the tree
// the save question is about: stored before the question, it reaches the file
// when the user says Yes. A date typed in the person window that is no date
// is not stored: before a save, or before the window goes, the user hears
// which field holds it.
bool TMainForm::StorePendingEdits() {
    if (IndiForm && !IndiForm->MayLetGoOfTypedDates())
        return false;
    if (IndiForm)
        IndiForm->StoreIndi();
    if (EditEventForm)
        EditEventForm->OKClick();
    return true;
}

void TMainForm::CloseAllWindows() {
    // Freed directly, so that no window stores edits into a tree about to go.
    // The person window goes first: the others going would deactivate it, and
    // a deactivated person window stores.
    delete IndiForm;
    for (QMdiSubWindow* sub : Mdi->subWindowList())
        delete sub;
    ChartWindows.clear();
}

void TMainForm::MenuNewClick() {
    const QString name = Dialogs::GetSaveFileName(this, GedFilter(), "ged", FileName);
    if (name.isEmpty() || !StorePendingEdits())
        return;
    CloseAllWindows();
    if (!AskSaveChanges())
        return;
    SetFamTree(std::make_unique<TFamTree>());
    SetOpenFile(name, IdentifyFile(name.toStdString()));
    FormShow();
    MenuNewIndividualClick(); // the first person of the new tree
}

void TMainForm::MenuOpenClick() {
    const QString name = Dialogs::GetOpenFileName(this, GedFilter(), FileName);
    if (name.isEmpty() || !StorePendingEdits())
        return;
    CloseAllWindows();
    if (!AskSaveChanges())
        return;
    if (ReadFile(name)) {
        Action("MenuErrorReport")->setEnabled(ImportReport.MaxSeverity() >= Severity::Warning);
    } else {
        if (ProgressForm)
            ProgressForm->Hide();
        Action("MenuErrorReport")->setEnabled(false);
        Dialogs::ShowMessage(this, "Error", "File open error.");
    }
    FormShow();
}

void TMainForm::ButtonSaveClick() {
    if (!StorePendingEdits())
        return;
    if (FileName.isEmpty() || !FamTree)
        return;
    // Nothing changed since the file was read or written: writing it again
    // could only lose what another program put there since, or what the
    // reader could not read.
    if (!FamTree->Modified && OpenFileIdentity.Name.Exists)
        return;
    SaveOpenFile();
}

void TMainForm::MenuSaveAsClick() {
    if (StorePendingEdits())
        SaveUnderAnotherName();
}

void TMainForm::MenuErrorReportClick() {
    if (ErrorReportForm)
        ErrorReportForm->exec();
}
