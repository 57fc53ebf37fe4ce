// The Graphs and Lists commands: chart windows of the person in the person
// window, or of one chosen, kept in ChartWindows while they are open.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/MainWindow.h"
#include "charts/GraphForm.h"
#include "editing/person/IndiForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "shell/Translate.h"

namespace {
constexpr std::uint32_t PersonDialogColor = 0x808000; // teal
constexpr TChartKind ListOfAllPersons = 7;
} // namespace

void TMainForm::OpenChartWindow(TChartKind Kind) {
    TIndividual* start = nullptr;
    if (IndiForm)
        start = IndiForm->CurrentIndi();
    else if (Kind != ListOfAllPersons)
        start = ChooseIndividual(cmSelect, PersonDialogColor, Text(5010), nullptr, cgEither, nullptr, {});
    if (!start && Kind != ListOfAllPersons)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* form = new TGraphForm;
    form->StartIndi = start;
    // Listed before its first build, so that every rebuild and every deletion
    // reaches it; shown first, so that its first showing finds nothing to rebuild.
    ChartWindows.append(form);
    connect(form, &TGraphForm::Closing, this, [this](TGraphForm* Closed) { ChartWindows.removeOne(Closed); });
    ShowChildWindow(form);
    form->CreateOutput(Kind);
    QApplication::restoreOverrideCursor();
}

void TMainForm::SelectIndiInCharts() {
    TIndividual* current = IndiForm ? IndiForm->CurrentIndi() : nullptr;
    for (QWidget* window : ChartWindows)
        if (auto* chart = qobject_cast<TGraphForm*>(window))
            chart->SelectIndi(current);
}

void TMainForm::RedrawCharts() {
    for (QWidget* window : ChartWindows)
        if (auto* chart = qobject_cast<TGraphForm*>(window))
            chart->Rebuild();
}

void TMainForm::ShowIndi(TIndividual* Indi, bool OpenWindow) {
    if (OpenWindow) {
        TIndiForm* form = ShowIndiForm();
        form->SetIndi(Indi);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            Mdi->setActiveSubWindow(sub);
        form->raise();
    } else if (IndiForm) {
        IndiForm->SetIndi(Indi);
    }
}
