#pragma once
// The progress page and its charts live in a module of their own, loaded when the learner
// first opens the page: the chart library then costs the start of the window nothing.
class QWidget;

namespace overview {

class ProgressActions;
class ProgressDialogs;

// The module's file, without the platform's prefix and suffix.
inline constexpr const char* kProgressModuleName = "tavoko-progreso";
// What the module exports: makes the page as a top-level window of its own; the caller
// owns it. `dialogs` may be null for the desktop's own boxes and file dialogs.
inline constexpr const char* kMakeProgressWindowSymbol = "tavokoMakeProgressWindow";
using MakeProgressWindow = QWidget* (*)(ProgressActions* actions, ProgressDialogs* dialogs);

}  // namespace overview
