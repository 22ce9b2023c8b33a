/*
 * Checks that a folder admits one running copy at a time, with several guards on one temporary
 * folder standing in for several copies of the game. The cases run from a live holder, through one
 * that ended and one that was killed, to a folder where no lock can be made, which must not stop
 * the game.
 */
#include "lock_file_guard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

namespace kutyapik {
namespace {

TEST(LockFileGuard, theFirstCopyRunsAndASecondOneIsTurnedAway) {
    QTemporaryDir folder;
    LockFileGuard first(folder.path());
    LockFileGuard second(folder.path());

    EXPECT_FALSE(first.anotherCopyRuns());
    EXPECT_FALSE(first.anotherCopyRuns()) << "asking twice must not turn the holder away";
    EXPECT_TRUE(second.anotherCopyRuns());
}

TEST(LockFileGuard, theLockIsFreeOnceTheFirstCopyHasEnded) {
    QTemporaryDir folder;
    {
        LockFileGuard first(folder.path());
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
    // Read before the kill, because QProcess reports 0 as the id of a process that has ended.
    const qint64 deadPid = killed.processId();
    killed.kill();
    // Waiting reaps the child, so its id no longer names a process when the guard looks.
    killed.waitForFinished();

    QFile stale(QDir(folder.path()).filePath("kutyapik.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadPid) + "\nkutyapik\n" +
                QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    LockFileGuard next(folder.path());
    EXPECT_FALSE(next.anotherCopyRuns());
}

TEST(LockFileGuard, aFolderWhereNoLockCanBeMadeLetsTheGameRun) {
    LockFileGuard guard("/proc/no-such-folder");
    EXPECT_FALSE(guard.anotherCopyRuns());
}

}  // namespace
}  // namespace kutyapik
