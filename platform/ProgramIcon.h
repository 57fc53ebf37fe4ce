#pragma once

#include <QIcon>
#include <QImage>

// The program's own icon: a small family tree, a parent couple above a child,
// on a teal tile. Every window shows it (the application's window icon), and
// the desktop entry names it.
QIcon ProgramIcon();
// The icon drawn at Size by Size pixels.
QImage ProgramIconImage(int Size);
// The sizes it is drawn at, for the windows and in the desktop's icon theme;
// a size between them is scaled from the next larger one.
inline constexpr int ProgramIconSizes[] = {16, 32, 48, 64, 128, 256};
