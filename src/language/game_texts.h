#pragma once

// The texts that the Qt-free layers give the player (the scene of the game window, the about
// window, the verse and the message boxes of game/), as they are written there, in Russian.

#include <span>

namespace kutyapik {

// Each of them once, UTF-8. The view shows each through shownText(), which finds its
// translation under the context kShownTextContext.
std::span<const char* const> markedGameTexts();

}  // namespace kutyapik
