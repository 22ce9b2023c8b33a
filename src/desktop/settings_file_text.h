#pragma once

// Reading the game's own settings file, which is the user's to edit and may hold anything: only a
// plain file of sensible size is read, opened without following a link and without waiting on a
// pipe, and only text that looks like the INI lines QSettings writes is handed to QSettings.

#include <QByteArray>
#include <QString>
#include <string>

namespace kutyapik {

// Files larger than this are not settings files of ours.
inline constexpr qint64 kLargestSettingsFileBytes = 64 * 1024;

enum class SettingsFileState { Missing, Plain, Surprising };

// Whether `file` is there and plain; `text` receives its bytes when it is.
SettingsFileState inspectSettingsFile(const QString& file, QByteArray* text = nullptr);

// Lines of an INI file as QSettings writes them: blank, a comment, "[section]" or "key=value",
// in UTF-8 without control characters.
bool looksLikeIniText(const QByteArray& text);

// How the problem report names `file`.
std::string settingsFileSubject(const QString& file);

}  // namespace kutyapik
