#pragma once
// The small window a looked-up word opens next to itself: the entries found, as the
// occurrence view shows them, or the not-found line, and a button that opens the best
// head on the "Vortaro" tab. It closes on Esc, on a click elsewhere (as every pop-up
// does) and when the view it belongs to scrolls.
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

  // Shows `result` with its top left at `globalPos`, kept on the screen; `view`, when
  // given, closes it by scrolling.
  void showResult(const LookupResult& result, const QPoint& globalPos,
                  QAbstractScrollArea* view = nullptr);
  // The head the button opens; empty when nothing was found.
  const std::string& head() const { return head_; }

  controls::LineView* entryView;
  QPushButton* openButton;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void onOpen();

  OpenHead openHead_;
  std::string head_;
  QMetaObject::Connection scrolledDown_, scrolledAcross_;
};

}  // namespace lookup
