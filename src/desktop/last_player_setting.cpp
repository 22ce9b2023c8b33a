/*
 * Remembers one profile number in an INI file. The constructor reads it once, and keep() updates
 * the memory first and then the file, so lastPlayer() answers without touching the disk. Both look
 * at the raw bytes before QSettings opens the file.
 */
#include "last_player_setting.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "settings_file_text.h"

namespace kutyapik {

namespace {

constexpr const char* kLastPlayerKey = "players/last";

}  // namespace

LastPlayerSetting::LastPlayerSetting(QString file) : file_(std::move(file)) {
    QByteArray text;
    if (inspectSettingsFile(file_, &text) != SettingsFileState::Plain || !looksLikeIniText(text)) {
        return;
    }
    const QSettings settings(file_, QSettings::IniFormat);
    bool number = false;
    const qlonglong value = settings.value(kLastPlayerKey).toString().toLongLong(&number);
    // Profile numbers start at 1: "3" is taken, while "0", "abc" or a missing key leave last_
    // empty.
    if (settings.status() == QSettings::NoError && number && value >= 1) {
        last_ = value;
    }
}

void LastPlayerSetting::keep(std::int64_t profile) {
    last_ = profile;
    QByteArray text;
    const SettingsFileState state = inspectSettingsFile(file_, &text);
    // A missing file passes this test and is created below.
    if (state == SettingsFileState::Surprising ||
        (state == SettingsFileState::Plain && !looksLikeIniText(text))) {
        return;
    }
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(kLastPlayerKey, static_cast<qlonglong>(profile));
    settings.sync();
}

}  // namespace kutyapik
