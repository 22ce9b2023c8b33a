/*
 * Checks how a media command string is turned into the file it asks to play, or into nothing when
 * it is not a plain play of one file.
 */
#include "media_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kutyapik {
namespace {

struct CommandCase {
    std::string command;
    std::optional<std::string> file;
};

// The verb matches in any case and outer blanks are dropped, but the file keeps its own case and,
// when quoted, its inner blanks.
TEST(MediaCommand, playNamesItsFileQuotedOrBare) {
    const std::vector<CommandCase> cases{
        {"play \"sound\\spas.mp3\"", "sound\\spas.mp3"},
        {"play sound\\spas.mp3", "sound\\spas.mp3"},
        {"  PLAY\t\"my sound.mp3\"  ", "my sound.mp3"},
        {"Play x.wav", "x.wav"},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(fileOfPlayCommand(c.command), c.file);
    }
}

// Guards against a command the layer cannot honour being half-understood and played anyway.
TEST(MediaCommand, anythingButAPlainPlayIsNotUnderstood) {
    // A missing file, an unclosed or stray quote, words after the file, a verb run into the name
    // and other verbs are all refused.
    const std::vector<std::string> refused{
        "",
        "play",
        "play   ",
        "play \"\"",
        "play \"sound\\spas.mp3",
        "play \"sound\\spas.mp3\" wait",
        "play sound\\spas.mp3 from 0",
        "play a\"b",
        "playsound\\spas.mp3",
        "stop \"sound\\spas.mp3\"",
        "open \"sound\\spas.mp3\" alias spas",
    };
    for (const std::string& command : refused) {
        SCOPED_TRACE(command);
        EXPECT_EQ(fileOfPlayCommand(command), std::nullopt);
    }
}

}  // namespace
}  // namespace kutyapik
