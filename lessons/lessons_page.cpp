/*
 * Runs the lesson tab: the two selectors determine a page key, the key's block is read from the
 * lesson file, and its lines fill the text view, which the correlative panel covers on some pages.
 * Both selector handlers bring the shared LessonState up to date and then call ShowLessonPage.
 * Choosing a lesson also resets the page selector, so the page handler can run nested inside the
 * lesson handler; choosingLesson_ keeps that inner run from announcing or emitting. Start-up goes
 * through applyStartUp, which shows a page scanned earlier.
 */
#include "lessons_page.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "controls/announcer.h"
#include "controls/widgets.h"
#include "lesson_file.h"
#include "lesson_keys.h"
#include "panel_rule.h"
#include "platform/qt_text.h"
#include "text/course_text.h"
#include "text/data_file.h"
#include "text/two_digits.h"

namespace lessons {

using controls::courseLiteral;
using controls::FontFace;
namespace colors = controls::colors;

namespace {

// The entry index equals the lesson number, with 0 for "Informoj" and 1 to 12 for the lessons.
// LessonCode and showLessonProgress rely on this.
std::vector<std::string> lessonEntries() {
  std::vector<std::string> items{"Informoj"};
  for (int i = 1; i <= 12; ++i) items.push_back("Leciono " + text::twoDigits(i));
  return items;
}

// A tick beside a lesson whose every page was seen.
QIcon tickIcon() {
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 140, 60), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(2, 6.5), QPointF(5, 9.5), QPointF(10, 2.5)}));
  return QIcon(pixmap);
}

// Draws "6/11" at the right of a partly read lesson's entry in the open list.
class LessonProgressDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The ordinary entry is painted first, so the count lies on top of its background.
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant pages = index.data(kLessonPagesRole);
    // showLessonProgress sets this role only for partly read lessons; for the others the data is
    // invalid and no count is drawn.
    if (!pages.isValid()) return;
    painter->save();
    // On the selected row the normal text colour could vanish against the highlight. The pen is
    // changed between save and restore because the view paints its other entries with the same
    // painter.
    painter->setPen(option.palette.color(
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                      QString("%1/%2").arg(pages.toInt()).arg(kPagesPerLesson));
    painter->restore();
  }
};

}  // namespace

