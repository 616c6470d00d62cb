#pragma once
// The learner's text size on a control built with a fixed font and a fixed place: views
// and the pad take the size whole and wrap at their edge once enlarged; labels and
// one-line fields take it as far as their text still fits their place, since the window
// keeps its layout (the whole window grows with "Grandeco de la fenestro" instead).
#include <QWidget>

namespace controls {

// Shows `w` at `scale` times the font it had when first zoomed.
void zoomText(QWidget* w, qreal scale);
// After a zoomed label's text changed: its size again, fitted to the new text.
void refitZoomedText(QWidget* w);

}  // namespace controls
