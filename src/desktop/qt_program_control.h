#pragma once

#include <functional>

#include "services.h"

namespace kutyapik {

// Ends the program through the application's event loop: every loop, the nested one of an open
// message box included, returns at once, and no timer fires again.
class QtProgramControl final : public ProgramControl {
public:
    void endProgram() override;
    bool ended() const { return ended_; }

    // Runs first when the program ends (the clock driver stops there).
    std::function<void()> beforeEnd;

private:
    bool ended_ = false;
};

}  // namespace kutyapik
