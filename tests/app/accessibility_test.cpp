// What assistive tools are told: a name for every control, and its hint as its description.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QTest>

#include "app/info_page.h"
#include "app/main_window.h"
#include "quiz/quiz_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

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
      if (!w->toolTip().isEmpty())
        QVERIFY2(a->text(QAccessible::Description) == w->toolTip(), qPrintable(what));
    }
    QVERIFY(controls > 60);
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
