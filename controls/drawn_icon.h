#pragma once
// Icons the program draws itself, as vectors: each is painted afresh at the size and pixel
// ratio asked for, so it stays sharp at any display scaling.
#include <QIcon>
#include <QPainter>
#include <functional>

namespace controls {

// `draw` paints the icon on a `side` x `side` canvas, with antialiasing on.
QIcon drawnIcon(int side, std::function<void(QPainter&)> draw);

}  // namespace controls
