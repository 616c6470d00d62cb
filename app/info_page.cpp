#include "info_page.h"

#include <QSignalBlocker>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "controls/clocks.h"
#include "controls/widgets.h"
#include "platform/qt_text.h"

namespace app {

using controls::courseLiteral;
using controls::FontFace;
namespace colors = controls::colors;

namespace {

QFont aboutFont() {
  return controls::font(FontFace::Window, 8.5, true);
}

// The emblem: a green leaf over the word Esperanto.
class Emblem : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    QPainterPath leaf;
    leaf.moveTo(w * 0.5, h * 0.08);
    leaf.cubicTo(w * 0.95, h * 0.2, w * 0.85, h * 0.6, w * 0.5, h * 0.72);
    leaf.cubicTo(w * 0.15, h * 0.6, w * 0.05, h * 0.2, w * 0.5, h * 0.08);
    p.setPen(QPen(QColor(0, 90, 0), 1.5));
    p.setBrush(QColor(0, 150, 40));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(200, 240, 200), 1.2));
    p.drawLine(QPointF(w * 0.5, h * 0.14), QPointF(w * 0.5, h * 0.68));
    for (int i = 0; i < 3; ++i) {
      const qreal y = h * (0.28 + i * 0.12);
      p.drawLine(QPointF(w * 0.5, y + h * 0.06), QPointF(w * 0.32, y));
      p.drawLine(QPointF(w * 0.5, y + h * 0.06), QPointF(w * 0.68, y));
    }
    p.setPen(QColor(0, 100, 0));
    p.setFont(aboutFont());  // a font the page has loaded already
    p.drawText(QRectF(0, h * 0.74, w, h * 0.24), Qt::AlignCenter, "Esperanto");
  }
};

// Read-only text, selectable with the mouse and reachable and selectable with the keyboard.
// Both need a text document behind the label (keyboard focus alone brings one), whose layout
// costs more than all the rest of the page; it is built at the event loop's turn after the
// first paint, before the learner can reach the text, or when the pointer gets there first.
// Both ways of drawing give the same pixels.
class SelectableText : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, this, [this] { makeSelectable(); });
    } else if (e->type() == QEvent::Enter) {
      makeSelectable();
    }
    return QLabel::event(e);
  }

 private:
  void makeSelectable() {
    if (textInteractionFlags() & Qt::TextSelectableByKeyboard) return;
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);  // the flags alone give click focus only
  }
  bool painted_ = false;
};

// Centred lines: a label lays them out far faster than an editor.
QLabel* centredText(QWidget* parent, const char* name, const QRect& r,
                    const std::vector<std::string>& lines, const QColor& color) {
  auto* t = new SelectableText(parent);
  t->setObjectName(name);
  t->setGeometry(r);
  t->setTextFormat(Qt::PlainText);
  t->setFont(aboutFont());
  t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  t->setWordWrap(true);
  QStringList all;
  for (const auto& l : lines) all << platform::toQt(l);
  t->setText(all.join('\n'));
  controls::setTextColor(t, color);
  return t;
}

}  // namespace

const std::vector<std::string>& aboutLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> l;
    for (const char* s : {
             "Versão 1.31b",
             "Curso e programa: equipe Tavoko",
             "",
             "Este curso é gratuito e está na Internet:",
             "você pode passá-lo livremente a qualquer",
             "pessoa interessada. É um método completo de",
             "gramática e exercícios da língua internacional",
             "Esperanto. Mas, para falar a língua, é preciso",
             "vivê-la no dia a dia, e a Internet torna isso",
             "possível. Você pode aprender mais na página da",
             "Liga Brasileira de Esperanto (esperanto.org.br)",
             "e em listas de discussão para iniciantes, onde",
             "esperantistas do mundo todo ajudam quem está",
             "começando. Desejamos a você muito sucesso",
             "nos seus estudos!",
         })
      l.push_back(courseLiteral(s));
    return l;
  }();
  return lines;
}

const std::vector<std::string>& fontNoticeLines() {
  static const std::vector<std::string> lines = {
      courseLiteral("_____ Atenção _____ "),
      courseLiteral("As seis letras próprias do Esperanto (ĉ ĝ ĥ ĵ ŝ ŭ) aparecem com as fontes "
                    "já instaladas no sistema. "),
      courseLiteral("Se alguma delas aparecer como um quadrado, instale o pacote de fontes "
                    "fonts-dejavu-core"),
      courseLiteral("(sudo apt install fonts-dejavu-core) e abra o curso de novo."),
  };
  return lines;
}

