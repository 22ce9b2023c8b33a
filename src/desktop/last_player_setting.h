#pragma once

// Which child played last on this user account, kept in the game's own settings file beside the
// sound choices, so that the picker of who plays starts on that child. A file that cannot be read
// (see settings_file_text.h) or a value that is no profile number gives no last child: the sound
// setting, which reads the same file, says what is wrong with it.

#include <QString>
#include <cstdint>
#include <optional>

namespace kutyapik {

class LastPlayerSetting {
public:
    // Reads `file` now.
    explicit LastPlayerSetting(QString file);

    std::optional<std::int64_t> lastPlayer() const { return last_; }
    // Keeps `profile` as the last to play; a file that is not plain, or not ours, is left alone.
    void keep(std::int64_t profile);

private:
    QString file_;
    std::optional<std::int64_t> last_;
};

}  // namespace kutyapik
