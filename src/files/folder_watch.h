#pragma once

// Tells when anything changes in a few folders, so that a reader of files in them need not look
// at the files again and again to notice a new version: the kernel's inotify, on Linux. Where
// there is none, or the kernel refuses a watch, watch() says so and the reader keeps looking for
// itself. A change on a network folder made by another machine goes untold as well.

#include <filesystem>

namespace kutyapik {

class FolderWatch {
public:
    enum class Wait {
        Changed,      // something in a watched folder was created, written, renamed or deleted
        Lost,         // a watched folder went away, or the kernel dropped news: watch again
        Interrupted,  // interrupt() was called
    };

    FolderWatch();
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Whether this system can watch folders at all.
    bool available() const { return changes_ >= 0 && interrupt_ >= 0; }

    // Watches `folder` from now on (watching it twice is watching it once); false when it cannot
    // be watched: missing, not a folder, or no watch left. Looks the path up, which may take as
    // long as the file system does: never on the window's thread. Any thread, also while another
    // one waits.
    bool watch(const std::filesystem::path& folder);

    // Blocks until one of the Wait reasons; Interrupted at once, and every time after, once
    // interrupt() was called, and at once where nothing can be watched.
    Wait waitForChange();

    // Ends a waitForChange() in another thread, and every one after. Any thread.
    void interrupt();

private:
    int changes_ = -1;    // the inotify descriptor
    int interrupt_ = -1;  // an eventfd, readable once interrupted
};

}  // namespace kutyapik
