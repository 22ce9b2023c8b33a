/*
 * Checks the window in which a parent lists, adds, renames and removes children and changes their
 * pictures. The window sends its requests to a keeper, here a fake, and shows the children the
 * keeper answers with; the fake answers at once unless deferred is set, and then waits for
 * answer(). Handlers such as confirm, askName and choosePicture take the place of dialogs, so no
 * test needs a person. The functions that pick a free picture and make a name fit to show are also
 * tested directly.
 */
#include "children_window.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "fake_children_keeper.h"
#include "picture_catalog.h"

namespace kutyapik {
namespace {

// Left unclosed, this character makes the text after it run from right to left.
constexpr char16_t kRightToLeftOverride = 0x202E;

using FakeKeeper = testing::FakeChildrenKeeper;

// Tests hold their window as a local, so it is destroyed before the keeper, the pictures and the
// list its confirm handler writes to.
class ChildrenWindowTest : public ::testing::Test {
protected:
    FakeKeeper keeper;
    PictureCatalog pictures;
    std::vector<QString> asked;  // what the window asked to confirm
    // Starts as a refusal, so nothing is removed unless a test agrees to it.
    bool yes = false;

    // The children go to the keeper first because the window already asks for them while it is
    // being constructed. With four pictures, picture numbers wrap at 4.
    std::unique_ptr<ChildrenWindow> open(std::vector<Child> children) {
        keeper.children = std::move(children);
        auto window = std::make_unique<ChildrenWindow>(
            keeper, pictures, std::vector<QString>{"plane", "boat", "crocodile", "lifebuoy"});
        window->confirm = [this](const QString& text) {
            asked.push_back(text);
            return yes;
        };
        return window;
    }
    static QPushButton& button(ChildrenWindow& window, const QString& text) {
        for (QPushButton* b : window.findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return *b;
            }
        }
        // Throwing names the missing button in the failure, where a null pointer would only crash
        // the test.
        throw std::runtime_error("no button " + text.toStdString());
    }
    static QListWidget& rows(ChildrenWindow& window) { return *window.findChild<QListWidget*>(); }
};

TEST_F(ChildrenWindowTest, listsWhatTheKeeperAnswersWithItsProblem) {
    keeper.problem = "диск\nзаполнен";
    auto window = open({{1, "Маша", 0}, {2, "", 1}});
    EXPECT_EQ(window->children(), keeper.children);
    ASSERT_EQ(rows(*window).count(), 2);
    // Nothing was clicked: the first child is selected from the start.
    EXPECT_EQ(window->selected()->id, 1);
    const QLabel* problem = window->findChild<QLabel*>();
    EXPECT_FALSE(problem->isHidden());
    EXPECT_EQ(problem->text(), "диск заполнен");  // one line
    EXPECT_EQ(problem->textFormat(), Qt::PlainText);
}

// A new child gets a picture no child has, and is selected for renaming or a picture at once.
TEST_F(ChildrenWindowTest, addGivesTheFirstFreePictureAndSelectsTheNewChild) {
    auto window = open({{1, "Маша", 0}, {2, "Петя", 6}});  // 6 is the third face, 2
    window->askName = [](const QString&, const QString& current) {
        EXPECT_TRUE(current.isEmpty());
        return std::optional<QString>("  Оля  ");
    };
    window->addChild();
    ASSERT_EQ(keeper.children.size(), 3U);
    EXPECT_EQ(keeper.children.back().picture, 1);
    EXPECT_EQ(keeper.children.back().name, "Оля");
    EXPECT_EQ(window->selected()->id, keeper.children.back().id);

    window->askName = [](const QString&, const QString&) { return std::optional<QString>(); };
    window->addChild();  // cancelled
    EXPECT_EQ(keeper.children.size(), 3U);

    window->askName = [](const QString&, const QString&) {
        // Longer than a name may be; only the first kChildNameLength letters are kept.
        return std::optional<QString>(QString(60, u'я'));
    };
    window->addChild();
    EXPECT_EQ(keeper.children.back().name, QString(kChildNameLength, u'я'));
}

TEST(FirstFreePicture, takesTheFirstNobodyHasElseTheLeastShared) {
    EXPECT_EQ(firstFreePicture({}, 4), 0);
    EXPECT_EQ(firstFreePicture({{1, "", 0}, {2, "", 1}, {3, "", 3}}, 4), 2);
    // No picture is free: 0 is used twice, 1 and 2 once each, and the lower of the least used
    // wins.
    EXPECT_EQ(firstFreePicture({{1, "", 0}, {2, "", 1}, {3, "", 2}, {4, "", 0}}, 3), 1);
    EXPECT_EQ(firstFreePicture({{1, "", -1}}, 3), 0);  // -1 is the last picture, never a crash
    // With no pictures at all the answer is still 0, so the count must not be used as a divisor.
    EXPECT_EQ(firstFreePicture({{1, "", 0}}, 0), 0);
}

// Removing a child takes its record of play with it: the window says how much, and removes only
// after the parent says yes.
TEST_F(ChildrenWindowTest, removeAsksWithTheCountAndRemovesOnlyAfterYes) {
    // Pairs a child's id with its number of rows: child 2 has three.
    keeper.rows = {{2, 3}};
    auto window = open({{1, "Маша", 0}, {2, "Петя", 1}});
    rows(*window).setCurrentRow(1);
    window->removeSelected();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_TRUE(asked[0].contains(u"Петя")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(u" 3 ")) << asked[0].toStdString();
    EXPECT_EQ(keeper.removals, 0);
    // A refusal must leave the window ready again, as the second try below depends on it.
    EXPECT_FALSE(window->waiting());

    yes = true;
    window->removeSelected();
    EXPECT_EQ(keeper.removals, 1);
    EXPECT_EQ(window->children(), (std::vector<Child>{{1, "Маша", 0}}));
}

TEST_F(ChildrenWindowTest, removeWithNoRowsOrUncountedRowsSaysSo) {
    // Child 1 is counted and has no rows; child 2 has no entry, so its count is unknown.
    keeper.rows = {{1, 0}};
    auto window = open({{1, "", 0}, {2, "Петя", 1}});
    window->removeSelected();  // no rows
    rows(*window).setCurrentRow(1);
    window->removeSelected();  // not counted
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_FALSE(asked[0].contains(u'0')) << asked[0].toStdString();
    // The parent must be able to tell "nothing will be lost" from "not known how much".
    EXPECT_NE(asked[0], asked[1]);
}

TEST_F(ChildrenWindowTest, theLastChildCannotBeRemoved) {
    auto window = open({{1, "Маша", 0}});
    EXPECT_FALSE(button(*window, "Удалить").isEnabled());
    EXPECT_TRUE(button(*window, "Переименовать").isEnabled());
    // With consent given and the disabled button bypassed, only the window's own check can keep
    // the last child.
    yes = true;
    window->removeSelected();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(keeper.removals, 0);
}

// While the keeper has not answered, nothing asks it again.
TEST_F(ChildrenWindowTest, buttonsWaitForTheKeepersAnswer) {
    keeper.deferred = true;
    auto window = open({{1, "Маша", 0}, {2, "Петя", 1}});
    const auto disabled = [&] {
        return !button(*window, "Добавить").isEnabled() &&
               !button(*window, "Переименовать").isEnabled() &&
               !button(*window, "Картинка…").isEnabled() && !button(*window, "Удалить").isEnabled();
    };
    // The very first request, for the list itself, already counts as waiting.
    EXPECT_TRUE(disabled());
    keeper.answer();
    EXPECT_FALSE(disabled());

    window->askName = [](const QString&, const QString&) { return std::optional<QString>("Ваня"); };
    window->renameSelected();
    EXPECT_TRUE(window->waiting());
    EXPECT_TRUE(disabled());
    // Called directly, since a disabled button would hide a missing check. Had it gone through,
    // askName would have supplied a name and the count below could be three.
    window->addChild();  // ignored while waiting
    keeper.answer();
    EXPECT_EQ(keeper.children.size(), 2U);
    EXPECT_EQ(keeper.children[0].name, "Ваня");
    EXPECT_FALSE(disabled());
    EXPECT_EQ(button(*window, "Закрыть").isEnabled(), true);
}

// An answer that comes after the window closed is dropped, not shown in freed memory.
TEST_F(ChildrenWindowTest, anAnswerAfterTheWindowIsGoneIsDropped) {
    keeper.deferred = true;
    open({{1, "Маша", 0}}).reset();
    // Shows that the request outlived the window; without it, answer() would have nothing to
    // deliver and the test would prove nothing.
    ASSERT_EQ(keeper.pending.size(), 1U);
    keeper.answer();  // under the sanitizers, a use of the freed window fails here
}

TEST_F(ChildrenWindowTest, pictureGoesThroughTheKeeper) {
    auto window = open({{1, "Маша", 0}, {2, "Петя", 1}});
    window->choosePicture = [](std::int64_t id) {
        EXPECT_EQ(id, 1);
        return std::optional<int>(3);
    };
    window->choosePictureOfSelected();
    EXPECT_EQ(keeper.children[0].picture, 3);
    // The window's own list must follow the keeper's, not keep the old picture.
    EXPECT_EQ(window->children()[0].picture, 3);
}

// A name given by anyone who could write the record: ten thousand characters, a right-to-left
// override and a line break stay one isolated line as wide as the row.
TEST(ShownChildName, hostileNameStaysOneIsolatedLine) {
    QString hostile = QString(kRightToLeftOverride) + "evil\nname\u2029" + QChar(0x2069);
    hostile += QString(10000, QChar(0xFF37));  // a wide letter
    const QFont font;
    const QFontMetrics metrics(font);
    const QString shown = shownChildName(hostile, &metrics, 200);
    EXPECT_FALSE(shown.contains(u'\n'));
    EXPECT_FALSE(shown.contains(QChar(0x2029)));
    // U+2068 opens an isolate and U+2069 closes it, so the direction of the name cannot disturb
    // the text around it.
    EXPECT_EQ(shown.front(), QChar(0x2068));
    EXPECT_EQ(shown.back(), QChar(0x2069));
    EXPECT_EQ(shown.count(QChar(0x2069)), 1);  // the name's own stray close is dropped
    // The limit is 200 pixels, with one average character of tolerance.
    EXPECT_LE(metrics.horizontalAdvance(shown), 200 + metrics.averageCharWidth());
    EXPECT_LT(shown.size(), 300);

    // This name opens an isolate of its own and never closes it. A close is added for it before
    // the outer one, hence two at the end; otherwise the outer isolate would stay open.
    const QString opened = shownChildName(QString(QChar(0x2067)) + "abc");
    EXPECT_EQ(opened,
              QString(QChar(0x2068)) + QChar(0x2067) + "abc" + QChar(0x2069) + QChar(0x2069));
}

TEST_F(ChildrenWindowTest, hostileNameIsShownWithoutCrashOrSpill) {
    QString hostile = QString(kRightToLeftOverride) + "a\nb";
    hostile += QString(10000, QChar(0x5B57));
    auto window = open({{1, hostile, 0}, {2, "Петя", 1}});
    window->resize(600, 400);
    const QSize before = window->size();
    // Grabbing lays out and paints the window without showing it, so the long name really goes
    // through drawing.
    const QImage shot = window->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(window->size(), before);
    EXPECT_LE(rows(*window).item(0)->text().size(), 200);
    keeper.rows = {{1, 5}};
    window->removeSelected();
    ASSERT_EQ(asked.size(), 1U);
    // The question carries the name too, so it must be shortened there as well as in the row.
    EXPECT_LT(asked[0].size(), 400);
    EXPECT_FALSE(asked[0].contains(u'\n'));
}

}  // namespace
}  // namespace kutyapik
