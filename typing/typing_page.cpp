/*
 * Builds a page with a typing pad, three buttons above it and a status bar below, all placed at
 * fixed positions on one panel. The constructor creates the widgets, sets the tab order and
 * connects the buttons through boundary_ to the handlers that switch the pad's x-system mode,
 * empty the pad or copy its text. The text itself lives in the pad's document; clearing and
 * copying work on that document directly, and the page keeps no copy.
 */
#include "typing_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

#include "controls/drawn_icon.h"
#include "controls/widgets.h"
#include "typing/x_system_entry.h"

namespace typing {

using controls::FontFace;
namespace colors = controls::colors;

namespace {

QIcon wasteBin() {
  return controls::drawnIcon(24, [](QPainter& p) {
    p.setPen(QPen(QColor(70, 70, 70), 1.4));
    p.setBrush(QColor(190, 200, 210));
    p.drawRect(QRectF(6, 7, 12, 15));
    p.drawRect(QRectF(4, 4, 16, 3));
    p.drawRect(QRectF(9.5, 2, 5, 2));
    for (qreal x : {9.0, 12.0, 15.0}) p.drawLine(QPointF(x, 10), QPointF(x, 19));
  });
}

QIcon memoryChip() {
  return controls::drawnIcon(24, [](QPainter& p) {
    p.setPen(QPen(QColor(160, 130, 40), 1.4));
    for (int i = 0; i < 4; ++i) {
      // The four pins on each side lie at y = 7, 10.5, 14 and 17.5, inside the body's span of 4 to
      // 20; a taller body or another pin count needs a new step.
      const qreal y = 7 + i * 3.5;
      p.drawLine(QPointF(2, y), QPointF(6, y));
      p.drawLine(QPointF(18, y), QPointF(22, y));
    }
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(40, 60, 50));
    p.drawRoundedRect(QRectF(6, 4, 12, 16), 1.5, 1.5);
    p.setBrush(QColor(210, 210, 210));
    p.drawEllipse(QPointF(9, 7), 1.2, 1.2);
  });
}

QToolButton* pictureButton(QWidget* parent, const char* name, const QRect& r, const char* text,
                           const QIcon& icon, const char* hint) {
  auto* b = controls::make<QToolButton>(parent, name, r);
  b->setIcon(icon);
  b->setIconSize(QSize(22, 22));
  b->setText(text);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Takes focus by click as well as by Tab, unlike the x-system button.
  b->setFocusPolicy(Qt::StrongFocus);
  b->setToolTip(QString::fromUtf8(hint));
  return b;
}

}  // namespace

// The boundary is held by reference and must outlive the page.
TypingPage::TypingPage(QWidget* parent, platform::EventBoundary& boundary,
                       const controls::KeyPressHandler& keyPress)
    : QWidget(parent), boundary_(boundary) {
  auto* panel6 = controls::panel(this, "Panel6", QRect(0, 6, 549, 384), QColor(212, 224, 236));
  controls::label(panel6, "RxLabel5", QRect(8, 2, 300, 24), "Tajpilo por Esperanto",
                  controls::pixelFont(FontFace::Window, 16, true), colors::kBlack);
  controls::label(panel6, "Label134", QRect(8, 26, 200, 18), "Latin3-norma",
                  controls::font(FontFace::Window, 9), colors::kNavy);
  clearButton = pictureButton(panel6, "BitBtn2", QRect(372, 2, 84, 46), "Purigu", wasteBin(),
                              "Purigado de la tajpado en la eldonfenestro.");
  copyButton = pictureButton(panel6, "BitBtn3", QRect(460, 2, 84, 46), "Kopiu", memoryChip(),
                             "Kopiado de la eldonfenestra tajpado al la tondujo.");

  xSystemButton = controls::make<QToolButton>(panel6, "xSystemButton", QRect(282, 24, 84, 24));
  xSystemButton->setText("x-sistemo");
  xSystemButton->setCheckable(true);
  xSystemButton->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus in the pad
  xSystemButton->setToolTip(QString::fromUtf8(
      "Ŝaltita, la x-sistemo ŝanĝas cx, gx, hx, jx, sx, ux en ĉ, ĝ, ĥ, ĵ, ŝ, ŭ dum vi tajpas. "
      "Dua x redonas la x-on; retropaŝo tuj poste redonas la literparon."));
  xSystemButton->setAccessibleName("x-sistemo");
  xSystemButton->setAccessibleDescription(xSystemButton->toolTip());

  pad = controls::make<XSystemPad>(panel6, "Memo3", QRect(1, 52, 547, 289));
  pad->setFont(controls::pixelFont(FontFace::Course, 13));
  controls::setColors(pad, QColor(240, 251, 255), colors::kBlack);
  pad->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  pad->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the pad instead of typing a tab character, so the keyboard can reach the buttons
  // chained after it below.
  pad->setTabChangesFocus(true);
  pad->setOnKeyPress(keyPress);
  pad->setAccessibleName("Tajpejo");
  typing::addXSystemEntry(pad, boundary_);

  // 362 + 22 ends exactly at the panel's height of 384; the pad ends at 52 + 289 = 341.
  statusBar = controls::make<QStatusBar>(panel6, "StatusBar1", QRect(0, 362, 549, 22));
  statusBar->setSizeGripEnabled(false);

  // After the pad, the top row from left to right.
  setTabOrder(pad, xSystemButton);
  // Each call puts its second widget right after its first, so the chain has to be built from the
  // pad onwards.
  setTabOrder(xSystemButton, clearButton);
  setTabOrder(clearButton, copyButton);

  platform::connectHandler(clearButton, &QToolButton::clicked, boundary_, [this] { onClear(); });
  platform::connectHandler(copyButton, &QToolButton::clicked, boundary_, [this] { onCopy(); });
  platform::connectHandler(xSystemButton, &QToolButton::toggled, boundary_,
                           [this] { onXSystemToggled(); });
}

// Reads the button's state, which has already changed when toggled is emitted, so a direct call
// brings the pad in line too.
void TypingPage::onXSystemToggled() {
  pad->setXSystem(xSystemButton->isChecked());
}

void TypingPage::onClear() {
  pad->clear();
}

// A wrapped line is still one text block, so only breaks between blocks become CR LF. Blocks "a",
// "" and "b" give "a", two CR LF pairs, then "b", with no break at the end.
QString TypingPage::clipboardText() const {
  QStringList lines;
  for (QTextBlock b = pad->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
  return lines.join("\r\n");
}

void TypingPage::onCopy() {
  // Shows the learner what is copied; the text is taken from the whole document, not from this
  // selection.
  pad->selectAll();
  if (pad->document()->isEmpty()) return;  // the clipboard keeps what it held
  // Other programs read the clipboard as Unicode: "ĉ" must arrive as U+0109.
  const QString text = clipboardText();
  // Not deleted here, since setMimeData hands ownership to the clipboard.
  auto* mime = new QMimeData;
  mime->setData("text/plain;charset=utf-8", text.toUtf8());
  mime->setText(text);
  QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

}  // namespace typing