InfoPage::InfoPage(QWidget* parent) : QWidget(parent) {
  const QColor green(192, 220, 192);
  auto* panel2 = controls::panel(this, "Panel2", QRect(0, 0, 549, 390), green);
  controls::shadowLabel(panel2, "RxLabel1", QRect(8, 6, 533, 28),
                        "Tavoko (portugala lingvo) - Brelunda",
                        controls::pixelFont(FontFace::Window, 19, true), colors::kNavy,
                        colors::kWhite, Qt::AlignCenter);
  auto* bevel1 = controls::make<QFrame>(panel2, "Bevel1", QRect(8, 38, 533, 3));
  bevel1->setFrameShape(QFrame::HLine);
  bevel1->setFrameShadow(QFrame::Raised);

  aboutText = centredText(panel2, "intro", QRect(8, 46, 400, 252), aboutLines(), colors::kMaroon);

  auto* panel7 = controls::panel(panel2, "Panel7", QRect(424, 58, 110, 110), colors::kWhite);
  panel7->setFrameShape(QFrame::Box);
  auto* emblem = controls::make<Emblem>(panel7, "Image2", QRect(4, 4, 102, 102));
  emblem->setAccessibleName("Emblemo de Esperanto");

  auto* clock =
      controls::make<controls::DigitalClock>(panel2, "RxClock2", QRect(424, 184, 110, 30));
  // The title's size: where both faces fall back to one font, the two share it.
  clock->setFont(controls::pixelFont(FontFace::Heading, 19, true));
  controls::setColors(clock, colors::kBlack, QColor(0, 230, 0));
  clock->setAccessibleName(QString::fromUtf8("Horloĝo"));

  progressButton = controls::make<QPushButton>(panel2, "progressButton", QRect(424, 220, 110, 28));
  progressButton->setText(QString::fromUtf8("Mia progreso"));
  progressButton->setToolTip(
      QString::fromUtf8("Montras kion vi jam legis, ekzercis kaj lernis (Ctrl+P)"));
  progressButton->setAccessibleDescription(progressButton->toolTip());

  // Under the clock, built after the first paint: the size of the whole window.
  scaleParent_ = panel2;
  connect(progressButton, &QPushButton::clicked, this, &InfoPage::progressAsked);

  fontNotice =
      centredText(panel2, "Memo2", QRect(8, 302, 533, 82), fontNoticeLines(), colors::kNavy);
  fontNotice->setFrameShape(QFrame::StyledPanel);
  fontNotice->setMargin(4);
  controls::setColors(fontNotice, colors::kWhite, colors::kNavy);
  fontNotice->installEventFilter(this);
}

QSpinBox* InfoPage::scaleBox() {
  if (scaleBox_) return scaleBox_;
  // The label's face at its size is a font of its own to load, as dear as the box.
  scaleLabel_ = controls::label(scaleParent_, "windowScaleLabel", QRect(414, 253, 130, 26),
                                "Grandeco de la fenestro", controls::font(FontFace::Window, 8),
                                colors::kNavy, Qt::AlignCenter);
  scaleLabel_->setWordWrap(true);
  scaleBox_ = controls::make<QSpinBox>(scaleParent_, "windowScaleBox", QRect(434, 278, 90, 22));
  scaleBox_->setRange(100, 200);
  scaleBox_->setSingleStep(25);
  scaleBox_->setSuffix(" %");
  scaleBox_->setValue(shownScale_);
  scaleBox_->setAccessibleName("Grandeco de la fenestro");
  scaleBox_->setToolTip(QString::fromUtf8(
      "La tuta fenestro, de 100 % ĝis 200 % (Ctrl+Shift+\"+\" kaj \"-\"); la programo "
      "rekomenciĝas en la sama loko."));
  scaleBox_->setAccessibleDescription(scaleBox_->toolTip());
  scaleLabel_->setBuddy(scaleBox_);
  // Its place in the order of Tab, as it is drawn: between the button and the font notice.
  setTabOrder(progressButton, scaleBox_);
  setTabOrder(scaleBox_, fontNotice);
  connect(scaleBox_, &QSpinBox::valueChanged, this, &InfoPage::scaleChosen);
  if (isVisible()) {
    scaleLabel_->show();
    scaleBox_->show();
  }
  return scaleBox_;
}

void InfoPage::showScale(int percent) {
  shownScale_ = percent;
  if (!scaleBox_) return;
  const QSignalBlocker quiet(scaleBox_);
  scaleBox_->setValue(percent);
}

bool InfoPage::eventFilter(QObject* watched, QEvent* event) {
  // The font notice is painted last of the page. A place in the order of Tab is only kept
  // for a widget that takes focus, which the notice does from the turn after its paint: the
  // box is built one turn later still.
  if (watched == fontNotice && event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { scaleBox(); }); });
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace app
