#pragma once
// The hooks through which the charging window opens a window of a subsystem built on charging;
// an unset hook does nothing.

#include "shell/Hooks.h"

class QWidget;

namespace ui {
class EntryGrid;
class FlexGrid;
} // namespace ui

namespace charging::hooks {

// "&View Packages": the admission package picker, modal over the window, given its entry grid
// and its hidden package-items grid (set by the receivable update, which owns the picker).
inline constexpr shell::Hook<void(QWidget &, ui::EntryGrid &, ui::FlexGrid &)> ShowPackagePicker{"ShowPackagePicker"};

} // namespace charging::hooks
