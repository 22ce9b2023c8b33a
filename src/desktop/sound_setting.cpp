/*
 * Loads one on/off choice from the INI file and writes it back, both under the key in key_.
 * Construction and readFor() go through read(), which checks the file before taking its value and
 * leaves soundOn_ at its default on any doubt. A damaged file also sets replaceOnWrite_, which the
 * next keep() acts on.
 */
#include "sound_setting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "settings_file_text.h"

namespace kutyapik {

namespace {

constexpr const char* kKey = "sound/on";

}  // namespace

QString SoundSetting::defaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Kutyapik/kutyapik.conf";
}

QString SoundSetting::keyFor(std::int64_t profile) {
    // The first child's choice stays where the game kept the one player's.
    return profile == kFirstProfile ? QString::fromLatin1(kKey)
                                    : QStringLiteral("profile-%1/sound").arg(profile);
}

QString SoundSetting::voiceKeyFor(std::int64_t profile) {
    return profile == kFirstProfile ? QStringLiteral("voice/on")
                                    : QStringLiteral("profile-%1/voice").arg(profile);
}

SoundSetting::SoundSetting(ProblemReport& problems, QString file, QString key)
    : problems_(problems), file_(std::move(file)), key_(std::move(key)) {
    read();
}

void SoundSetting::readFor(QString key) {
    key_ = std::move(key);
    // read() touches neither member when the file is missing, so without this reset the previous
    // key's choice would carry over.
    soundOn_ = true;
    replaceOnWrite_ = false;
    read();
}

void SoundSetting::read() {
    QByteArray text;
    switch (inspectSettingsFile(file_, &text)) {
        case SettingsFileState::Missing:
            return;
        case SettingsFileState::Surprising:
            problems_.report(settingsFileSubject(file_),
                             "is not a plain settings file; the game starts with sound on and "
                             "keeps no choice in it");
            return;
        case SettingsFileState::Plain:
            break;
    }
    const QSettings settings(file_, QSettings::IniFormat);
    const QVariant value = settings.value(key_);
    const QString shown = value.toString();
    // A key absent from the file is no damage: value is invalid, shown is empty, and soundOn_
    // becomes true below. A value such as "yes" or "1" does count as damage.
    const bool known = !value.isValid() || shown == "true" || shown == "false";
    if (!looksLikeIniText(text) || settings.status() != QSettings::NoError || !known) {
        problems_.report(settingsFileSubject(file_),
                         "cannot be read as the game's settings; the game starts with sound on");
        replaceOnWrite_ = true;
        return;
    }
    soundOn_ = shown != "false";
}

void SoundSetting::keep(bool soundOn) {
    soundOn_ = soundOn;
    const SettingsFileState state = inspectSettingsFile(file_);
    if (state == SettingsFileState::Surprising) {
        return;  // said when it was read; the choice holds for this run
    }
    // The whole damaged file goes, keys of other profiles included, before QSettings opens the
    // path again.
    if (replaceOnWrite_ && state == SettingsFileState::Plain) {
        QFile::remove(file_);
        replaceOnWrite_ = false;
    }
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(key_, soundOn);
    // Writes now rather than at destruction, so status() can tell a failed write while it can
    // still be reported.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        problems_.report(settingsFileSubject(file_),
                         "cannot be written; the choice holds for this run only");
    }
}

}  // namespace kutyapik
