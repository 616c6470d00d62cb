#include "lookup_popup.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "controls/announcer.h"
#include "controls/widgets.h"
#include "platform/qt_text.h"

namespace lookup {

namespace {

// The text area's limits: narrower lines keep the button readable, wider ones wrap, and
// past the height the entries scroll.
constexpr int kMinTextWidth = 180;
constexpr int kMaxTextWidth = 420;
constexpr int kMaxTextHeight = 280;
constexpr int kMinTextHeight = 40;  // two lines, whatever the screen
constexpr int kGap = 2;             // between the word and the pop-up

// What a screen reader says: the entries as one text, one entry after the other.
QString spokenText(const std::vector<std::string>& lines) {
  QStringList parts;
  for (const auto& l : lines) parts << platform::toQt(l);
  return parts.join(QStringLiteral("; "));
}

}  // namespace

LookupPopup::LookupPopup(QWidget* parent, platform::EventBoundary& boundary, OpenHead openHead)
    : QFrame(parent, Qt::Popup), openHead_(std::move(openHead)) {
  setObjectName("lookupPopup");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAccessibleName(QString::fromUtf8("Vorto en la vortaro"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  entryView = new controls::LineView(this);
  entryView->setObjectName("lookupEntries");
  entryView->setFont(controls::font(controls::FontFace::Course, 9));
  entryView->setTextColor(controls::colors::kMaroon);
  entryView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  entryView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

void LookupPopup::fitTo(const std::vector<std::string>& lines, int maxTextHeight) {
  const QFont font = entryView->font();
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const auto& l : lines)
    widest = std::max(widest, metrics.horizontalAdvance(platform::toQt(l)));
  // One pixel more for the caret at a line's end.
  const int textWidth = std::clamp(widest + 1, kMinTextWidth, kMaxTextWidth);
  // Laid out as the view lays its lines out, wrapped at that width.
  qreal textHeight = 0;
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const auto& l : lines) {
    QTextLayout layout(platform::toQt(l), font);
    layout.setTextOption(wrap);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(textWidth);
      textHeight += line.height();
    }
    layout.endLayout();
  }
  const int margin = static_cast<int>(entryView->document()->documentMargin());
  const int frame = 2 * entryView->frameWidth() + 2 * margin;
  const int height = static_cast<int>(std::ceil(textHeight)) + 1;
  const bool scrolls = height > maxTextHeight;
  const int bar = scrolls ? entryView->verticalScrollBar()->sizeHint().width() : 0;
  entryView->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  entryView->setFixedSize(textWidth + frame + bar, std::min(height, maxTextHeight) + frame);
  adjustSize();
}

QRect LookupPopup::roomAround(const QRect& word) const {
  const QScreen* screen = QGuiApplication::screenAt(word.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(word.topLeft(), size());
}

void LookupPopup::placeBy(const QRect& word) {
  const QRect room = roomAround(word);
  const int x =
      std::clamp(word.left(), room.left(), std::max(room.left(), room.right() + 1 - width()));
  int y = word.bottom() + 1 + kGap;
  // Above the word when it does not fit below.
  if (y + height() > room.bottom() + 1) y = std::max(room.top(), word.top() - kGap - height());
  move(x, y);
}

void LookupPopup::showResult(const LookupResult& result, const QRect& word,
                             QAbstractScrollArea* view) {
  head_ = result.entries.empty() ? std::string() : result.entries.front().head;
  std::vector<bool> notes;
  const std::vector<std::string> lines = popupLines(result, &notes);
  entryView->clearLines();
  // How a word is made stands apart from the entries.
  for (size_t i = 0; i < lines.size(); ++i) {
    entryView->setTextColor(notes[i] ? controls::colors::kNavy : controls::colors::kMaroon);
    entryView->appendLine(lines[i]);
  }
  entryView->moveCursor(QTextCursor::Start);
  openButton->setVisible(!head_.empty());
  fitTo(lines, kMaxTextHeight);
  // Where neither side of the word has room for it all, the entries scroll in the larger.
  const QRect room = roomAround(word);
  const int side = std::max(room.bottom() - word.bottom(), word.top() - room.top()) - kGap;
  if (height() > side) fitTo(lines, std::max(kMinTextHeight, kMaxTextHeight - (height() - side)));
  placeBy(word);

  disconnect(scrolledDown_);
  disconnect(scrolledAcross_);
  if (view) {
    scrolledDown_ =
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { hide(); });
    scrolledAcross_ =
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { hide(); });
  }
  announcement_ = spokenText(lines);
  entryView->setAccessibleDescription(announcement_);
  setAccessibleDescription(announcement_);
  show();
  if (!head_.empty())
    openButton->setFocus(Qt::PopupFocusReason);
  else
    entryView->setFocus(Qt::PopupFocusReason);
  // The focus lands on the button; what was found is said all the same.
  if (parentWidget()) controls::announce(parentWidget(), announcement_);
}

void LookupPopup::hideEvent(QHideEvent* event) {
  disconnect(scrolledDown_);
  disconnect(scrolledAcross_);
  QFrame::hideEvent(event);
}

void LookupPopup::mousePressEvent(QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  if (rect().contains(event->position().toPoint())) return QFrame::mousePressEvent(event);
  hide();
  // A pop-up takes the click that closes it; a click on a tab is meant for the tab.
  QWidget* under = QApplication::widgetAt(global);
  if (auto* bar = qobject_cast<QTabBar*>(under)) {
    const int tab = bar->tabAt(bar->mapFromGlobal(global));
    if (tab >= 0 && bar->isTabEnabled(tab)) bar->setCurrentIndex(tab);
  }
}

void LookupPopup::wheelEvent(QWheelEvent* event) {
  // Inside, the entries scroll by themselves; outside, the wheel is the view's: it
  // scrolls the view, and that closes the pop-up.
  const QPoint global = event->globalPosition().toPoint();
  if (rect().contains(event->position().toPoint())) return QFrame::wheelEvent(event);
  hide();
  QWidget* under = QApplication::widgetAt(global);
  if (!under || under->window() == this) return;
  QWheelEvent passed(under->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                     event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                     event->phase(), event->inverted(), event->source());
  QApplication::sendEvent(under, &passed);
}

void LookupPopup::onOpen() {
  // The copy keeps the head intact if the callback shows another result, and the window is hidden
  // before the callback runs.
  const std::string head = head_;
  hide();
  if (!head.empty() && openHead_) openHead_(head);
}

}  // namespace lookup
