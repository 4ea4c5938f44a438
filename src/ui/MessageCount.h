#pragma once
// How many message boxes the program's Ui service has shown (each Ui counts its boxes in its
// message()). A step that showed one told the user something, a refusal or a question: the entry
// grid puts its editor back on the current cell after such a step.

namespace ui {

int messagesShown();
void countMessage();

} // namespace ui
