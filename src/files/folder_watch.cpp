/*
 * Waits for folder changes on Linux with two descriptors: inotify carries the news, an eventfd the
 * request to end. watch() adds folders to the first, waitForChange() polls both and empties all
 * pending news into one answer, and interrupt() makes the second readable for good. On other
 * systems nothing is watched and waitForChange() returns at once.
 */
#include "folder_watch.h"

#ifdef __linux__
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#endif

namespace kutyapik {

#ifdef __linux__

namespace {

// Writes into a folder, and a folder's own removal or move (after which it is watched no more).
constexpr std::uint32_t kWatchedEvents = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE |
                                         IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                         IN_MOVE_SELF | IN_ONLYDIR;
// The kernel sends IN_IGNORED, IN_Q_OVERFLOW and IN_UNMOUNT unasked, so they are tested for here
// without being in kWatchedEvents.
constexpr std::uint32_t kLostEvents =
    IN_IGNORED | IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

// Reads every event waiting on `changes` (non-blocking) and tells whether a watch was lost among
// them.
bool drainLostAnyWatch(int changes) {
    bool lost = false;
    // Holds at least one event with the longest file name; read() fails when the next event does
    // not fit.
    alignas(inotify_event) char buffer[4096];
    while (true) {
        const ssize_t got = ::read(changes, buffer, sizeof buffer);
        // An emptied queue ends the loop here too: the non-blocking read then fails with EAGAIN.
        if (got <= 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            return lost;
        }
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
            inotify_event event{};
            std::memcpy(&event, buffer + at, sizeof event);
            lost = lost || (event.mask & kLostEvents) != 0;
            // Events vary in length, as the name after the header takes event.len bytes, padding
            // included: a 16-byte header with len 16 puts the next event 32 bytes on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
}

}  // namespace

FolderWatch::FolderWatch()
    : changes_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      interrupt_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

FolderWatch::~FolderWatch() {
    for (const int descriptor : {changes_, interrupt_}) {
        // One descriptor may exist without the other when only one of the two calls failed.
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

bool FolderWatch::watch(const std::filesystem::path& folder) {
    return available() && ::inotify_add_watch(changes_, folder.c_str(), kWatchedEvents) >= 0;
}

FolderWatch::Wait FolderWatch::waitForChange() {
    if (!available()) {
        return Wait::Interrupted;
    }
    while (true) {
        pollfd waits[] = {{interrupt_, POLLIN, 0}, {changes_, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Wait::Interrupted;  // cannot wait: as good as told to stop
        }
        // Tested before the changes, so a steady stream of news cannot hold back the end.
        if (waits[0].revents != 0) {
            return Wait::Interrupted;  // left unread, so it stays readable for every later wait
        }
        if (waits[1].revents != 0) {
            return drainLostAnyWatch(changes_) ? Wait::Lost : Wait::Changed;
        }
    }
}

void FolderWatch::interrupt() {
    if (interrupt_ >= 0) {
        const std::uint64_t one = 1;
        // The result can be ignored: a write fails for a full counter only when the descriptor is
        // readable already.
        [[maybe_unused]] const ssize_t written = ::write(interrupt_, &one, sizeof one);
    }
}

#else

FolderWatch::FolderWatch() = default;
FolderWatch::~FolderWatch() = default;

bool FolderWatch::watch(const std::filesystem::path&) {
    return false;
}

FolderWatch::Wait FolderWatch::waitForChange() {
    return Wait::Interrupted;
}

void FolderWatch::interrupt() {}

#endif

}  // namespace kutyapik
