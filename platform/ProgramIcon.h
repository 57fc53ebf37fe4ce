#pragma once

#include <QIcon>
#include <QImage>

// The program's own icon: a small family tree, a parent couple above a child,
// on a teal tile. Every window shows it (the application's window icon), and
// the desktop entry names it.
QIcon ProgramIcon();
// The icon drawn at Size by Size pixels.
QImage ProgramIconImage(int Size);
