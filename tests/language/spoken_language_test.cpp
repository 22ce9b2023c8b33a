#include "spoken_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include "shown_text.h"

namespace kutyapik {
namespace {

// Guards against a desktop language read wrongly: a region or encoding taken for a language, the
// plain C locale taken for English, a capital letter missing the translation.
TEST(SpokenLanguage, languageOfACodeIsItsFirstPartInSmallLetters) {
    const std::vector<std::pair<QString, QString>> cases{
        {"en", "en"},  {"en-GB", "en"}, {"en_US.UTF-8", "en"}, {"EN", "en"},  {"ru-RU", "ru"},
        {"de", "de"},  {"C", ""},       {"C.UTF-8", ""},       {"POSIX", ""}, {"", ""},
        {"../en", ""},
    };
    for (const auto& [code, language] : cases) {
        EXPECT_EQ(languageOf(code).toStdString(), language.toStdString()) << code.toStdString();
    }
}

// Guards against a game that speaks English to a Russian desktop that also knows English, passes
// over a desktop's Russian second choice, gives a German, French or Ukrainian desktop Russian
// (which it never asked for), or takes the C locale, which asks for no language, for English.
// The lists are those QLocale::uiLanguages() gives for LANG (and LANGUAGE) set so.
TEST(SpokenLanguage, theDesktopGetsItsFirstChoiceThatTheGameSpeaksElseEnglishUnlessItAsksForNone) {
    const QStringList translated{"en"};
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"en-US", "en-Latn-US", "en"}, "en"},
        {{"en-GB", "en-Latn-GB"}, "en"},        // en_GB.UTF-8
        {{"ru-RU", "ru-Cyrl-RU", "ru"}, "ru"},  // ru_RU.UTF-8
        {{"de-DE", "de-Latn-DE", "de"}, "en"},  // de_DE.UTF-8
        {{"fr-FR", "fr-Latn-FR", "fr"}, "en"},  // fr_FR.UTF-8
        {{"uk-UA", "uk-Cyrl-UA", "uk"}, "en"},  // uk_UA.UTF-8
        {{"be-BY", "be-Cyrl-BY", "be"}, "en"},  // be_BY.UTF-8
        {{"C"}, "ru"},                          // C, C.UTF-8 and POSIX
        {{"POSIX"}, "ru"},
        {{}, "ru"},
        {{"de-DE", "de-Latn-DE", "de", "ru", "ru-Cyrl-RU", "ru-RU"}, "ru"},  // LANGUAGE=de_DE:ru
        {{"de-DE", "ru"}, "ru"},
        {{"uk", "ru"}, "ru"},
        {{"de", "de-DE", "en", "en-US"}, "en"},
        {{"ru", "en"}, "ru"},
        {{"en", "ru"}, "en"},
        {{"C", "de"}, "en"},
    };
    for (const auto& [uiLanguages, language] : cases) {
        EXPECT_EQ(languageForDesktop(uiLanguages, translated).toStdString(), language.toStdString())
            << uiLanguages.join(",").toStdString();
    }
}

// Guards against a desktop sent to a language the program does not carry: without its English
// translation the game speaks its own language to every desktop it does not speak.
TEST(SpokenLanguage, withoutEnglishAnotherDesktopGetsTheGamesOwnLanguage) {
    EXPECT_EQ(languageForDesktop({"de-DE", "de"}, {}).toStdString(), "ru");
    EXPECT_EQ(languageForDesktop({"de-DE", "de"}, {"fr"}).toStdString(), "ru");
    EXPECT_EQ(languageForDesktop({"de-DE", "fr"}, {"fr"}).toStdString(), "fr");
}

TEST(SpokenLanguage, carriesAnEnglishTranslation) {
    EXPECT_TRUE(builtInTranslations().contains("en"));
    EXPECT_EQ(spokenLanguages().first(), kGameLanguage);
}

// Guards against a translation that does not reach the texts, one that outlives its language,
// and an unknown language that leaves the game speaking half of something.
TEST(SpokenLanguage, speaksEnglishWhileItLivesAndRussianForALanguageItHasNoTranslationFor) {
    const QString add = QString::fromUtf8("Сложение");
    {
        const SpokenLanguage english("en");
        EXPECT_EQ(english.language(), "en");
        EXPECT_EQ(shownText("Сложение").toStdString(), "Add");
        EXPECT_EQ(shownText("12"), "12");
        EXPECT_EQ(QCoreApplication::translate("QtMessageBox", "Да").toStdString(), "Yes");
    }
    EXPECT_EQ(shownText("Сложение"), add);
    for (const QString& asked : {QString("ru"), QString("de"), QString("../en"), QString()}) {
        const SpokenLanguage language(asked);
        EXPECT_EQ(language.language(), kGameLanguage) << asked.toStdString();
        EXPECT_EQ(shownText("Сложение"), add) << asked.toStdString();
    }
}

