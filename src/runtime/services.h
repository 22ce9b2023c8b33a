#pragma once

// Where the game touches the world outside its window. Each service has a real implementation on
// Qt or SDL (sound/, desktop/, files/) and a recording double for the tests.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "picture.h"
#include "utterance.h"

namespace kutyapik {

// A modal message box. Style and answer codes are the classic ones: style 48 is an exclamation
// with OK, 36 a question with Yes (default) and No; the answer is 1 for OK, 6 Yes, 7 No.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Waits until the user closes the box; the window's timers keep firing meanwhile.
    // `prompt` and `title` are UTF-8; a "\n" in the prompt starts a new line.
    virtual int show(std::string_view prompt, int style, std::string_view title) = 0;
};

inline constexpr int kStyleExclamationOk = 48;
inline constexpr int kStyleQuestionYesNo = 36;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Sound played from files named by relative paths with "\" separators ("sound\win.wav").
// Neither call waits for the sound or reports whether it plays.
class SoundService {
public:
    virtual ~SoundService() = default;
    // A multimedia command string; the game uses only `play "<path>"`.
    virtual void executeMediaCommand(std::string_view command) = 0;
    // Starts a wave file asynchronously, cutting off any wave that is still playing.
    virtual void playWave(std::string_view path) = 0;
    // Speaks `utterance` over the other sounds, cutting off what is still being said (never
    // queued behind it); an empty one only silences the voice. A sound without a voice says
    // nothing.
    virtual void say(const Utterance& utterance) { static_cast<void>(utterance); }
};

// Knows whether another copy of the program runs. The first copy to ask keeps the answer "no"
// for itself for as long as it lives.
class SingleCopyGuard {
public:
    virtual ~SingleCopyGuard() = default;
    virtual bool anotherCopyRuns() = 0;
};

// Reads GIF and JPEG pictures from files.
class PictureFileLoader {
public:
    virtual ~PictureFileLoader() = default;
    // The picture in the file at `path` (relative, "\" separators allowed); nothing when the file
    // is missing or cannot be read as a picture. A file that has not changed since the last call
    // gives the very same picture again.
    virtual std::optional<Picture> load(std::string_view path) = 0;
};

// Opens a web address in the user's browser.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual void open(std::string_view url) = 0;
};

enum class AppWindow { Game, About };

// The painted title bar; it serves the first window that asks and ignores the rest.
class TitleBarService {
public:
    virtual ~TitleBarService() = default;
    virtual void installGradient(AppWindow window) = 0;
};

// Ending the program at once: no further handler of any window runs.
class ProgramControl {
public:
    virtual ~ProgramControl() = default;
    virtual void endProgram() = 0;
};

// Why a window is asked to close, as its close handlers receive it.
enum class UnloadMode {
    ControlMenu = 0,  // the close box, the window menu, Alt+F4: the user through the window manager
    Code = 1,         // the program itself
    SessionEnd = 2,   // the desktop session ends (a termination signal)
    TaskManager = 3,  // a task manager
};

// The game window as the window system holds it.
class GameWindowHost {
public:
    virtual ~GameWindowHost() = default;
    // Destroys the game window. Like every close, this first runs the window's close handlers
    // (Form_QueryUnload with UnloadMode::Code, then Form_Unload).
    virtual void destroyGameWindow() = 0;
};

// The about window, which the program makes on first use and never holds two of.
class AboutWindowService {
public:
    virtual ~AboutWindowService() = default;
    // Shows the about window without a mode: the game window stays usable. Makes it first (running
    // its load step) when the program holds none; otherwise only brings it forward.
    virtual void show() = 0;
};

// What the program knows of itself: fixed for the whole run.
struct ProgramIdentity {
    std::filesystem::path folder;  // the folder holding the program file, not the current folder
    std::string homepage;          // the maker's web page, as the build was configured
};

// Uniform random numbers in [0, 1), seeded from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual float next() = 0;
};

}  // namespace kutyapik
