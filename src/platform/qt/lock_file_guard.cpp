#include "lock_file_guard.h"

#include <QDir>
#include <QStandardPaths>
#include <iostream>

namespace kutyapik {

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
    if (lock_->isLocked() || lock_->tryLock(0)) {
        return false;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        return true;
    }
    std::cerr << "kutyapik: cannot make the lock file " << path_.toStdString()
              << "; running without the single-copy check\n";
    return false;
}

}  // namespace kutyapik