// The page keeps references to the boundary and the state, so both must outlive it.
LessonsPage::LessonsPage(QWidget* parent, platform::EventBoundary& boundary, LessonState& state)
    : QWidget(parent), boundary_(boundary), state_(state) {
  auto* panel3 = controls::panel(this, "Panel3", QRect(0, 0, 549, 390), colors::kNavy);
  auto* bar = controls::make<QFrame>(panel3, "SpeedBar1", QRect(0, 0, 549, 36));
  bar->setFrameShape(QFrame::StyledPanel);
  bar->setFrameShadow(QFrame::Raised);
  controls::setColors(bar, QColor(224, 228, 236), colors::kBlack);

  const QFont window = controls::font(FontFace::Window, 9, true);
  QLabel* lessonLabel =
      controls::label(bar, "RxLabel2", QRect(8, 7, 56, 22), "Leciono", window, colors::kNavy);
  lessonSelector = controls::make<controls::ComboBox>(bar, "ComboBox2", QRect(64, 6, 136, 24),
                                                      lessonEntries(), "Informoj");
  lessonSelector->setFont(controls::font(FontFace::Course, 9));
  lessonSelector->setToolTip("Klaku por elekti la deziratan lecionon.");
  lessonSelector->setAccessibleDescription("Elektu la deziratan lecionon.");
  controls::nameComboBox(lessonSelector, lessonLabel);
  QLabel* pageLabel = controls::label(bar, "RxLabel3", QRect(214, 7, 40, 22), courseLiteral("Paĝo"),
                                      window, colors::kNavy);
  // The range is 0 to 10, which makes the 11 pages of kPagesPerLesson. The start value is 10, so
  // the reset to page 0 at start-up is a real change.
  pageSelector =
      controls::make<controls::SpinEdit>(bar, "RxSpinEdit1", QRect(254, 6, 64, 24), 0, 10, 10);
  pageSelector->setToolTip(
      "Elektu la paghon de la koncerna leciono, premante la supran kaj malsupran butonon.");
  pageSelector->setAccessibleName(platform::toQt(courseLiteral("Paĝo")));
  pageLabel->setBuddy(pageSelector);
  pageSelector->setAccessibleDescription(platform::toQt(courseLiteral(
      "Elektu la paĝon de la koncerna leciono, premante la supran kaj malsupran butonon.")));

  lessonTitle = controls::make<QLineEdit>(panel3, "titulo", QRect(6, 42, 537, 26));
  lessonTitle->setReadOnly(true);
  lessonTitle->setFont(controls::font(FontFace::Course, 10, true));
  lessonTitle->setAlignment(Qt::AlignCenter);
  controls::setColors(lessonTitle, colors::kDeepRed, colors::kYellow);
  lessonTitle->setAccessibleName("Titolo de la leciono");
  setTitle(lessonTitle, "TAVOKO");

  const QRect viewRect(6, 72, 537, 312);
  lessonView = controls::make<controls::LineView>(panel3, "RichEdit1", viewRect);
  lessonView->setFont(controls::font(FontFace::Course, 9));
  controls::setTextColor(lessonView, colors::kNavy);
  lessonView->setTextColor(colors::kNavy);
  lessonView->setAccessibleName("Teksto de la leciono");

  CorrelativePanelSetup setup{
      "Panel8",
      "Pref",
      "Prefixo",
      {courseLiteral("Interrogação"), courseLiteral("Demonstração"), "Coletivo",
       courseLiteral("Indeterminação"), courseLiteral("Negação")},
      "Suf",
      "Sufixo",
      {"Coisa", "Qualidade", "Individualidade", courseLiteral("Possessão"), "Lugar", "Modo",
       courseLiteral("Razão"), "Tempo", "Quantidade"},
      {"Label6", "Label7", "Label9", "Label18"},
      {"StaticText1", "StaticText2"},
      {"Bevel2", "Bevel3"},
      QString::fromUtf8(" =» "),
      QColor(236, 240, 252)};
  // The panel gets the same rectangle as the text view and is created after it under the same
  // parent, so it covers the view whenever it is shown.
  correlativePanel = new CorrelativePanel(panel3, setup, viewRect);
  correlativePanel->hide();
  correlativePanel->pronounFrame()->hide();
  correlativePanel->adverbFrame()->hide();
  correlativePanel->prefixGroup()->setOnClick(boundary_.handler([this] { onPrefixChosen(); }));
  correlativePanel->suffixGroup()->setOnClick(boundary_.handler([this] { onSuffixChosen(); }));

  // Attached once the view, title and panel exist, since both handlers end in ShowLessonPage,
  // which uses all three.
  lessonSelector->setOnChange(boundary_.handler([this] { onLessonChosen(); }));
  pageSelector->setOnChange(boundary_.handler([this] { onPageChanged(); }));

  // In the free space of the top bar, right of the page selector.
  continueButton = controls::make<QPushButton>(bar, "continueButton", QRect(440, 6, 100, 24));
  continueButton->setText(QString::fromUtf8("Daŭrigu"));
  continueButton->setAccessibleName(QString::fromUtf8("Daŭrigu de la lasta paĝo"));
  connect(continueButton, &QPushButton::clicked, this, &LessonsPage::continueAsked);
  setTabOrder(pageSelector, continueButton);  // the top bar from left to right
}

void LessonsPage::chooseLesson(int lesson) {
  lessonSelector->chooseItem(lesson);
}

// The lesson must come first because its handler sets the page back to 0; in the other order the
// wanted page would be lost. Going from lesson 1 to goTo(3, 7) therefore shows and reports page 0
// of lesson 3, then page 7.
void LessonsPage::goTo(int lesson, int page) {
  chooseLesson(lesson);  // nothing runs when the lesson is chosen already
  pageSelector->setValue(page);
}

