/*
 * Builds a panel where a prefix and a suffix are picked from two radio groups and joined into a
 * word with its meaning, beside a drawn table of all the words. The two choice handlers each
 * refresh their own part of the result line, then share one lookup that fills in word and meaning
 * and announces them. The table keeps its own current cell, moved by the arrow keys and
 * independent of the radio choice. One index, prefix times kSuffixCount plus suffix, ties together
 * the word list, the cell rectangles and the accessible children, so these must keep the same
 * order.
 */
#include "correlative_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include "controls/announcer.h"
#include "controls/widgets.h"
#include "correlatives.h"
#include "platform/qt_text.h"

namespace lessons {

using controls::FontFace;
namespace colors = controls::colors;

namespace {

// "KIO" -> "Kio": only the first letter capital; the rest are plain ASCII letters.
std::string gridWord(const std::string& word) {
  std::string w = word;
  // Starting at 1 leaves the capital alone and also makes an empty word pass through untouched.
  // Adding 32 turns an ASCII capital into its small letter: 'I' (73) becomes 'i' (105).
  for (size_t i = 1; i < w.size(); ++i)
    if (w[i] >= 'A' && w[i] <= 'Z') w[i] = static_cast<char>(w[i] + 32);
  return w;
}

// The fixed table of the 45 words, drawn in one widget: one column per prefix, one row
// per suffix, a gap between the pronoun-like and the adverb-like rows. From the keyboard it
// is one stop whose arrow keys move from cell to cell; to assistive tools it is a table of
// 45 cells, each named by its word and meaning.
class CorrelativeGrid : public QWidget {
 public:
  CorrelativeGrid(QWidget* parent, int split, int rowHeight, int gap)
      : QWidget(parent), split_(split), rowHeight_(rowHeight), gap_(gap) {
    // The static runs the installation once per process, however many grids are made; the comma
    // expression just gives the static a value to hold.
    static const bool installed = (QAccessible::installFactory(gridFactory), true);
    (void)installed;
    // Converted once here, so that painting and naming cells need no text conversion of the words.
    for (int i = 0; i < kCorrelativeCount; ++i)
      words_[static_cast<size_t>(i)] =
          platform::toQt(gridWord(CorrelativeWords()[static_cast<size_t>(i)]));
    // Mouse events pass through to whatever lies beneath, so a click does not focus the table; it
    // is reached by Tab.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setObjectName("correlativeTable");
    setAccessibleName(platform::toQt(controls::courseLiteral("Tabelo de Korelativoj")));
  }

  int current() const { return correlativeIndex(prefix_, suffix_); }
  // Undoes the index into column and row. With split 4, rows of 26, a gap of 6 and a width of 290,
  // index 13 is prefix 1, suffix 4: left 58, top 4 * 26 + 6 = 110, size 58 by 24. The 2 taken off
  // the height keeps neighbouring rows apart.
  QRect cellRect(int index) const {
    const int prefix = index / kSuffixCount, suffix = index % kSuffixCount;
    const int colW = width() / kPrefixCount;
    const int top = suffix * rowHeight_ + (suffix >= split_ ? gap_ : 0);
    return {prefix * colW, top, colW, rowHeight_ - 2};
  }
  QString cellName(int index) const {
    return words_[static_cast<size_t>(index)] + " = " +
           platform::toQt(CorrelativeMeanings()[static_cast<size_t>(index)]);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < kCorrelativeCount; ++i)
      p.drawText(cellRect(i), Qt::AlignCenter, words_[static_cast<size_t>(i)]);
    if (hasFocus()) {
      p.setPen(QPen(palette().color(QPalette::WindowText), 2));
      // Drawn inside the cell, since the pen is 2 wide and would otherwise spill over the
      // neighbours or be clipped at the widget's edge.
      p.drawRect(cellRect(current()).adjusted(2, 1, -2, -1));
    }
  }
  void keyPressEvent(QKeyEvent* event) override {
    // The move is tried on copies, so a step off the table can be dropped without touching the
    // current cell.
    int prefix = prefix_, suffix = suffix_;
    switch (event->key()) {
      case Qt::Key_Left:
        --prefix;
        break;
      case Qt::Key_Right:
        ++prefix;
        break;
      case Qt::Key_Up:
        --suffix;
        break;
      case Qt::Key_Down:
        ++suffix;
        break;
      default:
        // Other keys go to the base class, which lets them travel on to the parent.
        return QWidget::keyPressEvent(event);
    }
    // No wrapping at the edges: Left in column 0 gives -1 and changes nothing, though the key
    // still counts as handled.
    if (prefix >= 0 && prefix < kPrefixCount && suffix >= 0 && suffix < kSuffixCount) {
      prefix_ = prefix;
      suffix_ = suffix;
      update();
      tellCurrent();
    }
  }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    update();
    tellCurrent();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }

