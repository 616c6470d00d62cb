#include "lookup_popup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/widgets.h"
#include "platform/qt_text.h"

namespace lookup {

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 150;
}  // namespace

LookupPopup::LookupPopup(QWidget* parent, platform::EventBoundary& boundary, OpenHead openHead)
    : QFrame(parent, Qt::Popup), openHead_(std::move(openHead)) {
  setObjectName("lookupPopup");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setFixedSize(kWidth, kHeight);
  setAccessibleName(QString::fromUtf8("Vorto en la vortaro"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);

  entryView = new controls::LineView(this);
  entryView->setObjectName("lookupEntries");
  entryView->setFont(controls::font(controls::FontFace::Course, 9));
  entryView->setTextColor(controls::colors::kMaroon);
  entryView->setAccessibleName(QString::fromUtf8("Trovitaj vortoj"));
  entryView->setToolTip(QString::fromUtf8("La vortoj, kiujn la vortaro havas por ĉi tiu vorto"));
  layout->addWidget(entryView);

  openButton = new QPushButton(QString::fromUtf8("Malfermu en la vortaro"), this);
  openButton->setObjectName("lookupOpenButton");
  openButton->setToolTip(QString::fromUtf8("Serĉu ĉi tiun vorton en la langeto Vortaro"));
  openButton->setAccessibleName(QString::fromUtf8("Malfermu en la vortaro"));
  openButton->setAutoDefault(true);  // Enter opens it, as in a dialog
  layout->addWidget(openButton);
  platform::connectHandler(openButton, &QPushButton::clicked, boundary, [this] { onOpen(); });
}

void LookupPopup::showResult(const LookupResult& result, const QPoint& globalPos,
                             QAbstractScrollArea* view) {
  head_ = result.entries.empty() ? std::string() : result.entries.front().head;
  entryView->clearLines();
  entryView->appendLines(popupLines(result));
  entryView->moveCursor(QTextCursor::Start);
  openButton->setVisible(!head_.empty());

  QPoint at = globalPos;
  if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
    const QRect room = screen->availableGeometry();
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - kWidth)));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - kHeight)));
  }
  move(at);
  disconnect(scrolledDown_);
  disconnect(scrolledAcross_);
  if (view) {
    scrolledDown_ =
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { hide(); });
    scrolledAcross_ =
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { hide(); });
  }
  show();
  if (!head_.empty())
    openButton->setFocus(Qt::PopupFocusReason);
  else
    entryView->setFocus(Qt::PopupFocusReason);
}

void LookupPopup::hideEvent(QHideEvent* event) {
  disconnect(scrolledDown_);
  disconnect(scrolledAcross_);
  QFrame::hideEvent(event);
}

void LookupPopup::onOpen() {
  const std::string head = head_;
  hide();
  if (!head.empty() && openHead_) openHead_(head);
}

}  // namespace lookup
