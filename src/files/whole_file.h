#pragma once

// A file the game writes for someone to keep (a page to print, a table of the record): whole or
// not at all. It is written beside its name and put in its place only once complete, so that a
// failure, a full disk or a kill leaves what was at the name as it was.

#include <QString>
#include <functional>

class QIODevice;

namespace kutyapik {

// Writes to `out`; the problem, empty when all was written.
using FileWriting = std::function<QString(QIODevice& out)>;

// Puts what `write` writes at `path`, replacing only a plain file there (or a link to one): the
// new file takes the old one's place, which would take a device's or a FIFO's name from it (run
// as root, /dev/null). The problem, empty when the file is in its place: "cannot write PATH:
// why", or what `write` said.
QString writeWholeFile(const QString& path, const FileWriting& write);

}  // namespace kutyapik
