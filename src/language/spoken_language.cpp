#include "spoken_language.h"

#include <QCoreApplication>
#include <QDir>

namespace kutyapik {

namespace {

// Where the build puts the compiled translations among the program's resources.
const QString kTranslationFolder = QStringLiteral(":/translations");
const QString kTranslationPrefix = QStringLiteral("kutyapik_");
const QString kTranslationSuffix = QStringLiteral(".qm");

// The plural forms of the game's own texts (translations/plurals/kutyapik_ru.ts).
const QString kOwnPlurals = QStringLiteral(":/plurals/kutyapik_ru.qm");

QString translationFile(const QString& language) {
    return kTranslationFolder + '/' + kTranslationPrefix + language + kTranslationSuffix;
}

}  // namespace

QStringList builtInTranslations() {
    QStringList languages;
    // Matched by hand: a name filter would compile a regular expression, and load its library,
    // for a handful of names.
    const QStringList files = QDir(kTranslationFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.size() > kTranslationPrefix.size() + kTranslationSuffix.size() &&
            file.startsWith(kTranslationPrefix) && file.endsWith(kTranslationSuffix)) {
            languages.append(
                file.mid(kTranslationPrefix.size(),
                         file.size() - kTranslationPrefix.size() - kTranslationSuffix.size()));
        }
    }
    return languages;
}

QStringList spokenLanguages() {
    return QStringList{kGameLanguage} + builtInTranslations();
}

QString languageOf(const QString& code) {
    qsizetype end = 0;
    while (end < code.size() && code[end].isLetter()) {
        ++end;
    }
    const QString language = code.left(end).toLower();
    return language == u"c" || language == u"posix" ? QString() : language;
}

QString languageForDesktop(const QStringList& uiLanguages, const QStringList& translated) {
    bool asksForALanguage = false;
    for (const QString& code : uiLanguages) {
        const QString language = languageOf(code);
        if (language == kGameLanguage || translated.contains(language)) {
            return language;
        }
        asksForALanguage = asksForALanguage || !language.isEmpty();
    }
    return asksForALanguage && translated.contains(kOtherDesktopsLanguage) ? kOtherDesktopsLanguage
                                                                           : kGameLanguage;
}

SpokenLanguage::SpokenLanguage(const QString& language) : language_(kGameLanguage) {
    // Only a language the program carries names a file: whatever was asked for picks no path.
    if (builtInTranslations().contains(language) && translator_.load(translationFile(language))) {
        installed_ = QCoreApplication::installTranslator(&translator_);
        if (installed_) {
            language_ = language;
            return;
        }
    }
    // Russian words need no translation, but a text that counts (%n) takes its forms from one.
    if (translator_.load(kOwnPlurals)) {
        installed_ = QCoreApplication::installTranslator(&translator_);
    }
}

SpokenLanguage::~SpokenLanguage() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

}  // namespace kutyapik
