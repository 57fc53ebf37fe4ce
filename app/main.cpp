#include <QApplication>

#include "app/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tiru");
    TMainForm main;
    main.show();
    return QApplication::exec();
}
