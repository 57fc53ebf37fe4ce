#pragma once

#include <QString>

// The program's settings, kept under the same key and value names as on
// Windows: key "Software\Velk\Tiru", read with a fallback to the key of the
// older program, "Software\Velk\Quillstream". Each key is an INI file in the
// user's configuration folder (Velk/Tiru.ini, Velk/Quillstream.ini), so no
// administrator rights are needed; a subkey is a section of that file.
namespace Registry {

// The value, from the program's key when it exists, else from the fallback
// key; Default when neither key exists or the value is absent.
QString ReadString(const QString& Key, const QString& ValueName, const QString& Default);

// Writes to the program's own key only; a key that cannot be written stores nothing.
void WriteString(const QString& Key, const QString& ValueName, const QString& Value);

// The folder that holds the key files.
QString Folder();

} // namespace Registry

// Whether the user's locale is German (chooses the start language when none is stored).
bool UserLocaleIsGerman();
