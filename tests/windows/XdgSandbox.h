#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Temporary folders in place of the user's and the system's XDG folders and of
// the home folder, so that the association tests read and write nothing of the
// machine's; no desktop environment is seen, so xdg-mime works generically.
class TXdgSandbox {
public:
    TXdgSandbox() {
        for (const char* variable :
             {"XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID",
              "MATE_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "LXQT_SESSION_CONFIG", "XDG_MENU_PREFIX"})
            qunsetenv(variable);
        Reset();
    }

    QString Home() const { return Root.filePath("home"); }
    QString DataHome() const { return Root.filePath("data"); }
    QString ConfigHome() const { return Root.filePath("config"); }
    QString SystemData() const { return Root.filePath("system data"); }
    QString SystemConfig() const { return Root.filePath("system config"); }

    // Empty folders again, the system's without a MIME database.
    void Reset() const {
        for (const QString& dir : {Home(), DataHome(), ConfigHome(), SystemData(), SystemConfig()}) {
            QDir(dir).removeRecursively();
            QDir().mkpath(dir);
        }
        qputenv("HOME", Home().toUtf8());
        qputenv("XDG_DATA_HOME", DataHome().toUtf8());
        qputenv("XDG_CONFIG_HOME", ConfigHome().toUtf8());
        qputenv("XDG_DATA_DIRS", SystemData().toUtf8());
        qputenv("XDG_CONFIG_DIRS", SystemConfig().toUtf8());
    }

    // The system's MIME database maps *.ged to the GEDCOM type, as shared-mime-info does.
    void SystemKnowsGedFiles() const {
        Write(SystemData() + "/mime/globs2",
              "50:application/x-gedcom:*.gedcom\n50:application/x-gedcom:*.ged\n");
    }

    // A desktop entry of another program that opens family tree files, in Dir/applications.
    void OtherProgram(const QString& Dir, const QString& Entry) const {
        Write(Dir + "/applications/" + Entry, "[Desktop Entry]\nType=Application\nName=Other\n"
                                              "Exec=/bin/true %f\nMimeType=application/x-gedcom;\n");
    }

    static void Write(const QString& Path, const QByteArray& Content) {
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile file(Path);
        file.open(QIODevice::WriteOnly);
        file.write(Content);
    }

    static QByteArray Read(const QString& Path) {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file below Dir, with its path relative to it.
    static QStringList FilesBelow(const QString& Dir) {
        QStringList files;
        const QDir base(Dir);
        for (const QFileInfo& info :
             base.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir())
                for (const QString& inner : FilesBelow(info.filePath()))
                    files << info.fileName() + '/' + inner;
            else
                files << info.fileName();
        }
        return files;
    }

private:
    QTemporaryDir Root;
};
