#pragma once
// Where a page shows Esperanto to be read. The window's features (the look-up, listening)
// add their menu entries and keys there; they never change what the places show.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <vector>

namespace controls {

struct ReadingPlaces {
  std::vector<QPlainTextEdit*> views;
  std::vector<QLineEdit*> fields;
};

}  // namespace controls
