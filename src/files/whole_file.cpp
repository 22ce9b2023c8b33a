/*
 * Refuses a path held by anything but a plain file, then has the caller fill a QSaveFile and
 * commits it.
 */
#include "whole_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace kutyapik {

QString writeWholeFile(const QString& path, const FileWriting& write) {
    const auto cannot = [&path](const QString& why) {
        return QStringLiteral("cannot write %1: %2").arg(path, why);
    };
    if (const QFileInfo there(path); there.exists() && !there.isFile()) {
        return cannot(there.isDir() ? QStringLiteral("a folder")
                                    : QStringLiteral("not a plain file (a FIFO or a device is "
                                                     "never replaced)"));
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return cannot(out.errorString());
    }
    if (const QString problem = write(out); !problem.isEmpty()) {
        // Returning without a commit leaves whatever was at `path` untouched.
        out.cancelWriting();
        return problem;
    }
    // Buffered bytes are flushed here, so a full disk may show only now, after `write` reported
    // success.
    if (!out.commit()) {
        return cannot(out.errorString());
    }
    return {};
}

}  // namespace kutyapik
