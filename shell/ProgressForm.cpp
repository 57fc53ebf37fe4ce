#include "shell/ProgressForm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/Components.h"
#include "shell/Translate.h"

TProgressForm* ProgressForm = nullptr;

namespace {

// While an operation holds the thread, only the window system's paint work is
// done: user input waits for the operation's end, as do timers and sockets,
// so that nothing else runs in the middle of a load.
constexpr QEventLoop::ProcessEventsFlags PaintOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;

constexpr int FormTextId = 5880;

} // namespace

TProgressForm::TProgressForm(QWidget* Parent)
    : QDialog(Parent), LabelProgress(new QLabel(this)), ProgressBar(new QProgressBar(this)) {
    setObjectName("ProgressForm");
    SetTag(this, FormTextId);
    LabelProgress->setObjectName("LabelProgress");
    SetTag(LabelProgress, FormTextId);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);

    auto* Column = new QVBoxLayout(this);
    Column->addWidget(LabelProgress);
    Column->addWidget(ProgressBar);
    setFixedSize(320, 80);
    ProgressForm = this;
}

TProgressForm::~TProgressForm() {
    if (ProgressForm == this)
        ProgressForm = nullptr;
}

void TProgressForm::showEvent(QShowEvent* Event) {
    TranslateForm(this);
    QDialog::showEvent(Event);
}

void TProgressForm::Show() {
    show();
    raise();
    // The window system maps a new window in its own time; wait for that
    // briefly, or the first pictures would go nowhere.
    const QDeadlineTimer Deadline(500);
    QCoreApplication::processEvents(PaintOnly);
    while (!(windowHandle() && windowHandle()->isExposed()) && !Deadline.hasExpired()) {
        QThread::msleep(5);
        QCoreApplication::processEvents(PaintOnly);
    }
    repaint();
}

void TProgressForm::Position(int Percent) {
    if (Percent == ProgressBar->value())
        return;
    if (isVisible())
        QCoreApplication::processEvents(PaintOnly); // the window may have been moved or uncovered
    ProgressBar->setValue(Percent);                 // repaints the bar at once whenever the change shows
}

void TProgressForm::Hide() {
    hide();
}
