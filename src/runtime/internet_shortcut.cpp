#include "internet_shortcut.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kutyapik {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string internetShortcutText(std::string_view url) {
    std::string text = "[InternetShortcut]\r\nURL=";
    text += url;
    text += "\r\n";
    return text;
}

void writeInternetShortcut(const std::filesystem::path& file, std::string_view url) noexcept {
    try {
        const std::string text = internetShortcutText(url);
        std::string fresh = file.string() + ".XXXXXX";
        // A new file that nobody else can have prepared: made here, under a name no one knew.
        const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
        if (fd < 0) {
            return;
        }
        bool complete = writeAll(fd, text);
        complete = ::close(fd) == 0 && complete;
        std::error_code failed;
        if (complete) {
            std::filesystem::rename(fresh, file, failed);
        }
        if (!complete || failed) {
            std::filesystem::remove(fresh, failed);
        }
    } catch (...) {
        // Out of memory for a path: the shortcut is not written, and nothing else happens.
    }
}

}  // namespace kutyapik