void LessonsPage::showLessonProgress(const std::vector<int>& pagesSeen) {
  // A null icon marks the first call, so the icon and the delegate are made once. The view does
  // not take ownership of a delegate; its parent, the selector, deletes it.
  if (doneIcon_.isNull()) {
    doneIcon_ = tickIcon();
    lessonSelector->view()->setItemDelegate(new LessonProgressDelegate(lessonSelector));
  }
  // pagesSeen[0] belongs to lesson 1, hence the lesson - 1 below. Entry 0, "Informoj", carries no
  // progress.
  for (int lesson = 1; lesson <= static_cast<int>(pagesSeen.size()); ++lesson) {
    // Counts outside the range are pulled in: 14 becomes 11 and gives a tick, -2 becomes 0 and
    // gives no mark.
    const int seen = std::clamp(pagesSeen[static_cast<size_t>(lesson - 1)], 0, kPagesPerLesson);
    const bool done = seen == kPagesPerLesson, partly = seen > 0 && !done;
    // Icon and roles are written on each call, also when there is nothing to show, so a lesson
    // whose count has dropped loses its old tick or number.
    lessonSelector->setItemIcon(lesson, done ? doneIcon_ : QIcon());
    lessonSelector->setItemData(lesson, done, kLessonDoneRole);
    lessonSelector->setItemData(lesson, partly ? QVariant(seen) : QVariant(), kLessonPagesRole);
    const QString entry = lessonSelector->itemText(lesson);
    // With 6 pages seen this gives the entry's text followed by ", 6 el 11 paĝoj legitaj"; with
    // none it stays empty, and the two roles below are cleared.
    const QString said = done     ? QString::fromUtf8("%1, finita").arg(entry)
                         : partly ? QString::fromUtf8("%1, %2 el %3 paĝoj legitaj")
                                        .arg(entry)
                                        .arg(seen)
                                        .arg(kPagesPerLesson)
                                  : QString();
    lessonSelector->setItemData(lesson, said.isEmpty() ? QVariant() : QVariant(said),
                                Qt::AccessibleTextRole);
    lessonSelector->setItemData(lesson, said.isEmpty() ? QVariant() : QVariant(said),
                                Qt::ToolTipRole);
  }
}

void LessonsPage::showContinue(bool possible, const QString& hint) {
  continueButton->setEnabled(possible);
  continueButton->setToolTip(hint);
}

// Upper-casing is done on the course text before it is converted for Qt, so callers pass course
// text and not a QString.
void LessonsPage::setTitle(QLineEdit* title, const std::string& course) {
  title->setText(platform::toQt(text::upperCase(course)));
}

void LessonsPage::onLessonChosen() {
  {
    // Set only for the nested onPageChanged; the rollback restores the flag at the end of this
    // block, even if an exception leaves it.
    const QScopedValueRollback inside(choosingLesson_, true);
    // The nested run still uses the old lesson code, so the page it shows is replaced by
    // ShowLessonPage below. If the selector is at 0 already, no nested run happens.
    pageSelector->setValue(0);  // runs onPageChanged when the shown page changes
  }
  state_.LessonCode = LessonCode(lessonSelector->itemIndex());
  // PageCode is not set here; it has to match the page selector already. Going to lesson 6 from
  // page 4, the nested handler has made it "00", and the key becomes "*0600".
  state_.PageKey = PageKey(state_.LessonCode, state_.PageCode);
  ShowLessonPage(lessonView, lessonTitle, state_.PageKey);
  announcePage();
  emit pageShown(state_.PageKey);
}

// Reads the title field and the page selector as they stand, so it must come after ShowLessonPage.
void LessonsPage::announcePage() {
  controls::announce(this, lessonTitle->text() + ", " + platform::toQt(courseLiteral("paĝo")) +
                               " " + QString::number(pageSelector->value()));
}

void LessonsPage::onPageChanged() {
  // selectPage updates the state before the page is read. It also turns a lesson code of "00", as
  // onTabChanged leaves it, into "I0", so page 2 then gives "*I002".
  ShowLessonPage(lessonView, lessonTitle, selectPage(state_, pageSelector->value()));
  // Inside a lesson change the outer handler announces and emits, once, for the final page.
  if (choosingLesson_) return;
  announcePage();
  emit pageShown(state_.PageKey);
}

