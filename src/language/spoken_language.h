#pragma once

// The language the game speaks. Russian is the game's own: every text is written in it, and it
// needs no translation. Every other language is a translation built into the program from
// translations/kutyapik_<code>.ts; the game speaks one only when all of it is there, and Russian
// otherwise, never a mix.

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kutyapik {

inline const QString kGameLanguage = QStringLiteral("ru");

// The codes ("en") of the translations built into the program, in order.
QStringList builtInTranslations();

// Every language the game speaks: its own first, then its translations.
QStringList spokenLanguages();

// The language of a code as a person or a desktop writes it ("en", "en-GB", "en_US.UTF-8",
// "EN"): its first part, in small letters; empty for "C" and "POSIX", which ask for none.
QString languageOf(const QString& code);

// What to speak for a desktop that asks for `uiLanguages`, most wanted first, as
// QLocale::uiLanguages() reports them ("en-US", "en", "ru-RU", "C"): the first of them that is
// the game's own language or one of `translated`; the game's own when none is.
QString languageForDesktop(const QStringList& uiLanguages, const QStringList& translated);

// While it lives, the application speaks `language` ("en", "ru"): its translation is installed
// into QCoreApplication, so every lookup (QCoreApplication::translate, tr(), shownText) finds it.
// For a language without a translation, Russian among them, the game speaks Russian, and only
// the plural forms of its own texts that count (tr("%n раз", nullptr, n)) are installed. One at a
// time.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const QString& language);
    ~SpokenLanguage();
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

    // What the game speaks now: `language`, or the game's own when it has no translation.
    const QString& language() const { return language_; }

private:
    QTranslator translator_;
    QString language_;
    bool installed_ = false;
};

}  // namespace kutyapik
