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

// What the game speaks to a desktop that asks for a language it does not speak: the one a child
// there is likeliest to have met, where Russian would be a language nobody asked for. No language
// stands in for Russian as its neighbour: a Ukrainian or Belarusian desktop asked for a language
// of its own, not for Russian, and a child there may not read or hear Russian at all; a family
// that wants it says so (LANGUAGE=uk:ru, or --lang ru).
inline const QString kOtherDesktopsLanguage = QStringLiteral("en");

// The codes ("en") of the translations built into the program, in order.
QStringList builtInTranslations();

// Every language the game speaks: its own first, then its translations.
QStringList spokenLanguages();

// The language of a code as a person or a desktop writes it ("en", "en-GB", "en_US.UTF-8",
// "EN"): its first part, in small letters; empty for "C" and "POSIX", which ask for none.
QString languageOf(const QString& code);

// What to speak for a desktop that asks for `uiLanguages`, most wanted first, as
// QLocale::uiLanguages() reports them ("en-US", "en", "ru-RU", "C"): the first of them that is
// the game's own language or one of `translated` ("de-DE", "ru" gives Russian); else English
// (kOtherDesktopsLanguage, when translated) for a desktop that asks for any other language; and
// the game's own for one that asks for none ("C", "POSIX"), as the game was made to speak.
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
