/*
 * Builds TStartup once QApplication exists, then runs the event loop.
 */
#include <QApplication>

#include "app/Startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TStartup startup(QApplication::arguments());
    return QApplication::exec();
}
