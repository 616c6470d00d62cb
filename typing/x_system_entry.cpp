/*
 * Rewrites a field's text through the x-system converter and puts that action in its context menu.
 * Both public entry functions share one template, whose menu action calls the conversion overload
 * for the field's type. Text that converts to itself is left alone, selection and undo history
 * included.
 */
#include "x_system_entry.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

#include "controls/context_menu.h"
#include "platform/qt_text.h"
#include "text/x_system.h"

namespace typing {

namespace {

QString converted(const QString& s) {
  return platform::toQt(text::fromXSystem(platform::fromQt(s)));
}

template <typename Field>
void addEntry(Field* field, platform::EventBoundary& boundary, std::function<bool()> esperanto) {
  // The boundary is captured by reference, so it must outlive this menu callback.
  controls::extendContextMenu(
      field, [field, &boundary, esperanto = std::move(esperanto)](QMenu& menu) {
        QAction* entry = menu.addAction(QString::fromLatin1(kXSystemEntry));
        // An empty predicate counts as yes.
        entry->setEnabled(!field->isReadOnly() && (!esperanto || esperanto()));
        platform::connectHandler(entry, &QAction::triggered, boundary,
                                 [field] { convertFromXSystem(field); });
      });
}

}  // namespace

void convertFromXSystem(QLineEdit* field) {
  const bool part = field->hasSelectedText();
  const int start = part ? field->selectionStart() : 0;
  const QString before = part ? field->selectedText() : field->text();
  const QString after = converted(before);
  if (after == before) return;
  // Selecting makes insert() replace: "cxevalo" selected in "la cxevalo" gives start 3, length 7.
  field->setSelection(start, static_cast<int>(before.size()));
  field->insert(after);  // one step the learner can undo
}

void convertFromXSystem(QPlainTextEdit* field) {
  QTextCursor c = field->textCursor();
  if (!c.hasSelection()) c.select(QTextCursor::Document);
  // QTextCursor::selectedText() would separate paragraphs with U+2029; the fragment gives
  // newlines.
  const QString before = c.selection().toPlainText();
  const QString after = converted(before);
  if (after == before) return;
  c.insertText(after);
  field->setTextCursor(c);
}

void addXSystemEntry(QLineEdit* field, platform::EventBoundary& boundary,
                     std::function<bool()> esperanto) {
  addEntry(field, boundary, std::move(esperanto));
}

void addXSystemEntry(QPlainTextEdit* field, platform::EventBoundary& boundary) {
  addEntry(field, boundary, {});
}

}  // namespace typing