 private:
  // Reports focus on a cell, not on the widget: the event carries the grid plus a child number,
  // which is resolved through GridAccessible::child. The cell index must therefore equal the child
  // index. Skipped when no assistive tool is listening.
  void tellCurrent() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current());
    QAccessible::updateAccessibility(&focus);
  }
  static QAccessibleInterface* gridFactory(const QString&, QObject* object);

  std::array<QString, kCorrelativeCount> words_;
  int split_, rowHeight_, gap_;
  // The current cell, kept within the table by keyPressEvent; it survives loss of focus, so coming
  // back lands on the same word.
  int prefix_ = 0, suffix_ = 0;
};

// One cell of the table as assistive tools see it.
class CellAccessible : public QAccessibleInterface {
 public:
  // The table pointer is not owned and stays usable because the table deletes its cells in its own
  // destructor. The grid is held through a QPointer, which turns null when the widget goes, and
  // the methods that use it check for that.
  CellAccessible(QAccessibleInterface* table, CorrelativeGrid* grid, int index)
      : table_(table), grid_(grid), index_(index) {}
  bool isValid() const override { return grid_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && grid_ ? grid_->cellName(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!grid_) return {};
    const QRect r = grid_->cellRect(index_);
    // Assistive tools expect screen coordinates, while cellRect counts from the grid's corner.
    return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = grid_ && grid_->hasFocus() && grid_->current() == index_;
    s.invisible = !grid_ || !grid_->isVisible();
    return s;
  }

 private:
  QAccessibleInterface* table_;
  QPointer<CorrelativeGrid> grid_;
  int index_;
};

