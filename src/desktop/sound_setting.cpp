#include "sound_setting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kutyapik {

namespace {

constexpr const char* kKey = "sound/on";

std::string subjectOf(const QString& file) {
    return "settings file " + QFile::encodeName(file).toStdString();
}

// Lines of an INI file as QSettings writes them: blank, a comment, "[section]" or "key=value",
// in UTF-8 without control characters.
bool looksLikeIniText(const QByteArray& text) {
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
        const bool fits = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                          (line.startsWith('[') && line.endsWith(']')) ||
                          (line.indexOf('=') > 0 && !line.startsWith('['));
        if (!fits) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString SoundSetting::defaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Kutyapik/kutyapik.conf";
}

SoundSetting::SoundSetting(ProblemReport& problems, QString file)
    : problems_(problems), file_(std::move(file)) {
    read();
}

SoundSetting::FileState SoundSetting::inspect(QByteArray* text) const {
    // O_NONBLOCK: a pipe put in the file's place must not hold the window up.
    const int fd = ::open(QFile::encodeName(file_).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? FileState::Missing : FileState::Surprising;
    }
    struct stat status {};
    bool plain =
        ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestFileBytes;
    if (plain && text != nullptr) {
        text->resize(kLargestFileBytes + 1);
        qsizetype filled = 0;
        ssize_t got = 0;
        while (filled < text->size() &&
               (got = ::read(fd, text->data() + filled,
                             static_cast<size_t>(text->size() - filled))) > 0) {
            filled += got;
        }
        text->resize(filled);
        plain = got >= 0 && filled <= kLargestFileBytes;
    }
    ::close(fd);
    return plain ? FileState::Plain : FileState::Surprising;
}

void SoundSetting::read() {
    QByteArray text;
    switch (inspect(&text)) {
        case FileState::Missing:
            return;
        case FileState::Surprising:
            problems_.report(subjectOf(file_),
                             "is not a plain settings file; the game starts with sound on and "
                             "keeps no choice in it");
            return;
        case FileState::Plain:
            break;
    }
    const QSettings settings(file_, QSettings::IniFormat);
    const QVariant value = settings.value(kKey);
    const QString shown = value.toString();
    const bool known = !value.isValid() || shown == "true" || shown == "false";
    if (!looksLikeIniText(text) || settings.status() != QSettings::NoError || !known) {
        problems_.report(subjectOf(file_),
                         "cannot be read as the game's settings; the game starts with sound on");
        replaceOnWrite_ = true;
        return;
    }
    soundOn_ = shown != "false";
}

void SoundSetting::keep(bool soundOn) {
    soundOn_ = soundOn;
    const FileState state = inspect();
    if (state == FileState::Surprising) {
        return;  // said when it was read; the choice holds for this run
    }
    if (replaceOnWrite_ && state == FileState::Plain) {
        QFile::remove(file_);
        replaceOnWrite_ = false;
    }
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(kKey, soundOn);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        problems_.report(subjectOf(file_), "cannot be written; the choice holds for this run only");
    }
}

}  // namespace kutyapik
