/*
 * Turns the program's arguments into settings in two passes. Before the application object exists,
 * showsNoWindow() scans the raw argv by hand, and ApplicationArguments uses the answer to build
 * the argv that the object is made with, adding an offscreen platform where no window is wanted.
 * Once the object exists, readCommandLine() has Qt's parser read the arguments in full and fills a
 * CommandLine, or ends the program. The two passes must agree on which options take a value, or
 * the platform would be chosen for a different request than the one carried out.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "spoken_language.h"

namespace kutyapik {

namespace {

// The names of the options that take a value, whose value may look like any option.
constexpr std::array<std::string_view, 5> kValuedOptions{"--lang", "--profile", "--span",
                                                         "--export-csv", "--export-pdf"};

// Accepts the bare name or the name followed directly by "=". For "--export-csv=a.csv" the rest
// after the name is "=a.csv", which matches; for "--export-csvx" the rest is "x", which does not.
bool isExportOption(std::string_view argument) {
    for (const std::string_view option : {"--export-csv", "--export-pdf"}) {
        if (argument == option ||
            (argument.starts_with(option) && argument.substr(option.size()).starts_with('='))) {
            return true;
        }
    }
    return false;
}

// The parser's own options that print the usage or the version and end the program.
bool isHelpOption(std::string_view argument) {
    return argument == "--help" || argument == "-h" || argument == "-?" ||
           argument == "--help-all" || argument == "--version" || argument == "-v";
}

// The option's value when it was given, even as an empty word.
std::optional<QString> valueIfSet(const QCommandLineParser& parser,
                                  const QCommandLineOption& option) {
    // Being set and having a value are kept apart: an option given with an empty word yields an
    // empty QString, not nullopt, so CommandLine::exports() still counts it as asked for.
    return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
}

}  // namespace

// The match is exact, so "07" or "Today" yields nothing, and readCommandLine() turns that into an
// error.
std::optional<ReportSpan> spanNamed(const QString& name) {
    if (name == u"today") {
        return ReportSpan::Today;
    }
    if (name == u"7") {
        return ReportSpan::SevenDays;
    }
    if (name == u"30") {
        return ReportSpan::ThirtyDays;
    }
    if (name == u"all") {
        return ReportSpan::Everything;
    }
    return std::nullopt;
}

bool showsNoWindow(int argc, const char* const* argv) {
    // Starts at 1, since argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // As the parser reads them: all after "--" is no option, and an option's value is taken
        // whatever it looks like.
        if (argument == "--") {
            return false;
        }
        if (isExportOption(argument) || isHelpOption(argument)) {
            return true;
        }
        for (const std::string_view valued : kValuedOptions) {
            if (argument == valued) {
                // Steps over the value, so in "--profile --help" the second word is a child's name
                // and does not count as a request for the usage. The joined form "--profile=Ann"
                // equals no entry of the list, and the argument after it is then read as usual.
                ++i;
            }
        }
    }
    return false;
}

ApplicationArguments::ApplicationArguments(int argc, char** argv) {
    const bool offscreen = showsNoWindow(argc, argv);
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Qt takes its options with one dash or two.
        if (offscreen && i > 0 && (argument == "-platform" || argument == "--platform")) {
            // Skips the platform's name as well as the option. When the option comes last, this
            // only ends the loop.
            ++i;
            continue;
        }
        // Keeps the pointer, not a copy of the text, so the strings of the original argv must
        // outlive this object.
        argv_.push_back(argv[i]);
        if (offscreen && i == 0) {
            // These point into the object's own strings, which are declared before argv_ and so
            // already exist here; a copied object would point into the other one's strings, hence
            // the deleted copying. For example, "kutyapik --export-csv a.csv -platform xcb"
            // becomes "kutyapik -platform offscreen --export-csv a.csv".
            argv_.push_back(platformOption_.data());
            argv_.push_back(offscreen_.data());
        }
    }
    // Taken before the closing null pointer is added, as argc does not count it: the example above
    // gives 5 with six entries in the vector.
    argc_ = static_cast<int>(argv_.size());
    argv_.push_back(nullptr);
}

CommandLine readCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Kutyapik: young children practise adding and subtracting numbers up to twenty.");
    parser.addHelpOption();
    // Prints the application's name and version ("kutyapik 1.5") and ends the program.
    parser.addVersionOption();
    const QCommandLineOption language(
        "lang",
        "The language to speak: one of " + spokenLanguages().join(", ") +
            ". Without it, the desktop's first language that the game speaks, else English (" +
            kOtherDesktopsLanguage + "), or Russian (" + kGameLanguage +
            ") where the desktop names no language (the C locale).",
        "language");
    const QCommandLineOption noRecord("no-record", "Plays without keeping a record of play.");
    const QCommandLineOption report("report",
                                    "Shows the progress report alone: what was saved and missed.");
    const QCommandLineOption fullScreen("fullscreen", "Start in full screen (F11 switches).");
    const QCommandLineOption mute(
        "mute", "Start without sound, for this run only (M switches, and keeps the choice).");
    const QCommandLineOption noVoice(
        "no-voice",
        "Start without the voice that says the sums, for this run only (V switches, and keeps "
        "the choice).");
    const QCommandLineOption practice(
        "practice", "Starts practice at once: the game chooses the sums the child needs (T).");
    const QCommandLineOption profile(
        "profile",
        "Plays as the child a parent named so, without the picker of who plays; with an export, "
        "exports that child's play (without it, every child's together).",
        "name");
    // An option that takes a value is named in kValuedOptions too, where the arguments are read
    // before the application is made.
    const QCommandLineOption profiles(
        "profiles", "Shows the parent's window of the children alone: add, rename, remove.");
    const QCommandLineOption exportCsv(
        "export-csv",
        "Writes the record's rows of the span to the file as CSV (\"-\": standard output), "
        "with no window and no game; needs no display.",
        "file");
    const QCommandLineOption exportPdf(
        "export-pdf",
        "Writes the progress report of the span to the file as a one-page PDF (\"-\": standard "
        "output), with no window and no game; needs no display.",
        "file");
    const QCommandLineOption span(
        "span", "The days an export takes in: today, 7, 30 or all (the default is 7).", "days",
        "7");
    parser.addOptions({language, noRecord, report, fullScreen, mute, noVoice, practice, profile,
                       profiles, exportCsv, exportPdf, span});
    // Does not return for the usage, the version or a parsing error, so the code below sees only
    // arguments the parser accepted.
    parser.process(application);
    // Without --span the value is the option's default "7", which passes through the same check.
    // The check runs whether or not an export was asked for, so "--span 5" alone also ends the
    // program.
    const std::optional<ReportSpan> spanAsked = spanNamed(parser.value(span));
    if (!spanAsked) {
        // As the parser ends on an option it does not know.
        const QString message = QCoreApplication::applicationName() + ": Unknown span '" +
                                parser.value(span) + "' (today, 7, 30 or all).\n";
        std::fputs(qPrintable(message), stderr);
        std::exit(EXIT_FAILURE);
    }
    return CommandLine{.language = parser.value(language),
                       .keepRecord = !parser.isSet(noRecord),
                       .report = parser.isSet(report),
                       .fullScreen = parser.isSet(fullScreen),
                       .mute = parser.isSet(mute),
                       .noVoice = parser.isSet(noVoice),
                       .practice = parser.isSet(practice),
                       .profile = parser.value(profile),
                       .profiles = parser.isSet(profiles),
                       .exportCsv = valueIfSet(parser, exportCsv),
                       .exportPdf = valueIfSet(parser, exportPdf),
                       .span = *spanAsked};
}

}  // namespace kutyapik
