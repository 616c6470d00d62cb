#include "line_view.h"

#include <QTextBlock>
#include <QTextCursor>

#include "platform/qt_text.h"

namespace controls {

LineView::LineView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Its lines carry colours of their own: the view paints its own base and first text
  // colour too, white and black, whatever the desktop theme.
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  color_ = Qt::black;
  document()->setUndoRedoEnabled(false);
}

void LineView::clearLines() {
  clear();
  lines_ = 0;
}

void LineView::appendLine(const std::string& course) {
  appendLines({course});
}

void LineView::appendLines(const std::vector<std::string>& course) {
  if (course.empty()) return;
  // One insertion for the whole batch: the document lays it out once.
  QString joined;
  for (size_t i = 0; i < course.size(); ++i) {
    if (i > 0) joined += QChar(u'\n');
    joined += platform::toQt(course[i]);
  }
  QTextCharFormat format;
  format.setForeground(color_);
  setUpdatesEnabled(false);
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  if (lines_ > 0) cursor.insertBlock(QTextBlockFormat(), format);
  cursor.setBlockCharFormat(format);
  cursor.insertText(joined, format);
  cursor.endEditBlock();
  lines_ += static_cast<int>(course.size());
  moveCursor(QTextCursor::Start);  // the view opens at its first line
  setUpdatesEnabled(true);
}

std::vector<std::string> LineView::lines() const {
  std::vector<std::string> out;
  if (lines_ == 0) return out;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    out.push_back(platform::fromQt(b.text()));
  return out;
}

QColor LineView::lineColor(int i) const {
  const QTextBlock b = document()->findBlockByNumber(i);
  if (!b.isValid()) return {};
  for (auto it = b.begin(); !it.atEnd(); ++it)
    return it.fragment().charFormat().foreground().color();
  return b.charFormat().foreground().color();
}

}  // namespace controls
