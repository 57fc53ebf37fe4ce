#pragma once

#include <QPixmap>
#include <QString>

#include "model/Vocabulary.h"

class QMdiArea;
class TIndividual;
class QWidget;

// What the record and chart windows need of the main window, which sits above
// them: they reach it only through this interface, which the main window
// implements.
class TMainWindowInterface {
public:
    virtual ~TMainWindowInterface() = default;

    // The frame that holds the child windows; a child window is added with
    // ShowChildWindow, owned by the frame.
    virtual QMdiArea* MdiArea() const = 0;
    virtual void ShowChildWindow(QWidget* Window) = 0;
    // Selects the person of the person window in every chart.
    virtual void SelectIndiInCharts() = 0;
    // Rebuilds every chart (after edits).
    virtual void RedrawCharts() = 0;
    // Shows the person in the person window: only when that is open, or opening it.
    virtual void ShowIndi(TIndividual* Indi, bool OpenWindow) {}
    // The open file, empty when none.
    virtual QString CurrentFileName() const = 0;
    // The sex symbols, 31 x 33 pixels: male, female, unknown.
    virtual QPixmap SexImage(TSexCode Sex) const = 0;
};

// The main window while it exists, else nothing.
inline TMainWindowInterface* MainWindowServices = nullptr;

// The open family tree's file, empty when none; file dialogs open beside it.
inline QString OpenTreeFile() {
    return MainWindowServices ? MainWindowServices->CurrentFileName() : QString();
}