// The table as assistive tools see it. Cells are created on first request and kept by id, so
// repeated requests for an index return the same interface.
class GridAccessible : public QAccessibleWidget {
 public:
  explicit GridAccessible(CorrelativeGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
  ~GridAccessible() override {
    // Deleting by id also frees the cell object and its entry in Qt's registry; an id of 0 marks a
    // cell nobody asked for.
    for (QAccessible::Id id : cells_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return kCorrelativeCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kCorrelativeCount) return nullptr;
    QAccessible::Id& id = cells_[static_cast<size_t>(index)];
    // A cell has no QObject through which Qt could find it, so it is registered by hand and
    // remembered by its id. The array is mutable because this happens inside a const query.
    if (!id)
      id = QAccessible::registerAccessibleInterface(new CellAccessible(
          const_cast<GridAccessible*>(this), static_cast<CorrelativeGrid*>(widget()), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Looks among the cells already made and creates none; a pointer that is not one of them gives
    // -1.
    for (int i = 0; i < kCorrelativeCount; ++i)
      if (cells_[static_cast<size_t>(i)] &&
          QAccessible::accessibleInterface(cells_[static_cast<size_t>(i)]) == child)
        return i;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    auto* grid = static_cast<CorrelativeGrid*>(widget());
    return grid->hasFocus() ? child(grid->current()) : nullptr;
  }

 private:
  mutable std::array<QAccessible::Id, kCorrelativeCount> cells_{};
};

// Qt offers the factory all kinds of objects, so the type is tested by cast; the class name is no
// help, as the grid has no Q_OBJECT and reports itself as a plain QWidget. Null leaves the object
// to other factories.
QAccessibleInterface* CorrelativeGrid::gridFactory(const QString&, QObject* object) {
  if (auto* grid = dynamic_cast<CorrelativeGrid*>(object)) return new GridAccessible(grid);
  return nullptr;
}

}  // namespace

CorrelativePanel::CorrelativePanel(QWidget* parent, const CorrelativePanelSetup& s,
                                   const QRect& geometry)
    : QFrame(parent) {
  setObjectName(s.name);
  // Size and frame come first: contentsRect() and width() are read below to place the meaning and
  // the table.
  setGeometry(geometry);
  setFrameShape(QFrame::StyledPanel);
  controls::setColors(this, s.background, colors::kBlack);

  const QFont course = controls::font(FontFace::Course, 9);
  const QFont courseBold = controls::font(FontFace::Course, 10, true);
  const int left = 6, groupWidth = 150;
  prefix_ = controls::make<controls::RadioGroup>(
      this, s.prefixName, QRect(left, 4, groupWidth, 112), s.prefixCaption, s.prefixItems);
  suffix_ = controls::make<controls::RadioGroup>(
      this, s.suffixName, QRect(left, 118, groupWidth, 186), s.suffixCaption, s.suffixItems);
  prefix_->setItemFont(course);
  suffix_->setItemFont(course);
  for (int i = 0; i < prefix_->count(); ++i)
    prefix_->button(i)->setAccessibleDescription("La prefikso de la korelativo");
  for (int i = 0; i < suffix_->count(); ++i)
    suffix_->button(i)->setAccessibleDescription("La sufikso de la korelativo");

  // The result line: prefix + suffix = word, sign, meaning. Each part as wide as its longest
  // text ("Neni", "om", "NENIOM"), so that the longest meaning, "em nenhuma quantidade",
  // fits whole between the sign and the panel's edge.
  const int x = left + groupWidth + 8;
  const int y = 8;
  labels_[0] = controls::label(this, s.labelNames[0], QRect(x, y, 38, 22), "", courseBold,
                               colors::kDeepRed, Qt::AlignRight | Qt::AlignVCenter);
  controls::label(this, "", QRect(x + 38, y, 12, 22), "+", courseBold, colors::kBlack,
                  Qt::AlignCenter);
  labels_[1] = controls::label(this, s.labelNames[1], QRect(x + 50, y, 26, 22), "", courseBold,
                               colors::kGreen);
  controls::label(this, "", QRect(x + 76, y, 12, 22), "=", courseBold, colors::kBlack,
                  Qt::AlignCenter);
  labels_[2] = controls::label(this, s.labelNames[2], QRect(x + 88, y, 64, 22), "", courseBold,
                               colors::kDeepRed);
  auto* sign = controls::make<QLabel>(this, "", QRect(x + 152, y, 30, 22));
  sign->setText(s.meaningSign);
  sign->setFont(courseBold);
  sign->setAlignment(Qt::AlignCenter);
  const int meaningLeft = x + 182;
  labels_[3] = controls::label(this, s.labelNames[3],
                               QRect(meaningLeft, y, contentsRect().right() - 1 - meaningLeft, 22),
                               "", courseBold, colors::kNavy);

  // The grid: one column per prefix, one row per suffix.
  const int gridTop = 58, rowH = 26, colW = 58;
  // The table is set against the right edge, 8 in from it; five columns of 58 make it 290 wide.
  const int gridLeft = width() - 8 - kPrefixCount * colW;
  controls::label(this, "", QRect(gridLeft, 34, kPrefixCount * colW, 20),
                  controls::courseLiteral("Tabelo de Korelativoj"),
                  controls::font(FontFace::Course, 9, true), colors::kNavy, Qt::AlignCenter);
  const int split = 4;  // rows of -o -a -u -es, then -e -el -al -am -om
  // The upper frame runs from 55 to 162 and the lower from 165 to 298, so both fit around the rows
  // only while the grid's gap is 6. Change the gap, the row height or these offsets together.
  const QRect frameRect[2] = {
      QRect(gridLeft - 4, gridTop - 3, kPrefixCount * colW + 8, split * rowH + 4),
      QRect(gridLeft - 4, gridTop + split * rowH + 3, kPrefixCount * colW + 8,
            (kSuffixCount - split) * rowH + 4)};
  const char* headingText[2] = {"Pronomaj", "Adverbaj"};
  for (int k = 0; k < 2; ++k) {
    frames_[k] = controls::make<QFrame>(this, s.frameNames[k], frameRect[k]);
    frames_[k]->setFrameShape(QFrame::Box);
    frames_[k]->setFrameShadow(QFrame::Raised);
    frames_[k]->setLineWidth(1);
    frames_[k]->setMidLineWidth(1);
    headings_[k] =
        controls::label(this, s.headingNames[k],
                        QRect(x, frameRect[k].top(), gridLeft - x - 10, frameRect[k].height()),
                        headingText[k], controls::font(FontFace::Course, 9, true), colors::kMaroon,
                        Qt::AlignRight | Qt::AlignVCenter);
  }
  // Created after the frames so that it stacks above them and its words are not covered. The panel
  // owns it as parent. The gap of 6 is passed in and added again to the height: 9 * 26 + 6 = 240.
  auto* grid = new CorrelativeGrid(this, split, rowH, 6);
  grid->setGeometry(gridLeft, gridTop, kPrefixCount * colW, kSuffixCount * rowH + 6);
  grid->setFont(controls::font(FontFace::Course, 9));
}

void CorrelativePanel::showLookup() {
  const int p = prefix_->itemIndex(), s = suffix_->itemIndex();
  // For a pair that is not valid, the word and meaning already on view stay as they are and
  // nothing is announced.
  if (!validCorrelative(p, s)) return;
  controls::setCourseText(wordLabel(),
                          CorrelativeWords()[static_cast<size_t>(correlativeIndex(p, s))]);
  controls::setCourseText(meaningLabel(),
                          CorrelativeMeanings()[static_cast<size_t>(correlativeIndex(p, s))]);
  // Read back from the labels, so what is spoken matches what is shown; both must be set before
  // this.
  controls::announce(this, wordLabel()->text() + " = " + meaningLabel()->text());
}

// Expects the radio group to hold the new choice already. The prefix part is shown even when the
// pair gives no word yet, so the two choices can be made in either order.
void CorrelativePanel::showChosenPrefix() {
  controls::setCourseText(prefixLabel(), prefixText(prefix_->itemIndex()));
  showLookup();
}

void CorrelativePanel::showChosenSuffix() {
  controls::setCourseText(suffixLabel(), suffixText(suffix_->itemIndex()));
  showLookup();
}

}  // namespace lessons
