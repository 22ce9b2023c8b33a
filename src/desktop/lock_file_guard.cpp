#include "lock_file_guard.h"

#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "open_data_file.h"

namespace kutyapik {

namespace {

// A lock file is three short lines; anything much larger is not one.
constexpr std::uint64_t kLargestLockBytes = 4096;

enum class LeftLock {
    None,       // nothing at the name
    Held,       // a running copy holds it
    TakenOver,  // nobody held it: it is gone
    Unsafe,     // not a plain file, or cannot be removed: leave it alone
};

struct Inspection {
    LeftLock state;
    std::string problem;  // for Unsafe: whole after the lock's path
};

// The short name a process runs under, as the system keeps it; nothing where it cannot be read.
std::optional<std::string> processName(const std::string& pid) {
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string name;
    if (!comm || !std::getline(comm, name)) {
        return std::nullopt;
    }
    return name;
}

// Whether `pid` is a running copy of this program. Where names cannot be read (no /proc), a
// running process is taken for a copy: keeping a second copy out is the safer mistake.
bool isRunningCopy(pid_t pid) {
    if (pid <= 0 || pid == ::getpid() || (::kill(pid, 0) != 0 && errno != EPERM)) {
        return false;
    }
    const std::optional<std::string> theirs = processName(std::to_string(pid));
    const std::optional<std::string> ours = processName("self");
    return !theirs || !ours || *theirs == *ours;
}

// The owner's process id on the file's first line; nothing for anything else.
std::optional<pid_t> ownerOf(const std::string& contents) {
    const std::string firstLine = contents.substr(0, contents.find('\n'));
    pid_t pid = 0;
    const auto [end, error] =
        std::from_chars(firstLine.data(), firstLine.data() + firstLine.size(), pid);
    if (error != std::errc() || end != firstLine.data() + firstLine.size() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

bool ownerRuns(const OpenDataFile& lock) {
    if (lock.stamp().size > kLargestLockBytes) {
        return false;
    }
    const std::optional<std::string> contents = lock.readAll();
    const std::optional<pid_t> owner = contents ? ownerOf(*contents) : std::nullopt;
    return owner && isRunningCopy(*owner);
}

// Looks at what is at `path` before the lock is tried, and removes a lock nobody holds.
Inspection inspect(const std::string& path) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0) {
        return errno == ENOENT ? Inspection{LeftLock::None, {}}
                               : Inspection{LeftLock::Unsafe, std::string("cannot be looked at (") +
                                                                  std::strerror(errno) + ")"};
    }
    const OpenDataFile lock(path);
    if (!lock.isOpen() && !S_ISREG(named.st_mode)) {
        return {LeftLock::Unsafe, lock.problem()};
    }
    // A running copy keeps a lock on its open lock file, which it made readable. A plain file this
    // copy cannot open is no lock of the game's.
    if (lock.isOpen() && (::flock(lock.descriptor(), LOCK_EX | LOCK_NB) != 0 || ownerRuns(lock))) {
        return {LeftLock::Held, {}};
    }
    // Only the very file looked at goes, and while this copy holds its lock: another copy taking
    // over the same file at the same instant finds it gone, or a new lock in its place.
    struct stat now {};
    const bool same = ::lstat(path.c_str(), &now) == 0 && now.st_dev == named.st_dev &&
                      now.st_ino == named.st_ino;
    if (!same) {
        return {LeftLock::None, {}};
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return {LeftLock::Unsafe,
                std::string("is left by a copy that no longer runs, and cannot be "
                            "removed (") +
                    std::strerror(errno) + ")"};
    }
    return {LeftLock::TakenOver, {}};
}

}  // namespace

LockFileGuard::LockFileGuard(QString folder) {
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    path_ = QDir(folder).filePath("kutyapik.lock");
    lock_ = std::make_unique<QLockFile>(path_);
    // A game runs for hours: only a dead owner makes the lock stale, never its age.
    lock_->setStaleLockTime(0);
}

LockFileGuard::~LockFileGuard() = default;

bool LockFileGuard::anotherCopyRuns() {
    if (lock_->isLocked() || unguarded_) {
        return false;
    }
    const std::string path = QFile::encodeName(path_).toStdString();
    const Inspection found = inspect(path);
    if (found.state == LeftLock::Held) {
        return true;
    }
    if (found.state == LeftLock::Unsafe) {
        std::cerr << "kutyapik: the lock file " << path << " " << found.problem
                  << "; running without the single-copy check\n";
        unguarded_ = true;
        return false;
    }
    if (lock_->tryLock(0)) {
        return false;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        return true;
    }
    std::cerr << "kutyapik: cannot make the lock file " << path
              << "; running without the single-copy check\n";
    unguarded_ = true;
    return false;
}

}  // namespace kutyapik
