/*
 * Checks what lies at a settings path and whether its bytes read as INI lines.
 * inspectSettingsFile() judges the opened file and can copy out its bytes, which
 * looksLikeIniText() then takes line by line. Callers need both answers, since Plain says nothing
 * about the content.
 */
#include "settings_file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace kutyapik {

std::string settingsFileSubject(const QString& file) {
    return "settings file " + QFile::encodeName(file).toStdString();
}

bool looksLikeIniText(const QByteArray& text) {
    // Invalid sequences decode to a replacement character, so the round trip no longer gives the
    // same bytes.
    if (QString::fromUtf8(text).toUtf8() != text) {
        return false;  // not UTF-8
    }
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const bool control = std::any_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 && c != '\t';
        });
        if (control) {
            return false;
        }
        // The equals sign must have a key before it: "a=1" fits, "=1" and "a" do not.
        const bool fits = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                          (line.startsWith('[') && line.endsWith(']')) ||
                          (line.indexOf('=') > 0 && !line.startsWith('['));
        if (!fits) {
            return false;
        }
    }
    return true;
}

SettingsFileState inspectSettingsFile(const QString& file, QByteArray* text) {
    // O_NONBLOCK: a pipe put in the file's place must not hold the window up.
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? SettingsFileState::Missing : SettingsFileState::Surprising;
    }
    struct stat status {};
    // Asked of the open descriptor, not the path, so the file judged is the very one read below.
    bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                 status.st_size <= kLargestSettingsFileBytes;
    if (plain && text != nullptr) {
        // One byte above the limit: a file that grew after fstat() can fill all 65537 bytes and is
        // then refused.
        text->resize(kLargestSettingsFileBytes + 1);
        qsizetype filled = 0;
        ssize_t got = 0;
        while (filled < text->size() &&
               (got = ::read(fd, text->data() + filled,
                             static_cast<size_t>(text->size() - filled))) > 0) {
            filled += got;
        }
        text->resize(filled);
        plain = got >= 0 && filled <= kLargestSettingsFileBytes;
    }
    ::close(fd);
    return plain ? SettingsFileState::Plain : SettingsFileState::Surprising;
}

}  // namespace kutyapik
