#pragma once
// The program's own message boxes in a test: while a RealBoxes lives, each message of its scripted
// Ui also shows as a real box of the program's QtUi (given the program's main window, as the
// program gives it), answered with the scripted answer by the Enter key as soon as it is up. A
// test then sees what a box does to the active window and its focus.

class QWidget;

namespace testing_support {

class ScriptedUi;

class RealBoxes {
public:
    RealBoxes(ScriptedUi &ui, QWidget *mainWindow);
    ~RealBoxes();
    RealBoxes(const RealBoxes &) = delete;
    RealBoxes &operator=(const RealBoxes &) = delete;

    // The main window of the boxes of that Ui, when it shows real ones.
    static bool shows(const ScriptedUi &ui, QWidget **mainWindow);

private:
    const ScriptedUi &m_ui;
};

} // namespace testing_support
