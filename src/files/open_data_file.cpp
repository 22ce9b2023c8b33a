/*
 * Opens a file first and judges it by its descriptor afterwards, so a swap of the name in between
 * changes nothing. The constructor leaves either an open descriptor with its stamp or a problem
 * text, and readAll() relies on that stamp for its size.
 */
#include "open_data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kutyapik {

namespace {

// One count makes times comparable as plain integers: 2 s and 5 ns give 2'000'000'005.
std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::string typeProblem(mode_t mode) {
    const char* what = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a FIFO"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "not a plain file";
    return std::string("is ") + what + ", not a plain file";
}

}  // namespace

OpenDataFile::OpenDataFile(const std::filesystem::path& file) {
    const int descriptor =
        ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        problem_ = errno == ELOOP ? "is a symbolic link, which is not followed"
                                  : std::string("cannot be opened (") + std::strerror(errno) + ")";
        return;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        problem_ = std::string("cannot be read (") + std::strerror(errno) + ")";
        ::close(descriptor);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        problem_ = typeProblem(status.st_mode);
        ::close(descriptor);
        return;
    }
    // Set only once both checks have passed: the destructor closes descriptor_ alone, so each
    // failure above closes the local descriptor itself.
    descriptor_ = descriptor;
    stamp_ = FileStamp{static_cast<std::uint64_t>(status.st_dev),
                       static_cast<std::uint64_t>(status.st_ino),
                       static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
                       nanoseconds(status.st_ctim)};
}

OpenDataFile::~OpenDataFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::optional<std::string> OpenDataFile::readAll() const {
    std::string bytes(stamp_.size, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        // A read may give less than asked: if the first of 10 bytes' reads gives 4, the next asks
        // for 6 at offset 4. The explicit offset leaves the descriptor's own position alone, so a
        // second call starts from the beginning again.
        const ssize_t read =
            ::pread(descriptor_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return std::nullopt;
        }
        // The file ends before the stamped size; without this the loop would never finish. The
        // zeros still filling the rest are cut off by the resize below.
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace kutyapik
