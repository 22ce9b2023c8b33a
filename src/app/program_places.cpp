/*
 * Answers from Qt's view of the desktop and the process what every way of running needs to know,
 * working it out afresh at each call.
 */
#include "program_places.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include "record_store.h"
#include "spoken_language.h"

namespace kutyapik {

std::filesystem::path programFolder() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

QString recordFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A missing folder has to stay empty: with the name appended it would become
    // "/kutyapik.sqlite", a file at the root.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kutyapik.sqlite");
}

std::int64_t today() {
    return localDayOf(QDateTime::currentMSecsSinceEpoch());
}

QString languageToSpeak(const QString& asked, ProblemReport& problems) {
    const QStringList translated = builtInTranslations();
    if (asked.isEmpty()) {
        return languageForDesktop(QLocale().uiLanguages(), translated);
    }
    const QString language = languageOf(asked);
    // The game's own language is accepted by itself, whether or not the list of translations holds
    // it.
    if (language == kGameLanguage || translated.contains(language)) {
        return language;
    }
    problems.report("--lang", "the game does not speak \"" + asked.toStdString() + "\" (only " +
                                  spokenLanguages().join(", ").toStdString() +
                                  "), so it speaks Russian");
    return kGameLanguage;
}

}  // namespace kutyapik
