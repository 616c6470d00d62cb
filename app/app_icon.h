#pragma once
#include <QIcon>
#include <QImage>

namespace app {

// Our crocodile in water, drawn at any size.
QImage crocodile(int size);
QIcon appIcon();

}  // namespace app
