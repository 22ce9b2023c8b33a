/*
 * Puts a folder's lock into different states with real files and processes, then asks a
 * LockFileGuard built on that folder whether another copy runs. Two guards inside the test process
 * stand for two copies of the game. The table tests first put something at the lock's name, then
 * begin catching standard error, and only then build the guard, so that its answer, its message
 * and the state of the disk can be compared. Leftover plain files are taken over silently, while
 * folders, links and FIFOs stay in place and bring one message.
 */
#include "lock_file_guard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace kutyapik {
namespace {

TEST(LockFileGuard, theFirstCopyRunsAndASecondOneIsTurnedAway) {
    QTemporaryDir folder;
    LockFileGuard first(folder.path());
    LockFileGuard second(folder.path());

    EXPECT_FALSE(first.anotherCopyRuns());
    EXPECT_FALSE(first.anotherCopyRuns()) << "asking twice must not turn the holder away";
    // Both guards live in one process, so the refusal cannot depend on the holder having a
    // different process id.
    EXPECT_TRUE(second.anotherCopyRuns());
}

TEST(LockFileGuard, theLockIsFreeOnceTheFirstCopyHasEnded) {
    QTemporaryDir folder;
    {
        LockFileGuard first(folder.path());
        // The rest proves nothing unless this guard really got the lock. Its destructor at the
        // closing brace is what frees it, since the process itself lives on.
        ASSERT_FALSE(first.anotherCopyRuns());
    }
    LockFileGuard next(folder.path());
    EXPECT_FALSE(next.anotherCopyRuns());
}

// A copy that was killed leaves its lock file behind; it must not keep every later copy out.
TEST(LockFileGuard, aLockLeftByAKilledCopyDoesNotBlockTheNextStart) {
    QTemporaryDir folder;
    QProcess killed;
    killed.start("sleep", {"30"});
    ASSERT_TRUE(killed.waitForStarted());
    // Must be read while the child runs: QProcess gives 0 once it has finished.
    const qint64 deadPid = killed.processId();
    killed.kill();
    // Waiting collects the dead child. Without it a zombie could remain, its process id still in
    // the process table, and the lock would seem to have a living owner.
    killed.waitForFinished();

    QFile stale(QDir(folder.path()).filePath("kutyapik.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // Three lines: process id, program name, host name. The host is this machine's, so the id can
    // be looked up among the local processes.
    stale.write(QByteArray::number(deadPid) + "\nkutyapik\n" +
                QSysInfo::machineHostName().toUtf8() + "\n");
    // QFile buffers what is written; closing puts the three lines on disk before the guard looks.
    stale.close();

    LockFileGuard next(folder.path());
    EXPECT_FALSE(next.anotherCopyRuns());
}

TEST(LockFileGuard, aFolderWhereNoLockCanBeMadeLetsTheGameRun) {
    // Not even root can make a folder under /proc, so this fails whoever runs the tests.
    LockFileGuard guard("/proc/no-such-folder");
    EXPECT_FALSE(guard.anotherCopyRuns());
}

// Standard error, caught for the length of a test.
class CaughtErrors {
public:
    // Needs caught_ to be declared before previous_: members are built in that order, and the
    // initializer of previous_ already uses caught_'s buffer.
    CaughtErrors() : previous_(std::cerr.rdbuf(caught_.rdbuf())) {}
    // Runs before the members are destroyed, so std::cerr never points at a buffer that is gone.
    ~CaughtErrors() { std::cerr.rdbuf(previous_); }
    CaughtErrors(const CaughtErrors&) = delete;
    CaughtErrors& operator=(const CaughtErrors&) = delete;
    std::string text() const { return caught_.str(); }

private:
    std::ostringstream caught_;
    std::streambuf* previous_;
};

void writeFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // this returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // An empty file and one that cannot be opened both come back as "".
    bytes << in.rdbuf();
    return bytes.str();
}

struct LeftBehind {
    std::string what;
    std::function<void(const std::string& lock)> leave;  // puts something at the lock's name
};

// Whatever a crash, a killed copy or a hostile hand left at the lock's name, nobody runs: the game
// takes the lock over, says nothing, and holds the lock itself from then on.
TEST(LockFileGuard, aLockNobodyHoldsIsTakenOverWhateverItHolds) {
    QProcess otherProgram;
    // Kept alive until after the loop, so that its id still names a running process when the guard
    // reads it.
    otherProgram.start("sleep", {"30"});
    ASSERT_TRUE(otherProgram.waitForStarted());
    const std::string otherPid = std::to_string(otherProgram.processId());
    const std::vector<LeftBehind> cases{
        {"an empty file", [](const std::string& lock) { writeFile(lock, ""); }},
        {"garbage", [](const std::string& lock) { writeFile(lock, "\x01\x02 not a lock\n"); }},
        {"a process id and nothing else", [](const std::string& lock) { writeFile(lock, "1"); }},
        {"a negative process id",
         [](const std::string& lock) { writeFile(lock, "-5\nkutyapik\nhost\n"); }},
        {"the id of a running process of another program",
         [&](const std::string& lock) { writeFile(lock, otherPid + "\nkutyapik\n\n"); }},
        {"a file too large to be a lock",
         [](const std::string& lock) { writeFile(lock, std::string(1 << 20, '7')); }},
        {"an unreadable file",
         [](const std::string& lock) {
             // Written first, because without permissions an ordinary user could no longer open it
             // for writing.
             writeFile(lock, "not yours");
             ::chmod(lock.c_str(), 0);
         }},
    };
    for (const LeftBehind& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const std::string lock = QDir(folder.path()).filePath("kutyapik.lock").toStdString();
        c.leave(lock);
        // Built after the leftover is in place and before the guard, so it catches what the guard
        // says, including from its destructor, which runs first.
        CaughtErrors errors;

        LockFileGuard guard(folder.path());
        const bool refused = guard.anotherCopyRuns();
        LockFileGuard second(folder.path());

        EXPECT_FALSE(refused);
        EXPECT_EQ(errors.text(), "");
        // Compares the first line only: "4711\nkutyapik\n" gives "4711". The test's own process id
        // there shows that the leftover was rewritten, not merely ignored.
        EXPECT_EQ(readFile(lock).substr(0, readFile(lock).find('\n')), std::to_string(::getpid()));
        EXPECT_TRUE(second.anotherCopyRuns()) << "the lock taken over must keep the next copy out";
    }
    otherProgram.kill();
    otherProgram.waitForFinished();
}

struct UnsafeLock {
    std::string what;
    std::function<void(const std::string& lock, const std::string& target)> leave;
    std::string said;  // after "kutyapik: the lock file <path> "
};

// What is not a plain file at the lock's name is neither removed nor written through: the game runs
// unguarded and says so once. A link's target stays as it was, or unmade.
TEST(LockFileGuard, aLockThatIsNoPlainFileLetsTheGameRunUnguardedAndIsNeverWrittenThrough) {
    const std::vector<UnsafeLock> cases{
        {"a folder",
         [](const std::string& lock, const std::string&) { ::mkdir(lock.c_str(), 0700); },
         "is a folder, not a plain file"},
        {"a dangling link",
         [](const std::string& lock, const std::string& target) {
             // The target is never made, which leaves the link dangling. A failed ASSERT ends only
             // this lambda, not the test's loop.
             ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
         },
         "is a symbolic link, which is not followed"},
        {"a link to a file",
         [](const std::string& lock, const std::string& target) {
             writeFile(target, "precious");
             ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
         },
         "is a symbolic link, which is not followed"},
        {"a FIFO",
         [](const std::string& lock, const std::string&) { ::mkfifo(lock.c_str(), 0600); },
         "is a FIFO, not a plain file"},
    };
    for (const UnsafeLock& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const std::string lock = QDir(folder.path()).filePath("kutyapik.lock").toStdString();
        const std::string target = QDir(folder.path()).filePath("precious").toStdString();
        c.leave(lock, target);
        // True only for the link to a file; in the other cases nothing has been made at the
        // target's path.
        const bool targetExisted = std::filesystem::exists(target);
        CaughtErrors errors;

        LockFileGuard guard(folder.path());
        const bool refused = guard.anotherCopyRuns();
        // Asked again so that the exact comparison of the error text below also proves the message
        // is not repeated.
        const bool refusedAgain = guard.anotherCopyRuns();

        EXPECT_FALSE(refused);
        EXPECT_FALSE(refusedAgain);
        EXPECT_EQ(errors.text(), "kutyapik: the lock file " + lock + " " + c.said +
                                     "; running without the single-copy check\n");
        // For the dangling link this must still be false: opening the lock through the link for
        // creation would have made the target.
        EXPECT_EQ(std::filesystem::exists(target), targetExisted);
        if (targetExisted) {
            EXPECT_EQ(readFile(target), "precious");
        }
        // is_regular_file follows links, so the link to a file would count as regular; is_symlink
        // has to accept it first.
        EXPECT_TRUE(std::filesystem::is_symlink(lock) || !std::filesystem::is_regular_file(lock));
    }
}

}  // namespace
}  // namespace kutyapik
