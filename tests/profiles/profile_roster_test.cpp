#include "profile_roster.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::TempFolder;

constexpr int kGenerousMs = 20'000;

// The answers a roster gave, and on which thread each came.
struct Answers {
    std::vector<ChildList> lists;
    bool offThread = false;

    ChildrenKeeper::Listed taker() {
        return [this](const ChildList& list) {
            offThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
            lists.push_back(list);
        };
    }
};

// Runs the window's events until `done` holds; false at the deadline.
template <typename Condition>
bool eventsUntil(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kGenerousMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Waits, without running the window's events, until `token` is held `count` times at most: each
// question's thread holds its answer's function while it works, and each answer sent holds one
// until it is run or dropped.
bool heldAtMost(const std::shared_ptr<int>& token, long count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGenerousMs);
    while (token.use_count() > count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProfileRosterTest : public ::testing::Test {
protected:
    QString path() const { return QString::fromStdString(record.string()); }

    TempFolder folder;
    std::filesystem::path record = folder.path() / "record.sqlite";
    QObject receiver;
    Answers answers;
};

TEST_F(ProfileRosterTest, withoutARecordThereIsTheFirstChildAndListingMakesNoFile) {
    ProfileRoster roster(receiver, path());
    roster.list(answers.taker());
    ASSERT_TRUE(eventsUntil([this] { return !answers.lists.empty(); }));
    EXPECT_EQ(answers.lists[0].children, std::vector<Child>{ProfileRoster::firstChild()});
    EXPECT_TRUE(answers.lists[0].problem.isEmpty());
    EXPECT_FALSE(answers.offThread);
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(ProfileRosterTest, addMakesTheRecordAndAnswersWithBothChildrenOnTheWindowsThread) {
    ProfileRoster roster(receiver, path());
    roster.add("Маша", 3, answers.taker());
    ASSERT_TRUE(eventsUntil([this] { return !answers.lists.empty(); }));
    const ChildList& list = answers.lists[0];
    EXPECT_TRUE(list.problem.isEmpty()) << list.problem.toStdString();
    ASSERT_EQ(list.children.size(), 2U);
    EXPECT_EQ(list.children[0], ProfileRoster::firstChild());
    EXPECT_EQ(list.children[1].name, "Маша");
    EXPECT_EQ(list.children[1].picture, 3);
    EXPECT_NE(list.children[1].id, list.children[0].id);
    EXPECT_FALSE(answers.offThread);
    EXPECT_TRUE(std::filesystem::exists(record));

    // A second roster, as the next start of the game, reads what the first wrote.
    Answers again;
    ProfileRoster reader(receiver, path());
    reader.list(again.taker());
    ASSERT_TRUE(eventsUntil([&again] { return !again.lists.empty(); }));
    EXPECT_EQ(again.lists.back().children, list.children);
}

// A list asked for before a newer one is stale by the time it comes; how many rows a child has
// answers a question of its own and is always told.
TEST_F(ProfileRosterTest, anOlderListIsDroppedButRowsAreAlwaysAnswered) {
    ProfileRoster roster(receiver, path());
    roster.add("Маша", 1, answers.taker());
    ASSERT_TRUE(eventsUntil([this] { return !answers.lists.empty(); }));

    Answers older;
    Answers newer;
    std::optional<std::optional<std::int64_t>> rows;
    roster.list(older.taker());
    roster.rowsOf(1, [&rows](std::optional<std::int64_t> count) { rows = count; });
    roster.list(newer.taker());
    ASSERT_TRUE(eventsUntil([&] { return !newer.lists.empty() && rows.has_value(); }));
    EXPECT_EQ(rows, std::optional<std::int64_t>(0));
    // A last question, so that the older answer has had time to come if it were to.
    Answers last;
    roster.list(last.taker());
    ASSERT_TRUE(eventsUntil([&last] { return !last.lists.empty(); }));
    EXPECT_TRUE(older.lists.empty());
    EXPECT_EQ(newer.lists.size(), 1U);
}

// The roster goes with the game window; an answer on its way then is dropped, never run against
// what the window held.
TEST_F(ProfileRosterTest, anAnswerOnItsWayWhenTheRosterIsGoneIsDropped) {
    for (const bool answerSent : {false, true}) {
        auto token = std::make_shared<int>(0);
        bool answered = false;
        auto roster = std::make_unique<ProfileRoster>(receiver, path());
        roster->list([token, &answered](const ChildList&) { answered = true; });
        if (answerSent) {
            // The question's thread is done and its answer waits in the window's events.
            ASSERT_TRUE(heldAtMost(token, 2));
        }
        roster.reset();
        // Every copy of the answer's function gone: run, dropped on its thread or in the events.
        ASSERT_TRUE(eventsUntil([&token] { return token.use_count() == 1; }));
        EXPECT_FALSE(answered) << (answerSent ? "answer sent" : "answer not sent yet");
    }
}

TEST_F(ProfileRosterTest, aRecordThatIsNoDatabasePlaysAsTheFirstChildAndSaysWhy) {
    std::string junk;
    for (int i = 0; i < 200; ++i) {
        junk += "no database here\n";
    }
    folder.write("record.sqlite", junk);
    ProfileRoster roster(receiver, path());
    roster.list(answers.taker());
    roster.add("Маша", 1, answers.taker());
    ASSERT_TRUE(eventsUntil([this] { return !answers.lists.empty(); }));
    const ChildList& list = answers.lists.back();
    EXPECT_EQ(list.children, std::vector<Child>{ProfileRoster::firstChild()});
    EXPECT_FALSE(list.problem.isEmpty());
    EXPECT_EQ(bytesOf(record), junk) << "the file was changed";
}

}  // namespace
}  // namespace kutyapik
