// "Grandeco de la fenestro": the size kept between runs, its keys and box, and the place
// the program starts again at.
#include <QSpinBox>
#include <QTest>

#include "app/info_page.h"
#include "app/window_keys.h"
#include "app/window_scale.h"
#include "lessons/lessons_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

class WindowScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void theFileSaysTheSizeOrNothing() {
    using app::ScaleSetting;
    using app::WindowPlace;
    const std::pair<std::string, ScaleSetting> rows[] = {
        {"150\n", {150, std::nullopt}},
        {"200 5 3 4\n", {200, WindowPlace{5, 3, 4}}},
        {"130", {125, std::nullopt}},         // between steps: the nearest
        {"175 9 3 4", {175, std::nullopt}},   // no such tab: no place
        {"175 1 2 11", {175, std::nullopt}},  // no such page
        {"", {}},
        {"grande", {}},
        {"300", {}},
        {"99", {}},
        {std::string("\x00\xff\x01", 3), {}}};
    for (const auto& [text, setting] : rows) {
      QVERIFY2(app::parseScale(text) == setting, text.c_str());
      if (!text.empty() && setting.percent != 100)
        QCOMPARE(app::parseScale(app::scaleText(setting)), setting);
    }
    for (const auto& [percent, clamped] : std::initializer_list<std::pair<int, int>>{
             {0, 100}, {100, 100}, {112, 100}, {113, 125}, {190, 200}, {260, 200}})
      QCOMPARE(app::clampScale(percent), clamped);
  }

  void savedWholeAndAppliedAsQtsScaleFactor() {
    TempDataHome home;
    const std::filesystem::path file = app::scaleFile(home.path() / "tavoko");
    QCOMPARE(app::readScale(file).percent, 100);  // no file yet
    QVERIFY(app::writeScale(file, {150, app::WindowPlace{2, 0, 0}}));
    QVERIFY(!std::filesystem::exists(file.string() + ".new"));
    QCOMPARE(app::readScale(file).percent, 150);
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(app::applySavedScale(file).place, std::optional(app::WindowPlace{2, 0, 0}));
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.5"));
    qputenv("QT_SCALE_FACTOR", before);
    QVERIFY(!app::writeScale({}, {150, std::nullopt}));  // no data directory: nothing kept
  }

  // The keys and the box on "Informoj" change the size in steps, keep it with the place
  // and start the program again; at either end nothing happens.
  void keysAndBoxChangeTheSizeAndStartAgain() {
    TempDataHome home;
    WindowFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const std::filesystem::path file = app::scaleFile(home.path() / "tavoko");
    int restarts = 0;
    auto* scale = new app::WindowScale(*f.form, file, [&] { ++restarts; });
    QSpinBox* box = f.form->info->scaleBox();
    QCOMPARE(box->value(), 100);
    f.form->lessons()->goTo(1, 3);
    f.form->tabs->setCurrentIndex(1);
    QTest::keyClick(f.form->lessons()->lessonView, Qt::Key_Plus,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(restarts, 1);
    QCOMPARE(app::readScale(file), (app::ScaleSetting{125, app::WindowPlace{1, 1, 3}}));
    QCOMPARE(box->value(), 125);
    QCOMPARE(f.form->keys->textStep(), 0);  // the text size stays
    QTest::keyClick(f.form->lessons()->lessonView, Qt::Key_Underscore,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(app::readScale(file).percent, 100);
    QTest::keyClick(f.form->lessons()->lessonView, Qt::Key_Minus,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(restarts, 2);  // already the smallest
    f.form->tabs->setCurrentIndex(0);
    box->setValue(200);
    QCOMPARE(restarts, 3);
    QCOMPARE(scale->percent(), 200);
    QCOMPARE(app::readScale(file).place->tab, 0);
    scale->step(1);
    QCOMPARE(restarts, 3);
  }

  void startingAgainGoesBackToThePlace() {
    WindowFixture f;
    app::goToPlace(*f.form, {1, 1, 3});
    QCOMPARE(f.form->tabs->currentIndex(), 1);
    QCOMPARE(f.form->lessons()->pageSelector->value(), 3);
    QCOMPARE(f.form->state().lessons.PageKey, std::string("*0103"));
  }
};

QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"
