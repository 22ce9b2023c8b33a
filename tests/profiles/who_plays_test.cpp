#include "who_plays.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fake_children_keeper.h"
#include "recording_services.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::FakeChildrenKeeper;
using testing::TempFolder;

const std::vector<QString> kFaces{"plane", "boat", "crocodile", "lifebuoy"};

// The game window's view with who plays over it, as the program wires them, the children kept in
// memory and the last child in a settings file of the test's own.
class WhoPlaysTest : public ::testing::Test, protected testing::GameFixture {
protected:
    WhoPlaysTest() { window.Form_Load(); }

    // Made once the test has put the children and the settings file in place.
    WhoPlays& make(std::vector<Child> children, std::optional<std::int64_t> last = std::nullopt) {
        keeper.children = std::move(children);
        if (last) {
            folder.write("kutyapik.conf", "[players]\nlast=" + std::to_string(*last) + "\n");
        }
        view = std::make_unique<GameView>(window, pictures);
        view->resize(800, 600);
        view->show();
        lastPlayer.emplace(settingsFile());
        who = std::make_unique<WhoPlays>(*view, pictures, keeper, problems, kFaces, *lastPlayer);
        who->chosen = [this](const Child& child) { chosen.push_back(child); };
        return *who;
    }
    QString settingsFile() const {
        return QString::fromStdString((folder.path() / "kutyapik.conf").string());
    }
    PlayerPicker& picker() const { return *only<PlayerPicker>(); }
    bool badgeShown() const { return only<PlayerBadge>()->isVisible(); }
    // The view's one widget of type T (no Q_OBJECT: findChild would take any widget).
    template <typename T>
    T* only() const {
        std::vector<T*> found;
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            if (auto* typed = dynamic_cast<T*>(widget)) {
                found.push_back(typed);
            }
        }
        EXPECT_EQ(found.size(), 1U);
        return found.at(0);
    }
    void press(int qtKey) {
        QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker(), &event);
    }

    TempFolder folder;
    PictureCatalog pictures;
    FakeChildrenKeeper keeper;
    std::ostringstream said;
    ProblemReport problems{said};
    std::unique_ptr<GameView> view;
    std::optional<LastPlayerSetting> lastPlayer;
    std::unique_ptr<WhoPlays> who;
    std::vector<Child> chosen;
};

// With one child the game is as it always was.
TEST_F(WhoPlaysTest, oneChildShowsNoPickerNoBadgeAndChoosesNothing) {
    make({{1, "", 0}}).start("");
    EXPECT_FALSE(who->picking());
    EXPECT_FALSE(badgeShown());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(who->playing().id, 1);
    EXPECT_TRUE(said.str().empty());
}

TEST_F(WhoPlaysTest, twoChildrenShowThePickerOnTheLastChildThenTheBadge) {
    make({{1, "Аня", 0}, {2, "Петя", 1}, {3, "", 2}}, 2).start("");
    ASSERT_TRUE(who->picking());
    EXPECT_TRUE(chosen.empty()) << "nobody chose yet";
    press(Qt::Key_Escape);  // the first choice cannot be left
    EXPECT_TRUE(who->picking());
    press(Qt::Key_Return);
    EXPECT_FALSE(who->picking());
    ASSERT_EQ(chosen.size(), 1U);
    EXPECT_EQ(chosen[0].id, 2);
    EXPECT_TRUE(badgeShown());

    // The child chosen is the last one next time.
    press(Qt::Key_Right);
    who->pick();
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 2U);
    EXPECT_EQ(chosen[1].id, 3);
    EXPECT_EQ(LastPlayerSetting(settingsFile()).lastPlayer(), 3);
}

// A name from the command line: Cyrillic compared without case, surrounding blanks ignored.
TEST_F(WhoPlaysTest, aNamedChildPlaysAtOnce) {
    make({{1, "Аня", 0}, {2, "Маша", 1}}, 1).start("  маша ");
    EXPECT_FALSE(who->picking());
    ASSERT_EQ(chosen.size(), 1U);
    EXPECT_EQ(chosen[0].id, 2);
    EXPECT_EQ(who->playing().id, 2);
    EXPECT_TRUE(badgeShown());
    EXPECT_TRUE(said.str().empty()) << said.str();
}

TEST_F(WhoPlaysTest, anUnknownNameIsOneLineOfTheReportAndThePickerShows) {
    make({{1, "Аня", 0}, {2, "Маша", 1}}, 1).start("Ва\nся\x1b[31m\r");
    EXPECT_TRUE(who->picking());
    EXPECT_TRUE(chosen.empty());
    const std::string text = said.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("Ва?ся?[31m"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

// The child who played last was removed: the first plays, and the program is told, so that the
// record and the sound choice go with it.
TEST_F(WhoPlaysTest, theLastChildGoneTheFirstPlays) {
    make({{4, "Аня", 0}, {5, "Маша", 1}}, 2).start("");
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen[0].id, 4);
    EXPECT_EQ(who->playing().id, 4);
    press(Qt::Key_Return);  // the picker starts on the first
    EXPECT_EQ(chosen.back().id, 4);
}

// The parent's window added a child in the middle of a game: the badge comes, the game goes on.
// However the game started, a refresh never brings the picker back.
TEST_F(WhoPlaysTest, aRefreshAfterAChildIsAddedDoesNotPopThePicker) {
    struct Case {
        std::vector<Child> children;
        QString askedName;
    };
    const std::vector<Case> cases{
        {{{1, "Аня", 0}}, ""},
        {{{1, "Аня", 0}}, "аня"},
        {{{1, "Аня", 0}, {2, "Маша", 1}}, "маша"},
    };
    for (const Case& c : cases) {
        make(c.children).start(c.askedName);
        ASSERT_FALSE(who->picking()) << c.askedName.toStdString();
        keeper.children.push_back({9, "Оля", 2});
        who->refresh();
        EXPECT_FALSE(who->picking()) << c.askedName.toStdString();
        EXPECT_TRUE(badgeShown()) << c.askedName.toStdString();
        who.reset();
    }
}

}  // namespace
}  // namespace kutyapik
