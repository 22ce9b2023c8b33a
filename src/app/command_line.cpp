#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "spoken_language.h"

namespace kutyapik {

CommandLine readCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Kutyapik: young children practise adding and subtracting numbers up to twenty.");
    parser.addHelpOption();
    const QCommandLineOption language(
        "lang",
        "The language to speak: one of " + spokenLanguages().join(", ") +
            ". Without it, the desktop's language when the game speaks it, else Russian (" +
            kGameLanguage + ").",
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
        "profile", "Plays as the child a parent named so, without the picker of who plays.",
        "name");
    const QCommandLineOption profiles(
        "profiles", "Shows the parent's window of the children alone: add, rename, remove.");
    parser.addOptions(
        {language, noRecord, report, fullScreen, mute, noVoice, practice, profile, profiles});
    parser.process(application);
    return CommandLine{.language = parser.value(language),
                       .keepRecord = !parser.isSet(noRecord),
                       .report = parser.isSet(report),
                       .fullScreen = parser.isSet(fullScreen),
                       .mute = parser.isSet(mute),
                       .noVoice = parser.isSet(noVoice),
                       .practice = parser.isSet(practice),
                       .profile = parser.value(profile),
                       .profiles = parser.isSet(profiles)};
}

}  // namespace kutyapik
