#pragma once

#include <QString>

// The association of family tree files (*.ged) with a program, the way the
// Linux desktop keeps it: the MIME type application/x-gedcom, a desktop entry
// that opens a file of that type, and the user's default application for the
// type in mimeapps.list. Everything is written into the user's own XDG folders
// ($XDG_DATA_HOME, $XDG_CONFIG_HOME), so no administrator rights are needed.
namespace FileAssociation {

inline constexpr char GedcomMimeType[] = "application/x-gedcom";
inline constexpr char DesktopEntryName[] = "tiru.desktop";
// The icon's name in the icon theme, which the desktop entry gives.
inline constexpr char IconName[] = "tiru";

enum class TGedAssociation { None, Tiru, OtherProgram };

// What a double click on a family tree file starts, read from the desktop.
TGedAssociation GedAssociation();

// The desktop entry (file name) the user's desktop opens family tree files
// with, empty when none: the default of the mimeapps.list files, else what
// xdg-mime finds (where it is installed) in the older places.
QString DefaultApplication();
// The default of the mimeapps.list files of the user's and the system's XDG
// folders, as the desktops read them: the first whose desktop entry exists.
QString DefaultApplicationFromLists();

// Makes Program (an absolute path) the user's default application for family
// tree files: writes the desktop entry, sets the default in mimeapps.list and
// teaches the user's MIME database the type when the system's lacks it.
// False when something could not be written.
bool AssociateGedFiles(const QString& Program);

// The value of the desktop entry's Exec key that starts Program with one file:
// the path quoted and escaped as desktop entries require, then "%f".
QString DesktopExecValue(const QString& Program);

} // namespace FileAssociation
