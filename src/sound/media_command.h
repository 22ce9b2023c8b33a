#pragma once

// The one multimedia command string the game sends: `play "<file>"`, which starts a sound file
// and returns at once.

#include <optional>
#include <string>
#include <string_view>

namespace kutyapik {

// The file named by `play "<file>"` or `play <file>`: the verb in any letter case, blanks (spaces
// or tabs) around the words. Nothing for any other command, for options after the file name
// ("play x wait") and for an empty or unterminated quoted name.
std::optional<std::string> fileOfPlayCommand(std::string_view command);

}  // namespace kutyapik
