#pragma once

// What every way of running the program agrees on: the folder the program file lies in, where the
// record of play is, which day of the player's calendar it is now, and the language it speaks.

#include <QString>
#include <cstdint>
#include <filesystem>

#include "problem_report.h"

namespace kutyapik {

// The folder that holds the program file, wherever the program was started from.
std::filesystem::path programFolder();

// The record of play, in the user's data folder; empty when the desktop names none.
QString recordFile();

// Today on the player's calendar, as days since 1970-01-01: the day the record dates play now.
std::int64_t today();

// The language asked for with --lang (`asked`), else the desktop's. One the game does not speak is
// said on `problems`, and the game speaks its own.
QString languageToSpeak(const QString& asked, ProblemReport& problems);

}  // namespace kutyapik
