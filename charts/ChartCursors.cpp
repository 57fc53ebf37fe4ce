/*
 * Turns three character pictures into mouse pointers, keeps them for the rest of the run and hands
 * them out by id. LoadChartCursors fills the slots that ChartCursor reads, and it needs a running
 * Qt GUI application because it makes pixmaps.
 */
#include "charts/ChartCursors.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <array>
#include <optional>

namespace {
// 16 x 16 pictures: '#' black, '.' white, anything else clear.
using TCursorPicture = std::array<const char*, 16>;

constexpr TCursorPicture HandPicture = {
    "      ##        ", "   ## #..###    ", "  #..##..#..#   ", "  #..##..#..# # ",
    "   #..#..#..##.#", "   #..#..#..#..#", " ## #.......#..#", "#..##..........#",
    "#...#.........# ", " #............# ", "  #...........# ", "  #..........#  ",
    "   #.........#  ", "    #........#  ", "     #......#   ", "     #......#   "};

constexpr TCursorPicture Hand2Picture = {
    "                ", "                ", "                ", "    ## ## ##    ",
    "   #..#..#..##  ", "   #........#.# ", "    #.........# ", "   ##.........# ",
    "  #...........# ", "  #...........# ", "  #..........#  ", "   #.........#  ",
    "    #........#  ", "     #......#   ", "     #......#   ", "                "};

constexpr TCursorPicture FingerPicture = {
    "     ##         ", "    #..#        ", "    #..#        ", "    #..#        ",
    "    #..###      ", "    #..#..###   ", "    #..#..#..## ", " ## #..#..#..#.#",
    "#..##........#.#", "#...#..........#", " #.............#", "  #............#",
    "  #...........# ", "   #..........# ", "    #........#  ", "    #........#  "};

QCursor MakeCursor(const TCursorPicture& Picture, int HotX, int HotY) {
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first; characters other than '#' and
    // '.' then simply stay transparent.
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16 && Picture[y][x] != '\0'; ++x)
            if (Picture[y][x] == '#')
                image.setPixelColor(x, y, Qt::black);
            else if (Picture[y][x] == '.')
                image.setPixelColor(x, y, Qt::white);
    return QCursor(QPixmap::fromImage(image), HotX, HotY);
}

// The slots are created at the first call, not at program start, and begin empty, which
// ChartCursor takes as not loaded.
std::array<std::optional<QCursor>, 3>& Pointers() {
    static std::array<std::optional<QCursor>, 3> pointers;
    return pointers;
}
} // namespace

void LoadChartCursors() {
    auto& pointers = Pointers();
    pointers[0] = MakeCursor(HandPicture, 8, 8);
    pointers[1] = MakeCursor(Hand2Picture, 8, 8);
    // The hot spot is the fingertip, in the top row of the picture; both hands use their middle.
    pointers[2] = MakeCursor(FingerPicture, 5, 0);
}

const QCursor& ChartCursor(TCursorId Id) {
    static const QCursor arrow(Qt::ArrowCursor);
    // Ids start at 1 and slots at 0, so Id must be one of the three named values.
    const auto& slot = Pointers()[static_cast<int>(Id) - 1];
    return slot ? *slot : arrow;
}
