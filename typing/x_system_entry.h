#pragma once
// The context-menu entry "Konvertu el x-sistemo" of an Esperanto field: it converts the
// x-system pairs of the selection, or of the whole text when nothing is selected.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

#include "platform/event_boundary.h"

namespace typing {

inline constexpr const char* kXSystemEntry = "Konvertu el x-sistemo";

// `esperanto`, when given, tells whether the field holds Esperanto now: the entry is
// disabled while it does not, since Portuguese has x of its own ("luxo", "puxar").
void addXSystemEntry(QLineEdit* field, platform::EventBoundary& boundary,
                     std::function<bool()> esperanto = {});
void addXSystemEntry(QPlainTextEdit* field, platform::EventBoundary& boundary);

// What the entry does, by itself.
void convertFromXSystem(QLineEdit* field);
void convertFromXSystem(QPlainTextEdit* field);

}  // namespace typing
