#pragma once

// The key codes the game's key handler receives: the classic Windows virtual-key codes, which the
// view translates the desktop's keys into.

namespace kutyapik::keys {

inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kSpace = 32;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kTab = 9;
inline constexpr int kPause = 19;
// Letters keep their capital's code.
inline constexpr int kM = 'M';
inline constexpr int kP = 'P';
inline constexpr int kT = 'T';
inline constexpr int kV = 'V';

}  // namespace kutyapik::keys
