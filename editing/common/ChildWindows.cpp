/*
 * Frames a new window once, then on every call restores and raises it, falling back to a
 * free-standing window when it has no frame.
 */
#include "editing/common/ChildWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/MainWindowInterface.h"

void ShowOnDemand(QWidget* Window, bool IsNew, Qt::WindowFlags ExtraButtons,
                  const std::function<void(QMdiSubWindow*)>& Framed) {
    if (IsNew && MainWindowServices) {
        MainWindowServices->ShowChildWindow(Window);
        auto* frame = qobject_cast<QMdiSubWindow*>(Window->parentWidget());
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | ExtraButtons);
        // Changing the window flags hides a widget, so the frame has to be shown again.
        frame->show();
        if (Framed)
            Framed(frame);
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(Window->parentWidget())) {
        // Only a minimised frame is restored, so a maximised one keeps its size.
        if (frame->isMinimized())
            frame->showNormal();
        frame->mdiArea()->setActiveSubWindow(frame);
    } else {
        Window->setAttribute(Qt::WA_DeleteOnClose);
        Window->show();
    }
    Window->raise();
}
