#pragma once
// The real window in a temporary working directory holding small fixture data files,
// with the expected sums set to match them so the start-up check stays quiet.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "fake_platform.h"
#include "fake_speech.h"
#include "temp_dir.h"
#include "text/course_text.h"
#include "text/file_sums.h"

namespace testing_support {

// Course text lines from UTF-8.
inline std::string course(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  for (const auto& l : utf8Lines) lines.push_back(text::fromUtf8(l));
  return crlf(lines);
}

inline const std::vector<std::string>& fixtureLessons() {
  static const std::vector<std::string> lines = {
      "*I000",
      "-x-Bonvenon",
      "Informoj, paĝo 0",
      "@",
      "*I001",
      "-x-Informoj 1",
      "Paĝo 1",
      "@",
      "*0100",
      "-x-Leciono unu",
      "Unua paĝo",
      "@",
      "*0103",
      "-x-Leciono unu, 3",
      "Tria",
      "@",
      "*0200",
      "-x-Leciono du",
      "Dua leciono",
      "@",
      "*0300",
      "-x-Leciono tri",
      "Tria leciono",
      "@",
      "*0304",
      "Sen titolo",
      "@",
      "*0400",
      "Sen titolo",
      "@",
      "*0600",
      "-x-Korelativoj",
      "Enkonduko",
      "@",
      "*0603",
      "-x-Pronomaj",
      "kaŝita teksto",
      "@",
      "*0604",
      "-x-ĥoro kaj ĵaŭdo",
      "teksto",
      "@",
      "*0605",
      "-x-Adverbaj",
      "@",
      "*0610",
      "-x-Tabelo",
      "@",
      "*0900",
      "-x-Naŭa",
      "@",
      "*1000",
      "-x-Deka",
      "@",
      "*1200",
      "-x-Dekdua",
      "@",
  };
  return lines;
}

inline const std::vector<std::string>& fixtureExercises() {
  static const std::vector<std::string> lines = {
      "*0101",  "*D",        "T:Drilo unu", "D1",    "R1",    "D2",       "R2",
      "D3",     "R3",        "@@",          "*0102", "*L",    "T:Legado", "  Unua linio",
      "",       "Dua linio", "@@",          "*0103", "*D",    "T:Kvin",   "q1",
      "a1",     "q2",        "a2",          "q3",    "@@",    "*0201",    "*D",
      "T:Du",   "x1",        "y1",          "@@",    "*0004", "*L",       "T:Sen leciono",
      "teksto", "@@",
  };
  return lines;
}

inline const std::vector<std::string>& fixtureDictionary() {
  static const std::vector<std::string> lines = {
      "hundo % (s.) # cão, cachorro",
      "hundido % (s.) # filhote de cão",
      "ĉapelo % (s.) # chapéu",
      "kato % (s.) # gato",
      "iri % (v.i.) # ir",
      "vidi % (v.t.) # ver",
  };
  return lines;
}

struct WindowFixture {
  TempWorkDir dir;
  FakePlatform platform;
  FakeSpeech speech;
  std::unique_ptr<app::MainWindow> form;

  // Writes the fixture files; `skip` names one not to write.
  explicit WindowFixture(const std::string& skip = "", bool create = true) {
    if (skip != "leciono.txt") writeFile("leciono.txt", course(fixtureLessons()));
    if (skip != "ekzerco.txt") writeFile("ekzerco.txt", course(fixtureExercises()));
    if (skip != "esppor.txt") writeFile("esppor.txt", course(fixtureDictionary()));
    matchSums();
    form = std::make_unique<app::MainWindow>(platform, progress::chosenServices(), &speech,
                                             QStringLiteral(TAVOKO_MODULE_DIR));
    if (create) form->create();
  }
  void matchSums() {
    auto sum = [](const char* f, bool count) {
      try {
        return count ? text::FileCharCount(f) : text::FileByteSum(f);
      } catch (...) {
        return 0;
      }
    };
    platform.sums = {sum("ekzerco.txt", false), sum("leciono.txt", false), sum("esppor.txt", true)};
  }
  // Builds every page first: a control on a page not yet shown does not exist yet.
  template <typename T>
  T* find(const char* name) const {
    form->buildAllPages();
    T* w = form->findChild<T*>(name);
    if (!w) qFatal("no control named %s", name);
    return w;
  }
};

// Types text into a widget as key events carrying the text, one per character, the way
// a keyboard delivers it (QTest::keyClicks cannot send non-ASCII characters).
inline void typeText(QWidget* w, const QString& s) {
  for (QChar c : s) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

inline QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}
inline std::string c8(const char* utf8) {
  return text::fromUtf8(utf8);
}

}  // namespace testing_support
