#pragma once
// The context-menu entry "Konvertu el x-sistemo" of an Esperanto field: it converts the
// x-system pairs of the selection, or of the whole text when nothing is selected.
#include <QLineEdit>
#include <QPlainTextEdit>

namespace typing {

inline constexpr const char* kXSystemEntry = "Konvertu el x-sistemo";

void addXSystemEntry(QLineEdit* field);
void addXSystemEntry(QPlainTextEdit* field);

// What the entry does, by itself.
void convertFromXSystem(QLineEdit* field);
void convertFromXSystem(QPlainTextEdit* field);

}  // namespace typing
