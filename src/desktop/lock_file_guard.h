#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "services.h"

namespace kutyapik {

// One copy at a time: the first copy holds a lock file for as long as it runs (Qt's QLockFile: the
// owner's process id, program and machine in the file, and a lock on the open file itself). What
// lies at the lock's name when the game starts is looked at first, since anything may be there:
// - a lock that a running copy of the game holds keeps this copy out;
// - a lock nobody holds whose owner cannot be read (empty, garbage, too large) or is not a running
//   copy of the game (a copy that crashed or was killed, a process id used again since) is taken
//   over, silently;
// - a folder, a symbolic link or anything else but a plain file is never opened for writing nor
//   written through: the game runs unguarded, said once on standard error, as it does where no
//   lock can be made at all.
class LockFileGuard final : public SingleCopyGuard {
public:
    // `folder`: where the lock lives; empty means the user's runtime folder.
    explicit LockFileGuard(QString folder = {});
    ~LockFileGuard() override;

    // True only when a running copy holds the lock.
    bool anotherCopyRuns() override;
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool unguarded_ = false;
};

}  // namespace kutyapik
