#pragma once

#include <QDialog>

#include "gedcom/Progress.h"

class QLabel;
class QProgressBar;

// Shows how far a long operation has got while it holds the user-interface
// thread: created once, hidden, at start; the operation shows it, moves its
// bar and hides it again. Every change is painted at once, since the
// operation does not return to the event loop until it is done.
class TProgressForm : public QDialog, public TProgressSink {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget* Parent = nullptr);
    ~TProgressForm() override;

    QLabel* const LabelProgress;
    QProgressBar* const ProgressBar; // 0 to 100

    // Visible, in front and painted. A caption of the caller's own is set after this.
    void Show() override;
    // Sets the bar (it keeps its position while hidden) and paints it when visible.
    void Position(int Percent) override;
    void Hide() override;

protected:
    void showEvent(QShowEvent* Event) override; // the texts of the current language
};

// The one progress window, from its creation to its end.
extern TProgressForm* ProgressForm;
