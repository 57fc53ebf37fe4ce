/*
 * Each call opens the INI file through its own short-lived QSettings, and reads choose between the
 * two programs' files per key, not per value, while writes touch only the first.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString KeyFile(const QString& Program) {
    return Registry::Folder() + "/" + Program + ".ini";
}

QString ValuePath(const QString& Key, const QString& ValueName) {
    return Key.isEmpty() ? ValueName : Key + "/" + ValueName;
}

// A key "opens" when its file exists and, for a subkey, when the section does.
bool ReadFrom(const QString& Program, const QString& Key, const QString& ValueName, QString& Value) {
    const QString file = KeyFile(Program);
    // QSettings treats a missing file as an empty one, so without this test an empty Key would
    // never reach the fallback.
    if (!QFileInfo::exists(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    if (!Key.isEmpty() && !settings.childGroups().contains(Key))
        return false;
    const QVariant v = settings.value(ValuePath(Key, ValueName));
    // An absent value leaves the caller's default in place but still returns true, so ReadString
    // does not go on to Quillstream.
    if (v.isValid())
        Value = v.toString();
    return true;
}
} // namespace

namespace Registry {

QString Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Velk";
}

QString ReadString(const QString& Key, const QString& ValueName, const QString& Default) {
    QString value = Default;
    if (!ReadFrom("Tiru", Key, ValueName, value))
        ReadFrom("Quillstream", Key, ValueName, value);
    return value;
}

void WriteString(const QString& Key, const QString& ValueName, const QString& Value) {
    if (!QDir().mkpath(Folder()))
        return;
    QSettings settings(KeyFile("Tiru"), QSettings::IniFormat);
    // Written to disk at the latest when settings is destroyed on return.
    settings.setValue(ValuePath(Key, ValueName), Value);
}

} // namespace Registry

bool UserLocaleIsGerman() {
    return QLocale::system().language() == QLocale::German;
}
