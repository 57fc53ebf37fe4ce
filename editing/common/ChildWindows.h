#pragma once

#include <QWidget>

#include <functional>

class QMdiSubWindow;

// Shows a record or list window that exists once and is made on demand. A new
// one (IsNew) is framed in the main window with a fixed border, the system
// menu, the close box and ExtraButtons, and Framed is told its frame. Every
// call restores it when minimised and brings it forward. Without a main
// window (a window tested alone) it is a window of its own, freed when closed.
void ShowOnDemand(QWidget* Window, bool IsNew, Qt::WindowFlags ExtraButtons = {},
                  const std::function<void(QMdiSubWindow*)>& Framed = {});
