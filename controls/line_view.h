#pragma once
// A read-only view of course text lines with a current text colour: each appended line
// takes the colour current when it is appended, and clearing keeps that colour.
#include <QColor>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <string>
#include <vector>

namespace controls {

class LineView : public QPlainTextEdit {
 public:
  explicit LineView(QWidget* parent);

  void clearLines();
  void appendLine(const std::string& course);
  // Many lines in one update: one repaint, one layout.
  void appendLines(const std::vector<std::string>& course);
  void setTextColor(const QColor& color) { color_ = color; }
  QColor currentTextColor() const { return color_; }

  int lineCount() const { return lines_; }
  bool holdsText() const { return lines_ > 0; }
  std::vector<std::string> lines() const;
  // Colour of line i as shown.
  QColor lineColor(int i) const;

 private:
  QColor color_;
  int lines_ = 0;
};

}  // namespace controls
