#include "folder_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>

#include "temp_folder.h"

namespace kutyapik {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::TempFolder;

class WatchedFolder : public ::testing::Test {
protected:
    // What the next wait tells, or nothing when it tells nothing within seconds (the wait is
    // then interrupted, and so is every later one).
    std::optional<FolderWatch::Wait> news() {
        auto waiting = std::async(std::launch::async, [this] { return watch.waitForChange(); });
        if (waiting.wait_for(10s) != std::future_status::ready) {
            watch.interrupt();
            return std::nullopt;
        }
        return waiting.get();
    }

    void SetUp() override {
        if (!watch.available()) {
            GTEST_SKIP() << "this system cannot watch folders";
        }
        ASSERT_TRUE(watch.watch(folder.path()));
    }

    TempFolder folder;
    FolderWatch watch;
};

// Each way a player may put a new picture in place is told; the news waits until it is asked for.
TEST_F(WatchedFolder, tellsOfEveryWayAFileChanges) {
    const fs::path file = folder.write("samoletLL.gif", "GIF89a");
    EXPECT_EQ(news(), FolderWatch::Wait::Changed) << "created";

    folder.write("samoletLL.gif", "GIF89a, longer");
    EXPECT_EQ(news(), FolderWatch::Wait::Changed) << "rewritten";

    folder.write("new.gif", "GIF89a");
    fs::rename(folder.path() / "new.gif", file);
    EXPECT_EQ(news(), FolderWatch::Wait::Changed) << "replaced by a rename";

    fs::remove(file);
    EXPECT_EQ(news(), FolderWatch::Wait::Changed) << "removed";
}

TEST_F(WatchedFolder, tellsWhenTheFolderItselfGoesAway) {
    const fs::path inner = folder.path() / "inner";
    fs::create_directory(inner);
    ASSERT_EQ(news(), FolderWatch::Wait::Changed);
    ASSERT_TRUE(watch.watch(inner));

    fs::remove(inner);

    EXPECT_EQ(news(), FolderWatch::Wait::Lost);
}

TEST_F(WatchedFolder, cannotWatchWhatIsNoFolder) {
    EXPECT_FALSE(watch.watch(folder.path() / "missing"));
    EXPECT_FALSE(watch.watch(folder.write("plain", "a file")));
}

// Guards against a program whose end waits for a folder that never changes.
TEST_F(WatchedFolder, anInterruptEndsAWaitInAnotherThreadAndEveryOneAfter) {
    auto waiting = std::async(std::launch::async, [this] { return watch.waitForChange(); });
    std::this_thread::sleep_for(20ms);

    watch.interrupt();

    ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(waiting.get(), FolderWatch::Wait::Interrupted);
    folder.write("samoletLL.gif", "GIF89a");
    EXPECT_EQ(news(), FolderWatch::Wait::Interrupted);
}

}  // namespace
}  // namespace kutyapik
