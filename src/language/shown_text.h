#pragma once

// The words the player reads for a text of the game's own. The Qt-free layers keep their texts in
// Russian, and so does everything the game reads back from its objects: a text is translated
// only where it is put on the screen, looked up by its Russian words under one translation
// context (the view's game_texts.cpp marks them there for lupdate). A number, a name or any text
// without a translation is shown as it is.

#include <QString>
#include <string_view>

namespace kutyapik {

inline constexpr char kShownTextContext[] = "Kutyapik";

// `text` (UTF-8) in the language the application speaks now.
QString shownText(std::string_view text);

}  // namespace kutyapik
