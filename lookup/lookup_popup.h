#pragma once
// The small window a looked-up word opens next to itself: the entries found, as the
// occurrence view shows them, or the not-found line, and a button that opens the best
// head on the "Vortaro" tab. It takes the size of what it shows, up to a limit past which
// long lines wrap and the entries scroll, and stands below the word, or above it where the
// screen has no room below. It closes on Esc, on a click elsewhere (a click on a tab still
// switches the tab), and when the view it belongs to scrolls, by its bar or by the wheel.
// A screen reader hears the entries as it opens.
#include <QAbstractScrollArea>
#include <QFrame>
#include <QPushButton>
#include <functional>
#include <string>

#include "controls/line_view.h"
#include "platform/event_boundary.h"
#include "word_lookup.h"

namespace lookup {

class LookupPopup : public QFrame {
 public:
  using OpenHead = std::function<void(const std::string& head)>;
  LookupPopup(QWidget* parent, platform::EventBoundary& boundary, OpenHead openHead);

  // Shows `result` next to the word at `word` (global coordinates), kept on the screen;
  // `view`, when given, closes it by scrolling.
  void showResult(const LookupResult& result, const QRect& word,
                  QAbstractScrollArea* view = nullptr);
  // The head the button opens; empty when nothing was found.
  const std::string& head() const { return head_; }
  // What a screen reader was told when it opened.
  const QString& announcement() const { return announcement_; }

  controls::LineView* entryView;
  QPushButton* openButton;

 protected:
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void onOpen();
  void fitTo(const std::vector<std::string>& lines, int maxTextHeight);
  QRect roomAround(const QRect& word) const;
  void placeBy(const QRect& word);

  OpenHead openHead_;
  std::string head_;
  QString announcement_;
  QMetaObject::Connection scrolledDown_, scrolledAcross_;
};

}  // namespace lookup