// Guards against a count in the wrong form: Qt fills a text that counts (%n) with the form the
// number asks for only from a translation, Russian's own included; a language spoken by none
// falls back to Russian's forms, not to bare Russian words.
TEST(SpokenLanguage, aTextThatCountsTakesTheFormItsNumberAsksForInEveryLanguage) {
    const auto times = [](int n) {
        return QCoreApplication::translate("kutyapik::ReportWindow", "%n раз", nullptr, n)
            .toStdString();
    };
    const std::pair<int, const char*> russian[] = {{1, "1 раз"},    {3, "3 раза"},   {5, "5 раз"},
                                                   {11, "11 раз"},  {14, "14 раз"},  {21, "21 раз"},
                                                   {24, "24 раза"}, {111, "111 раз"}};
    for (const QString& asked : {QString("ru"), QString("de")}) {
        const SpokenLanguage language(asked);
        for (const auto& [n, text] : russian) {
            EXPECT_EQ(times(n), text) << asked.toStdString();
        }
    }
    const SpokenLanguage english("en");
    EXPECT_EQ(times(1), "1 time");
    EXPECT_EQ(times(21), "21 times");
    EXPECT_EQ(times(3), "3 times");
}

// One entry of a translation file.
struct Entry {
    QString source;
    std::vector<QString> translations;  // one, or one a plural form of a text that counts (%n)
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one
};

struct TranslationFile {
    QString language;
    QString sourceLanguage;
    std::vector<Entry> entries;
    QString error;
};

TranslationFile readTranslationFile(const QString& path) {
    TranslationFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.error = input.errorString();
        return file;
    }
    QXmlStreamReader xml(&input);
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"TS") {
            file.language = xml.attributes().value("language").toString();
            file.sourceLanguage = xml.attributes().value("sourcelanguage").toString();
        } else if (xml.name() == u"message") {
            file.entries.emplace_back();
            numerus = xml.attributes().value("numerus") == u"yes";
        } else if (xml.name() == u"source" && !file.entries.empty()) {
            file.entries.back().source =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation" && !file.entries.empty()) {
            file.entries.back().type = xml.attributes().value("type").toString();
            if (!numerus) {
                file.entries.back().translations.push_back(
                    xml.readElementText(QXmlStreamReader::IncludeChildElements));
            }
        } else if (xml.name() == u"numerusform" && !file.entries.empty()) {
            file.entries.back().translations.push_back(xml.readElementText());
        }
    }
    if (xml.hasError()) {
        file.error = xml.errorString();
    }
    return file;
}

void expectFinishedTranslations(const QDir& folder) {
    const QStringList names = folder.entryList({"kutyapik_*.ts"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << folder.path().toStdString();
    for (const QString& name : names) {
        const TranslationFile file = readTranslationFile(folder.filePath(name));
        ASSERT_TRUE(file.error.isEmpty()) << name.toStdString() << ": " << file.error.toStdString();
        EXPECT_EQ("kutyapik_" + languageOf(file.language) + ".ts", name)
            << "its language attribute";
        EXPECT_EQ(languageOf(file.sourceLanguage), kGameLanguage) << name.toStdString();
        EXPECT_FALSE(file.entries.empty()) << name.toStdString();
        for (const Entry& entry : file.entries) {
            const std::string where =
                name.toStdString() + ": \"" + entry.source.toStdString() + "\"";
            EXPECT_EQ(entry.type.toStdString(), "") << where;
            EXPECT_FALSE(entry.translations.empty()) << where;
            for (const QString& translation : entry.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
                EXPECT_EQ(translation.count('\n'), entry.source.count('\n')) << where;
            }
        }
    }
}

// Guards against a language that shows empty places or Russian words in the middle of its own:
// every text marked for translation has a finished translation in every language's file, every
// plural form of it included, and a text of several lines keeps its lines. The game's own
// language keeps the plural forms of its texts that count in plurals/. That the files list every
// marked text is the test translations.upToDate (translations.pluralsUpToDate).
TEST(TranslationFiles, everyMarkedTextHasAFinishedTranslationThatKeepsItsLines) {
    for (const QString& path : {QStringLiteral(KUTYAPIK_SOURCE_DIR "/translations"),
                                QStringLiteral(KUTYAPIK_SOURCE_DIR "/translations/plurals")}) {
        expectFinishedTranslations(QDir(path));
    }
}

}  // namespace
}  // namespace kutyapik
