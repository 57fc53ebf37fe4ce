// Starts the genealogy program and ends. It starts the tiru that lies beside
// its own executable, never one found through the current folder, and passes
// no arguments on; when tiru cannot be started nothing is shown.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString tiru = QDir(QCoreApplication::applicationDirPath()).filePath("tiru");
    QProcess::startDetached(tiru, {}, QDir::currentPath());
    return 0;
}
