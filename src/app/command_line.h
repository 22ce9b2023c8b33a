#pragma once

// What the program is told when it starts:
// `kutyapik [--lang <language>] [--fullscreen] [--mute] [--no-voice] [--practice]
//           [--profile <name>]
//           [--no-record | --report | --profiles]`.
// Without options the game starts exactly as it always has.

#include <QString>

class QCoreApplication;

namespace kutyapik {

struct CommandLine {
    // The language asked for with --lang, as given ("en", "ru"); empty for the desktop's.
    QString language;
    // --no-record: play without writing the record of play.
    bool keepRecord = true;
    // --report: the progress report alone, no game.
    bool report = false;
    bool fullScreen = false;  // --fullscreen
    bool mute = false;        // --mute: no sound this run, whatever the kept choice says
    bool noVoice = false;     // --no-voice: no voice this run, whatever the kept choice says
    bool practice = false;    // --practice: practice starts as the game opens
    // --profile: the child who plays, by the name a parent gave; empty for the picker's choice.
    QString profile;
    // --profiles: the parent's window of the children alone, no game.
    bool profiles = false;
};

// Reads the application's arguments. --help prints the usage and ends the program; an unknown
// option or an option without its value ends it with a message on standard error and exit code
// 1. Other arguments are passed over, as they always were.
CommandLine readCommandLine(const QCoreApplication& application);

}  // namespace kutyapik
