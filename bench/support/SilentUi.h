#pragma once
// The benchmarks' Ui: every message box answers Yes (or OK), every dialog is cancelled.

#include "ui/Ui.h"

namespace bench_support {

class SilentUi : public ui::Ui {
public:
    ui::Answer message(const QString &, ui::Buttons buttons, ui::Icon, const QString &, ui::DefaultButton) override
    {
        return buttons == ui::Buttons::OK || buttons == ui::Buttons::OKCancel ? ui::Answer::OK : ui::Answer::Yes;
    }
    int exec(QDialog &) override { return 0; }
};

} // namespace bench_support
