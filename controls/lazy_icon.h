#pragma once
#include <QIcon>
#include <QStyle>

namespace controls {

// One of the style's standard icons, loaded when it is first drawn: loading decodes image
// files, which a page not yet shown should not pay for at start-up.
QIcon lazyStyleIcon(QStyle::StandardPixmap which);

}  // namespace controls
