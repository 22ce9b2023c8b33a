#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "services.h"

namespace kutyapik {

// One copy at a time: the first copy holds a lock file for as long as it runs. A lock left by a
// copy that crashed or was killed names a process that no longer exists and is taken over.
class LockFileGuard final : public SingleCopyGuard {
public:
    // `folder`: where the lock lives; empty means the user's runtime folder.
    explicit LockFileGuard(QString folder = {});
    ~LockFileGuard() override;

    // True only when a running copy holds the lock. A folder where no lock can be made at all does
    // not stop the game: it runs unguarded (said once on standard error).
    bool anotherCopyRuns() override;
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace kutyapik
