// The child picks the number to add and the number to subtract by clicking it: each click raises
// it by one and wraps to 0 after its top value. The fall reads the caption, so a click takes
// effect from the next fall tick on.

#include "game_window.h"

namespace kutyapik {

namespace {

constexpr Integer kHighestAddend = 9;
constexpr Integer kHighestSubtrahend = 20;

}  // namespace

void GameWindow::Label3_Click() {
    raiseOperand(addend, Label3, kHighestAddend);
}

void GameWindow::Label13_Click() {
    raiseOperand(subtrahend, Label13, kHighestSubtrahend);
}

void GameWindow::raiseOperand(Integer& operand, Label& operandLabel, Integer highest) {
    tryAdd(operand, 1);
    if (operand > highest) {
        operand = 0;
    }
    operandLabel.caption = decimalText(operand);
}

}  // namespace kutyapik
