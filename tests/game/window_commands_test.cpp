#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "recording_services.h"
#include "temp_folder.h"
#include "window_events.h"

namespace kutyapik {
namespace {

namespace fs = std::filesystem;
using testing::GameFixture;
using testing::InFolder;
using testing::TempFolder;

constexpr const char* kHomepage = "https://example.org/kutyapik/";
constexpr const char* kShortcutBytes =
    "[InternetShortcut]\r\nURL=https://example.org/kutyapik/\r\n";

// Everything a game step can change, but the exit question's answer.
struct GameState {
    std::vector<int> variables;
    std::string soundPath;
    std::vector<bool> timersEnabled;
    std::optional<std::int64_t> nextDue;
    std::vector<float> places;  // plane, current character, boat
    std::vector<bool> shown;
    friend bool operator==(const GameState&, const GameState&) = default;
};

GameState stateOf(GameWindow& w, const TimerQueue& clock) {
    GameState state;
    state.variables = {w.planeSpeed, w.pieceTop,   w.planeStep, w.fallStep,   w.drawnNumber,
                       w.pieceIndex, w.ghostIndex, w.addend,    w.savedCount, w.lostCount,
                       w.randMax,    w.randMin,    w.subtrahend};
    state.soundPath = w.soundPath;
    for (const Timer* t :
         {&w.Timer1, &w.Timer2, &w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7, &w.Timer8,
          &w.Timer9, &w.Timer10, &w.Timer11, &w.Timer12, &w.Timer13}) {
        state.timersEnabled.push_back(t->enabled());
    }
    state.nextDue = clock.nextDue();
    Sprite& character = w.currentCharacter();
    state.places = {w.Image2.left, character.left, character.top, w.Image6.left};
    state.shown = {w.Image2.visible,  character.visible, w.Image6.visible,  w.Image7.visible,
                   w.Image20.visible, w.Image19.visible, w.Image18.visible, w.Image17.visible};
    return state;
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class WindowCommands : public ::testing::Test, protected GameFixture {
protected:
    void SetUp() override { window.Form_Load(); }

    void pressAndRelease(SceneObject& button) {
        mouseDownOn(window, button);
        mouseUpOn(window, button);
    }
};

// Guards against a button that stays sunk, never sinks, or swaps the wrong pair of pictures.
TEST_F(WindowCommands, aPressSinksTheButtonAndItsReleaseRaisesItAgain) {
    struct Case {
        const char* name;
        Sprite& released;
        Sprite& pressed;
    };
    for (const Case& button : {Case{"exit", window.Image20, window.Image19},
                               Case{"about", window.Image18, window.Image17}}) {
        SCOPED_TRACE(button.name);
        messageBox.answer = kAnswerNo;
        mouseDownOn(window, button.released);
        EXPECT_FALSE(button.released.visible);
        EXPECT_TRUE(button.pressed.visible);
        mouseUpOn(window, button.released);
        EXPECT_TRUE(button.released.visible);
        EXPECT_FALSE(button.pressed.visible);
    }
}

TEST_F(WindowCommands, releasingTheExitButtonAsksTheQuestionWithYesAsTheDefault) {
    messageBox.answer = kAnswerNo;
    pressAndRelease(window.Image20);

    ASSERT_EQ(messageBox.shown.size(), 1u);
    EXPECT_EQ(messageBox.shown[0].prompt, "Гром и молния!\nХотите сойти с борта ?");
    EXPECT_EQ(messageBox.shown[0].style, kStyleQuestionYesNo);
    EXPECT_EQ(messageBox.shown[0].title, "Veved Ivadized!");
    EXPECT_EQ(window.msgAnswer, kAnswerNo);
}

// Guards against a No that stops a mode, moves a sprite or resets a counter, and against a
// question that cannot be asked again.
TEST_F(WindowCommands, answeringNoLeavesTheGameAsItWasAndTheQuestionCanBeAskedAgain) {
    window.Command1_Click();
    clock.advance(3000);
    const GameState before = stateOf(window, clock);
    messageBox.answer = kAnswerNo;

    pressAndRelease(window.Image20);

    EXPECT_EQ(stateOf(window, clock), before);
    EXPECT_EQ(windowHost.destroyRequests, 0);
    EXPECT_EQ(program.endRequests, 0);
    pressAndRelease(window.Image20);
    EXPECT_EQ(messageBox.shown.size(), 2u);
}

// Guards against a question that pauses the game: the timers fire while the box waits.
TEST_F(WindowCommands, theGameGoesOnWhileTheQuestionWaits) {
    window.Command1_Click();
    float planeBefore = 0;
    float planeWhileOpen = 0;
    messageBox.whileOpen = [&] {
        planeBefore = window.Image2.left;
        clock.advance(2000);
        planeWhileOpen = window.Image2.left;
    };
    messageBox.answer = kAnswerNo;

    pressAndRelease(window.Image20);

    EXPECT_GT(planeWhileOpen, planeBefore);
    EXPECT_TRUE(window.Timer1.enabled());
}

TEST_F(WindowCommands, answeringYesDestroysTheWindowAndSoEndsTheProgram) {
    messageBox.answer = kAnswerYes;
    pressAndRelease(window.Image20);

    EXPECT_EQ(window.msgAnswer, kAnswerYes);
    EXPECT_EQ(windowHost.destroyRequests, 1);
    EXPECT_EQ(closeAnswers, std::vector<Integer>{0});
    EXPECT_EQ(program.endRequests, 1);
}

// Guards against a close that asks first, can be refused, or leaves the program running.
TEST_F(WindowCommands, everyCloseOfTheWindowIsGrantedAndEndsTheProgramWithoutAQuestion) {
    for (const UnloadMode mode : {UnloadMode::ControlMenu, UnloadMode::Code, UnloadMode::SessionEnd,
                                  UnloadMode::TaskManager}) {
        SCOPED_TRACE(static_cast<int>(mode));
        program.endRequests = 0;
        Integer cancel = 1;
        window.Form_QueryUnload(cancel, mode);
        EXPECT_EQ(cancel, 0);
        EXPECT_EQ(program.endRequests, 1);
    }
    Integer cancel = 1;
    window.Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(program.endRequests, 2);
    EXPECT_TRUE(messageBox.shown.empty());
}

TEST_F(WindowCommands, releasingTheAboutButtonShowsTheAboutWindowAndAsksNothing) {
    pressAndRelease(window.Image18);
    EXPECT_EQ(aboutWindow.showRequests, 1);
    pressAndRelease(window.Image18);
    EXPECT_EQ(aboutWindow.showRequests, 2);
    EXPECT_TRUE(messageBox.shown.empty());
}

class WebLink : public WindowCommands {
protected:
    void SetUp() override {
        WindowCommands::SetUp();
        identity.folder = programFolder.path();
    }
    fs::path shortcut() const { return programFolder.path() / "TEMP.URL"; }

    TempFolder programFolder;
    TempFolder elsewhere;
};

// Guards against a shortcut in the current folder instead of the program's, a missing or extra
// line ending, leftovers of a longer old file, and a file that is written only once.
TEST_F(WebLink, everyClickRewritesTheShortcutBesideTheProgramAndOpensTheMakersPage) {
    InFolder started(elsewhere.path());
    programFolder.write("TEMP.URL", std::string(500, 'x'));

    clickOn(window, window.Image25);
    EXPECT_EQ(contentOf(shortcut()), kShortcutBytes);
    fs::remove(shortcut());
    clickOn(window, window.Image25);

    EXPECT_EQ(contentOf(shortcut()), kShortcutBytes);
    EXPECT_EQ(namesIn(programFolder.path()), std::set<std::string>{"TEMP.URL"});
    EXPECT_TRUE(namesIn(elsewhere.path()).empty());
    EXPECT_EQ(browser.opened, (std::vector<std::string>{kHomepage, kHomepage}));
}

// Guards against trusting the folder: a planted shortcut must not reach the browser, a link must
// not redirect the write to another file, and a pipe must not hang the game.
TEST_F(WebLink, whatLiesInTheFolderNeverReachesTheBrowserNorRedirectsTheWrite) {
    const fs::path victim = elsewhere.write("victim.txt", "keep me");
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
        bool replaced;
    };
    const std::vector<Case> cases{
        {"a shortcut to a program",
         [](const fs::path& at) {
             std::ofstream(at, std::ios::binary) << "[InternetShortcut]\r\nURL=file:///bin/sh\r\n";
         },
         true},
        {"a link to another file", [&](const fs::path& at) { fs::create_symlink(victim, at); },
         true},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, true},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }, false},
    };
    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        fs::remove_all(shortcut());
        hostile.plant(shortcut());
        browser.opened.clear();

        clickOn(window, window.Image25);

        EXPECT_EQ(browser.opened, std::vector<std::string>{kHomepage});
        EXPECT_EQ(contentOf(victim), "keep me");
        EXPECT_EQ(namesIn(programFolder.path()), std::set<std::string>{"TEMP.URL"});
        if (hostile.replaced) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shortcut())));
            EXPECT_EQ(contentOf(shortcut()), kShortcutBytes);
        } else {
            EXPECT_TRUE(fs::is_directory(shortcut() / "inside"));
        }
    }
}

// Runs `body` in a child process that cannot write where only its owner may, even when the tests
// run as root; the child's answer.
bool inUnprivilegedChild(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(2);
        }
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Guards against a failed write that stops the command, reports an error, or leaves a half-made
// file behind.
TEST_F(WebLink, aProgramFolderThatCannotBeWrittenStaysAsItWasAndTheBrowserStillOpens) {
    programFolder.write("TEMP.URL", "old");
    const fs::path folder = programFolder.path();
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);

    EXPECT_TRUE(inUnprivilegedChild([&] {
        clickOn(window, window.Image25);
        return browser.opened == std::vector<std::string>{kHomepage};
    }));

    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"TEMP.URL"});
    EXPECT_EQ(contentOf(shortcut()), "old");

    identity.folder = folder / "missing";
    clickOn(window, window.Image25);
    EXPECT_EQ(browser.opened, std::vector<std::string>{kHomepage});
    EXPECT_FALSE(fs::exists(identity.folder));
}

}  // namespace
}  // namespace kutyapik
