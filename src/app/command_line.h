#pragma once

// What the program is told when it starts:
// `kutyapik [--lang <language>] [--fullscreen] [--mute] [--no-voice] [--practice]
//           [--profile <name>]
//           [--no-record | --report | --profiles]`
// or, with no window at all, `kutyapik --help`, `kutyapik --version` or
// `kutyapik [--export-csv <file>] [--export-pdf <file>] [--span today|7|30|all] [--profile
// <name>]`. Without options the game starts exactly as it always has.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "report_tallies.h"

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
    // --export-csv, --export-pdf: the file to write the record's rows or the report's page to,
    // with no window and no game; nothing when not asked. The rows' file "-" is standard output.
    std::optional<QString> exportCsv;
    std::optional<QString> exportPdf;
    // --span: the days the export takes in, counting back from today; a week unless asked, as
    // the report window opens.
    ReportSpan span = ReportSpan::SevenDays;

    bool exports() const { return exportCsv || exportPdf; }
};

// The span a --span value names: "today", "7", "30" or "all"; nothing for any other.
std::optional<ReportSpan> spanNamed(const QString& name);

// Reads the application's arguments. --help prints the usage, --version the application's name
// and version, and either ends the program with exit code 0; an unknown option, an option without
// its value or a span not named by spanNamed() ends it with a message on standard error and exit
// code 1. Other arguments are passed over, as they always were.
CommandLine readCommandLine(const QCoreApplication& application);

// Whether `argv` asks for what shows no window: an export (--export-csv or --export-pdf, alone or
// with "=<file>"), the usage (--help) or the version (--version). Seen before the application
// object is made, as the display it connects to depends on it.
bool showsNoWindow(int argc, const char* const* argv);

// The arguments to make the application object with: the program's own, except that what shows
// no window (an export, the usage, the version) may be asked for where there is no display at all
// (from cron, over ssh), and so always paints offscreen, whatever platform the command line names
// (it is taken out) or the environment does (the command line's wins over it). Chosen on the
// arguments rather than in the environment, which must not change once other threads may read it.
// Must outlive the application object, which keeps both.
class ApplicationArguments {
public:
    ApplicationArguments(int argc, char** argv);
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    int& argc() { return argc_; }
    char** argv() { return argv_.data(); }

private:
    std::string platformOption_ = "-platform";
    std::string offscreen_ = "offscreen";
    std::vector<char*> argv_;
    int argc_ = 0;
};

}  // namespace kutyapik
