#include "app/MainWindow.h"

#include <QMdiArea>

TMainForm::TMainForm(QWidget* Parent) : QMainWindow(Parent), Mdi(new QMdiArea(this)) {
    setObjectName("MainForm");
    setWindowTitle("Tiru!");
    Mdi->setObjectName("MdiArea");
    setCentralWidget(Mdi);
    resize(1000, 700);
}