void LessonsPage::onTabChanged() {
  // Any other lesson or page stays as it is when the learner comes back to the tab.
  if (pageSelector->value() != 0 || lessonSelector->itemIndex() != 0) return;
  // The key is assigned directly, because the two codes set below would make "*0000" and not
  // "*I000".
  state_.PageKey = kFirstPageKey;
  state_.PageCode = "00";
  state_.LessonCode = "00";
  ShowLessonPage(lessonView, lessonTitle, state_.PageKey);
}

void LessonsPage::ShowLessonPage(controls::LineView* view, QLineEdit* title,
                                 const std::string& key) {
  // showScannedPage only appends, so the old lines must go first. If the key is not in the file,
  // the view stays empty and the old title remains.
  view->clearLines();
  showScannedPage(view, title, key, readLessonPage(state_, key));
}

void LessonsPage::applyStartUp(const StartUp& startUp) {
  if (startUp.pageSelectorReset) {
    // Blocked so that the move to 0 does not run onPageChanged, which would read the file again
    // and change the state.
    const QSignalBlocker quiet(pageSelector);
    pageSelector->setValue(0);
  }
  // The recorded lines are appended without emptying the view, which is expected to hold no lines
  // yet.
  if (startUp.page) showScannedPage(lessonView, lessonTitle, startUp.pageKey, *startUp.page);
  if (startUp.informationChosen) lessonSelector->selectItem(0);
}

void LessonsPage::showScannedPage(controls::LineView* view, QLineEdit* title,
                                  const std::string& key, const PageScan& page) {
  // The panel rule holds for every line the search reads; with no line it never ran.
  if (page.anyLineRead) {
    // The key alone decides, not page.found: a panel page whose key is missing from the file still
    // shows the panel, provided some line was read. With no line read, the panel stays shown or
    // hidden as it was.
    if (panelSetUpFor(key).shown) {
      ShowCorrelativePanel(key);
    } else {
      correlativePanel->hide();
    }
  }
  std::vector<std::string> shown;
  shown.reserve(page.textLines.size());
  for (const auto& line : page.textLines) shown.push_back(" " + line);
  view->appendLines(shown);
  // The last title line of the page wins; a page without one keeps the title already in the field.
  if (!page.titles.empty()) setTitle(title, page.titles.back());
}

void LessonsPage::ShowCorrelativePanel(const std::string& key) {
  const PanelSetUp setUp = panelSetUpFor(key);
  correlativePanel->show();
  correlativePanel->prefixGroup()->setItemIndex(0);
  correlativePanel->suffixGroup()->setItemIndex(setUp.suffixIndex);
  // Each heading is switched together with its frame, so a block of rows never shows one without
  // the other.
  correlativePanel->pronounHeading()->setVisible(setUp.pronounRows);
  correlativePanel->pronounFrame()->setVisible(setUp.pronounRows);
  correlativePanel->adverbHeading()->setVisible(setUp.adverbRows);
  correlativePanel->adverbFrame()->setVisible(setUp.adverbRows);
}

void LessonsPage::onPrefixChosen() {
  correlativePanel->show();
  auto* suf = correlativePanel->suffixGroup();
  // Gives the lookup a suffix when none is chosen: "*0603", lesson 6 page 3, gets index 0, the -o
  // row, and "*0605" gets index 4, the -e row.
  if (suf->itemIndex() < 0 && state_.PageKey == "*0603") suf->setItemIndex(0);
  if (suf->itemIndex() < 0 && state_.PageKey == "*0605") suf->setItemIndex(4);
  // Without a suffix (only in a first set-up for page 10) word and meaning stay as they are.
  correlativePanel->showChosenPrefix();
}

void LessonsPage::onSuffixChosen() {
  // No default is needed for the prefix, since ShowCorrelativePanel chooses prefix 0 each time it
  // sets up the panel.
  correlativePanel->showChosenSuffix();
}

}  // namespace lessons
