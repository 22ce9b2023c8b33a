#pragma once

// Opening a file the game reads while it runs. Anyone who may write to the game's folders can put
// anything at a data file's name, and swap it at any moment: a FIFO or a device (an open that
// waits for a writer for ever), a symbolic link, a directory. What was looked at before the open
// may not be what gets opened, so the type is checked on the opened descriptor, never on the name.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kutyapik {

// Which file, in which version: another file put at the name, or the same file rewritten, gives
// another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;            // bytes
    std::int64_t modifiedNs = 0;       // content last written
    std::int64_t statusChangedNs = 0;  // renamed, linked or its times reset
    bool operator==(const FileStamp&) const = default;
};

class OpenDataFile {
public:
    // Opens `file` for reading without waiting and without following a symbolic link at its last
    // step (O_NONBLOCK, O_NOFOLLOW, close-on-exec), and keeps it open only when the opened object
    // is a regular file. Never blocks on the file's type.
    explicit OpenDataFile(const std::filesystem::path& file);
    ~OpenDataFile();
    OpenDataFile(const OpenDataFile&) = delete;
    OpenDataFile& operator=(const OpenDataFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // Why the file is not open, to follow its path in a message: "is a FIFO, not a plain file".
    const std::string& problem() const { return problem_; }
    // The open descriptor (for locks on it); -1 when not open. Stays this object's.
    int descriptor() const { return descriptor_; }
    // The opened file's stamp; only when isOpen().
    const FileStamp& stamp() const { return stamp_; }

    // The file's bytes from the start, at most stamp().size of them: a file that grew since it was
    // opened is read as far as it was then, one that shrank as far as it goes. Nothing when a read
    // fails. Allocates stamp().size bytes at once: bound the size before calling. Only when
    // isOpen().
    std::optional<std::string> readAll() const;

private:
    int descriptor_ = -1;
    FileStamp stamp_;
    std::string problem_;
};

}  // namespace kutyapik
