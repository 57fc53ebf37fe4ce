#pragma once

#include <QMainWindow>

class QMdiArea;

// The program's main window: a multiple-document frame.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* Parent = nullptr);

    QMdiArea* MdiArea() const { return Mdi; }

private:
    QMdiArea* Mdi;
};
