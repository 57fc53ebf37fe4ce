// The Edit menu's person commands: create, edit and delete a person.

#include <QMdiSubWindow>

#include "app/MainWindow.h"
#include "editing/event/EditEvent.h"
#include "editing/lists/LocationsForm.h"
#include "editing/lists/MediaForm.h"
#include "editing/lists/NotesForm.h"
#include "editing/person/IndiForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "model/FreeRecords.h"
#include "shell/Confirmations.h"
#include "shell/Translate.h"

namespace {
constexpr std::uint32_t PersonDialogColor = 0x808000; // teal

TIndividual* AskForPerson(TChooseMode Mode) {
    return ChooseIndividual(Mode, PersonDialogColor, Text(5010), nullptr, cgEither, nullptr, {});
}

// Runs the window's close handler, then frees it with its frame at once, so
// that nothing of it outlives what it showed.
void CloseAndFree(QWidget* Window) {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(Window->parentWidget());
    Window->close();
    delete (frame ? frame : Window);
}
} // namespace

void TMainForm::MenuNewIndividualClick() {
    if (TIndividual* person = AskForPerson(cmCreate))
        ShowIndiForm()->SetIndi(person);
}

void TMainForm::MenuEditIndividualClick() {
    if (IndiForm)
        IndiForm->StoreIndi();
    if (TIndividual* person = AskForPerson(cmSelect))
        ShowIndiForm()->SetIndi(person);
}

// The chart boxes are listed in their persons, so the charts go before a person does.
void TMainForm::CloseChartWindows() {
    while (!ChartWindows.isEmpty())
        CloseAndFree(ChartWindows.takeLast());
}

void TMainForm::MenuDeleteIndividualClick() {
    TIndividual* person = AskForPerson(cmSelect);
    if (!person || !ConfirmDeleteIndividual())
        return;
    if (IndiForm) {
        IndiForm->StoreIndi();
        if (IndiForm->CurrentIndi() == person)
            CloseAndFree(IndiForm);
    }
    // Its closing stores into an event about to be freed, harmlessly.
    if (EditEventForm && EditEventForm->EditsEventOf(person))
        CloseAndFree(EditEventForm);
    CloseChartWindows();
    FreeIndividual(person);
    // A deleted partner, parent or child leaves the window showing its relative.
    if (IndiForm)
        IndiForm->SetIndi(IndiForm->CurrentIndi());
    if (LocationsForm)
        LocationsForm->UpdateLocations();
    RefreshNotesWindow();
    RefreshMediaWindow();
}
