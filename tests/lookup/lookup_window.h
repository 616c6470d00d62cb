#pragma once
// The lesson page, the points and the double-click that the window's look-up tests share.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <string>
#include <vector>

#include "lookup/lookup_popup.h"
#include "lookup/word_hooks.h"
#include "support/window_fixture.h"

namespace lookup_testing {

using testing_support::WindowFixture;

// The first information page, shown when the lessons tab is first chosen.
inline const std::vector<std::string> kLessonPage = {
    "*I000", "-x-Bonvenon", "  Mi vidis la hundojn. — Eu vi os cães.", "  Ĉu vi iris? — Você foi?",
    "@",
};

// A fixture window whose lessons tab shows kLessonPage, with `extraLines` more of it.
inline void showLessonPage(WindowFixture& f, int extraLines = 0) {
  std::vector<std::string> page = kLessonPage;
  for (int i = 0; i < extraLines; ++i) page.insert(page.end() - 1, "  kato — gato");
  testing_support::writeFile("leciono.txt", testing_support::course(page));
  f.form->show();
  f.form->tabs->setCurrentIndex(1);
}

// The middle of the first occurrence of `word` in a text view, in viewport coordinates.
inline QPoint pointOf(QPlainTextEdit* view, const char* word) {
  const QTextCursor found = view->document()->find(testing_support::u(word));
  if (found.isNull()) qFatal("no %s in the view", word);
  QTextCursor middle(view->document());
  middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
  return view->cursorRect(middle).center();
}

// The middle of the first occurrence of `word` in a field, in its own coordinates.
inline QPoint pointOf(QLineEdit* field, const char* word) {
  const QString text = field->text();
  const auto at = text.indexOf(testing_support::u(word));
  if (at < 0) qFatal("no %s in the field", word);
  const QFontMetrics metrics(field->font());
  const int middle = static_cast<int>(at + testing_support::u(word).size() / 2);
  return {field->contentsRect().left() + 3 + metrics.horizontalAdvance(text.left(middle)),
          field->height() / 2};
}

inline lookup::LookupPopup* popupOf(WindowFixture& f) {
  return f.form->wordLookupHooks()->popup();
}

inline void doubleClick(QPlainTextEdit* view, const char* word) {
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pointOf(view, word));
}

}  // namespace lookup_testing
