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
    parser.addOption(language);
    parser.process(application);
    return CommandLine{parser.value(language)};
}

}  // namespace kutyapik
