// What assistive tools are told: a name for every control, and its hint as its description.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/info_page.h"
#include "app/main_window.h"
#include "controls/combo_box.h"
#include "controls/die.h"
#include "controls/focus_ring.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "quiz/quiz_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

using controls::contrastRatio;

// What a text is drawn on: the nearest widget that paints its own background, else the
// window's ground from the desktop theme.
QColor groundOf(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (p->autoFillBackground()) return p->palette().color(QPalette::Window);
  return w->window()->palette().color(QPalette::Window);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlHasANameAndItsHintAsDescription() {
    WindowFixture f;
    f.form->buildAllPages();
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->quiz()->newQuestionButton->click();  // the answer items open
    QTRY_COMPARE(f.form->info->aboutText->focusPolicy(), Qt::StrongFocus);
    int controls = 0;
    for (auto* w : f.form->findChildren<QWidget*>()) {
      QWidget* parent = w->parentWidget();
      // Parts of a control (the field of a spin box or a list) speak through the control.
      if (w->isHidden() || w->window() != f.form.get() || qobject_cast<QAbstractSpinBox*>(parent) ||
          qobject_cast<QComboBox*>(parent))
        continue;
      if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QGroupBox*>(w)) continue;
      ++controls;
      const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      const QString what = QString("%1 %2 in %3")
                               .arg(w->metaObject()->className(), w->objectName(),
                                    parent ? parent->objectName() : "");
      QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
      // The hint is the description, told without the mouse: "klaku" becomes "premu".
      const QString description = a->text(QAccessible::Description);
      if (!w->toolTip().isEmpty()) QVERIFY2(!description.isEmpty(), qPrintable(what));
      QVERIFY2(!description.contains("klak", Qt::CaseInsensitive) && !description.contains("gh"),
               qPrintable(what + ": " + description));
      if (!w->toolTip().contains("klak", Qt::CaseInsensitive) && !w->toolTip().contains("gh"))
        QVERIFY2(description == w->toolTip() || w->toolTip().isEmpty(), qPrintable(what));
    }
    QVERIFY(controls > 60);
  }

  // What a screen reader says for the controls that Qt names badly by default.
  void namesSayWhatControlsAre() {
    WindowFixture f;
    f.form->buildAllPages();
    auto name = [](QWidget* w) {
      return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    auto* lessons = f.form->lessons();
    auto* exercises = f.form->exercises();
    for (controls::ComboBox* list : {lessons->lessonSelector, exercises->lessonSelector}) {
      QCOMPARE(name(list->lineEdit()), QString("Leciono"));
      const auto labels =
          QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label);
      QVERIFY(!labels.isEmpty());
      QCOMPARE(labels.front().first->text(QAccessible::Name), QString("Leciono"));
    }
    QCOMPARE(name(f.form->dictionary()->spinButton), QString("Supren-malsupren"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(lessons->pageSelector)
            ->text(QAccessible::Description),
        QString::fromUtf8(
            "Elektu la paĝon de la koncerna leciono, premante la supran kaj malsupran butonon."));

    auto* quiz = f.form->quiz();
    QAccessibleInterface* die = QAccessible::queryAccessibleInterface(quiz->die);
    QCOMPARE(die->role(), QAccessible::Button);
    const int before = f.form->state().quiz.RoundCount;
    die->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.form->state().quiz.RoundCount, before + 1);
    quiz->answerGroup->button(0)->click();
    const QString sentence = quiz->scoreSentence();
    QVERIFY(sentence.startsWith("Jen viaj rezultoj ") && sentence.contains(" en 1 ("));
    QCOMPARE(name(f.form->findChild<QLabel*>("Label126")), sentence);
    for (const char* part : {"RxLabel10", "Label127", "RxLabel11", "Label128", "Label129"})
      QCOMPARE(name(f.form->findChild<QLabel*>(part)).trimmed(), QString());
  }

  // On a dark desktop theme every text the program colours keeps 4.5:1 to what it is drawn
  // on: views and fields paint their own base, labels stand on their page's ground.
  void everyTextStandsOutOnADarkTheme() {
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      dark.setColor(role, QColor(36, 36, 36));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      dark.setColor(role, QColor(238, 238, 236));
    QApplication::setPalette(dark);
    {
      WindowFixture f;
      f.form->buildAllPages();
      f.form->quiz()->newQuestionButton->click();
      for (auto* w : f.form->findChildren<QWidget*>()) {
        const QString what = QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
        const QPalette& p = w->palette();
        if (auto* view = dynamic_cast<controls::LineView*>(w)) {
          for (int i = 0; i < view->lineCount(); ++i)
            QVERIFY2(contrastRatio(view->lineColor(i), p.color(QPalette::Base)) >= 4.5,
                     qPrintable(what));
        }
        if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w)) {
          if (p.color(QPalette::Text) == p.color(QPalette::Base)) continue;  // a hidden answer
          QVERIFY2(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)) >= 4.5,
                   qPrintable(what));
        } else if (qobject_cast<QLabel*>(w) && !w->autoFillBackground() &&
                   !static_cast<QLabel*>(w)->text().isEmpty()) {
          const double ratio = contrastRatio(p.color(QPalette::WindowText), groundOf(w));
          QVERIFY2(
              ratio >= 4.5,
              qPrintable(
                  QString("%1 '%2': %3").arg(what, static_cast<QLabel*>(w)->text()).arg(ratio)));
        }
      }
    }
    QApplication::setPalette(desktop);
  }

  // Radio items, read-only views and the selectable texts show their focus as a ring that
  // stands 3:1 from the page around it, measured on the window's own pixels.
  void theFocusIsPlainToSee_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::newRow("a set") << 2 << "RadioGroup4";
    QTest::newRow("a result view") << 4 << "RichEdit3";
    QTest::newRow("the lesson text") << 1 << "RichEdit1";
    QTest::newRow("the lesson title") << 1 << "titulo";
    QTest::newRow("the about text") << 0 << "intro";
    QTest::newRow("the font notice") << 0 << "Memo2";
    QTest::newRow("a language") << 4 << "RadioGroup1";
  }
  void theFocusIsPlainToSee() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    WindowFixture f;
    f.form->buildAllPages();
    f.form->tabs->setCurrentIndex(tab);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QWidget* target = f.form->findChild<QWidget*>(name);
    if (auto* group = dynamic_cast<controls::RadioGroup*>(target)) target = group->button(1);
    target->setFocus(Qt::TabFocusReason);
    auto* ring = dynamic_cast<controls::FocusRing*>(f.form->findChild<QWidget*>("focusRing"));
    QTRY_VERIFY(ring && ring->isVisible() && ring->target() == target);
    const QRect around = ring->geometry();
    QVERIFY(around.contains(target->geometry()));
    const QImage shot = f.form->grab().toImage();
    const QPoint topLeft = ring->parentWidget()->mapTo(f.form.get(), around.topLeft());
    const QColor band = shot.pixelColor(topLeft + QPoint(around.width() / 2, 0));
    const QColor outside = shot.pixelColor(topLeft + QPoint(around.width() / 2, -1));
    QCOMPARE(band, ring->color());
    QVERIFY2(contrastRatio(band, outside) >= 3.0,
             qPrintable(QString("%1 on %2").arg(band.name(), outside.name())));
    QTest::keyClick(target, Qt::Key_Tab);  // the ring follows, or goes where none is wanted
    QWidget* now = QApplication::focusWidget();
    QCOMPARE(ring->isVisible(), controls::wantsFocusRing(now));
  }

  // Every one-line label on every page, as the window starts, shows its whole text.
  void everyLabelShowsItsWholeText() {
    WindowFixture f;
    f.form->buildAllPages();
    for (auto* l : f.form->findChildren<QLabel*>()) {
      if (l->wordWrap() || l->text().contains('\n') || l->text().isEmpty()) continue;
      const int needed = QFontMetrics(l->font()).horizontalAdvance(l->text());
      QVERIFY2(needed <= l->contentsRect().width(),
               qPrintable(QString("%1 '%2': %3 > %4")
                              .arg(l->objectName(), l->text())
                              .arg(needed)
                              .arg(l->contentsRect().width())));
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
