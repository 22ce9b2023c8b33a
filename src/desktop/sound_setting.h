#pragma once

// Whether the player wants sound, kept from one run to the next in the game's own settings file
// (QSettings in INI form, "Kutyapik/kutyapik.conf" under the user's configuration folder).
//
// The file is the user's to edit and may hold anything. It is read only when it is a plain file
// of sensible size, opened without following a link and without waiting on a pipe; anything
// else, a file that is not INI text (lines of sections, keys with values, comments), one
// QSettings cannot parse, or a value that is neither true nor false, gives the default (sound on)
// and one line on the problem report. Such a file is replaced only when the
// player makes a choice, and never when it is not a plain file.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "problem_report.h"
#include "settings_file_text.h"

namespace kutyapik {

class SoundSetting {
public:
    // Files larger than this are not settings files of ours.
    static constexpr qint64 kLargestFileBytes = kLargestSettingsFileBytes;

    // The file a program named "kutyapik" of "Kutyapik" keeps its settings in.
    static QString defaultFile();
    // Where the choice of the child with profile `profile` is kept; the first child's is the one
    // player's of before profiles.
    static QString keyFor(std::int64_t profile);
    // The child's choice of the voice that says the sums (V), kept the same way beside it.
    static QString voiceKeyFor(std::int64_t profile);
    static constexpr std::int64_t kFirstProfile = 1;

    // Reads `file` now. `problems` must outlive this object.
    explicit SoundSetting(ProblemReport& problems, QString file = defaultFile(),
                          QString key = keyFor(kFirstProfile));

    bool soundOn() const { return soundOn_; }
    // Reads the choice kept under `key` (another child's) from the same file, now.
    void readFor(QString key);
    // Keeps `soundOn` for the next run; a file that cannot be written is said on the report.
    void keep(bool soundOn);

private:
    void read();

    ProblemReport& problems_;
    QString file_;
    QString key_;
    bool soundOn_ = true;
    bool replaceOnWrite_ = false;  // a damaged file of ours, replaced by the next choice
};

}  // namespace kutyapik
