#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QTranslator>
#include <set>

#include "about_scene.h"
#include "about_view.h"
#include "caption_ink.h"
#include "game_texts.h"
#include "game_view.h"
#include "lifebuoy_icon.h"
#include "recording_services.h"
#include "scene_painter.h"
#include "shown_text.h"
#include "spoken_language.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

bool hasCyrillic(const std::string& text) {
    const QString letters = QString::fromStdString(text);
    return std::any_of(letters.begin(), letters.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

void addTextsOf(const DrawingOrder& order, std::set<std::string>& texts) {
    for (const SceneObject* object : order.backToFront()) {
        texts.insert(object->toolTipText);
        if (object->kind == SceneObject::Kind::Label) {
            texts.insert(static_cast<const Label*>(object)->caption);
        }
    }
}

void addMessagesOf(const GameFixture& game, std::set<std::string>& texts) {
    for (const testing::ShownMessage& message : game.messageBox.shown) {
        texts.insert(message.prompt);
        texts.insert(message.title);
    }
}

// Every text the game's Qt-free layers give the player: the captions and tooltips of both windows
// after the load step, the exit question and the second copy's warning.
std::set<std::string> textsTheGameShows() {
    std::set<std::string> texts;
    GameFixture game;
    game.window.Form_Load();
    addTextsOf(game.window.windowOrder, texts);
    addTextsOf(game.window.Picture1.order, texts);
    for (const Button* button : {&game.window.Command1, &game.window.Command2}) {
        texts.insert(button->caption);
        texts.insert(button->toolTipText);
    }
    game.messageBox.answer = kAnswerNo;
    game.window.Image20_MouseDown();
    game.window.Image20_MouseUp();
    addMessagesOf(game, texts);

    GameFixture secondCopy;
    secondCopy.singleCopy.otherCopy = true;
    secondCopy.window.Form_Load();
    addMessagesOf(secondCopy, texts);

    const AboutScene about;
    texts.insert(about.caption);
    texts.insert(about.Command1.caption);
    addTextsOf(about.order, texts);
    texts.erase("");
    return texts;
}

// Guards against a Russian text that an English player meets untranslated because it was added
// or reworded in the scene without being marked, and against a marked text that no longer shows
// anywhere (its translation would be lost work). The game window's title, the game's name, stays
// Russian in every language, like a logo.
TEST(GameTexts, everyRussianTextTheGameShowsIsMarkedAndEveryMarkedTextIsShown) {
    const std::set<std::string> shown = textsTheGameShows();
    const std::set<std::string> marked(markedGameTexts().begin(), markedGameTexts().end());
    EXPECT_EQ(marked.size(), markedGameTexts().size()) << "a text is marked twice";
    TimerQueue clock;
    const std::string title = GameScene(clock).caption;
    for (const std::string& text : shown) {
        if (hasCyrillic(text) && text != title) {
            EXPECT_TRUE(marked.contains(text)) << "not marked: \"" << text << "\"";
        }
    }
    for (const std::string& text : marked) {
        EXPECT_TRUE(shown.contains(text)) << "marked but never shown: \"" << text << "\"";
    }
}

// Guards against a built-in translation that left a text out (an unfinished entry is not built
// in), so that the game would speak a mix of two languages.
TEST(GameTexts, everyBuiltInTranslationTranslatesEveryMarkedText) {
    ASSERT_FALSE(builtInTranslations().isEmpty());
    for (const QString& language : builtInTranslations()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(":/translations/kutyapik_" + language + ".qm"));
        for (const char* text : markedGameTexts()) {
            EXPECT_FALSE(translator.translate(kShownTextContext, text).isEmpty())
                << language.toStdString() << ": \"" << text << "\"";
        }
    }
}

// The about window on the screen, as the program makes it.
struct OpenAboutWindow {
    OpenAboutWindow() { reference.show(); }

    testing::RecordingTitleBar titleBar;
    PictureCatalog pictures;
    QIcon icon = lifebuoyIcon(pictures, 1.0);
    AboutView* view = nullptr;
    AboutWindowReference reference{titleBar, [this](AboutWindow& about) {
                                       auto made =
                                           std::make_unique<AboutView>(about, pictures, icon);
                                       view = made.get();
                                       return made;
                                   }};
};

// The same window in each language the game speaks.
class InEveryLanguage : public ::testing::TestWithParam<QString> {
protected:
    SpokenLanguage language{GetParam()};
};

std::string nameOf(const ::testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
}

INSTANTIATE_TEST_SUITE_P(TranslatedView, InEveryLanguage, ::testing::ValuesIn(spokenLanguages()),
                         nameOf);

using testing::captionInk;
using testing::captionLayoutFaults;
using testing::describe;
using testing::inksTouch;
using testing::labelsOf;

// How closely a container's captions are held: every caption's ink inside its own box, or, where
// italic captions lean a pixel left of the boxes they were designed in (the verse and the about
// window's title, in every language), inside the container.
enum class InkHeldTo { Box, Container };

// One line for each caption whose ink leaves `area` and for each two captions whose inks touch.
std::vector<std::string> inkFaultsWithin(const DrawingOrder& order, const QRect& area) {
    std::vector<testing::Ink> inks;
    for (const Label* label : labelsOf(order)) {
        if (label->visible) {
            inks.push_back(captionInk(*label));
        }
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < inks.size(); ++i) {
        if (!inks[i].bounds.isEmpty() && !area.contains(inks[i].bounds)) {
            faults.push_back(inks[i].what + " inks " + describe(inks[i].bounds) + " outside " +
                             describe(area));
        }
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            if (inksTouch(inks[i], inks[j])) {
                faults.push_back(inks[i].what + " and " + inks[j].what + " run into each other");
            }
        }
    }
    return faults;
}

// One line for each visible label that leaves `area` (its container's client area, pixels), for
// each fixed-size label whose words do not fit its box, for each label whose ink leaves where it
// is held and for each two labels whose inks run into each other.
std::vector<std::string> labelFaults(const DrawingOrder& order, const QRect& area, InkHeldTo held) {
    std::vector<std::string> faults = held == InkHeldTo::Box ? captionLayoutFaults(labelsOf(order))
                                                             : inkFaultsWithin(order, area);
    for (const SceneObject* object : order.backToFront()) {
        if (object->kind != SceneObject::Kind::Label || !object->visible) {
            continue;
        }
        const auto& label = static_cast<const Label&>(*object);
        const QString words = shownText(label.caption).replace("\r\n", "\n");
        const QRect box = pixelRect(label);
        if (!area.contains(box)) {
            faults.push_back(label.name + " \"" + words.toStdString() + "\" at " + describe(box) +
                             " leaves " + describe(area));
        }
        const QRect needed =
            QFontMetrics(qtFont(label.font))
                .boundingRect(
                    QRect(0, 0, box.width(), 100000),
                    Qt::AlignLeft | Qt::AlignTop | (label.wordWrap ? Qt::TextWordWrap : 0), words);
        if (!label.autoSize && (needed.width() > box.width() || needed.height() > box.height())) {
            faults.push_back(label.name + " \"" + words.toStdString() + "\" needs " +
                             describe(needed) + " in its fixed box " + describe(box));
        }
    }
    return faults;
}

// One line for each button whose words do not fit inside its raised border (2 pixels).
std::vector<std::string> buttonsCut(const QWidget& window) {
    std::vector<std::string> faults;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QSize needed = QFontMetrics(button->font()).size(Qt::TextSingleLine, button->text());
        if (needed.width() > button->width() - 4 || needed.height() > button->height() - 4) {
            faults.push_back(
                "\"" + button->text().toStdString() + "\" needs " + std::to_string(needed.width()) +
                "x" + std::to_string(needed.height()) + " in a button of " +
                std::to_string(button->width()) + "x" + std::to_string(button->height()));
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += "\n  " + line;
    }
    return all;
}

// Guards against words that grow in translation past the window's edge, out of a fixed label
// or a button, or into each other: the counters' captions, the verse, the footer, the mode
// buttons.
TEST_P(InEveryLanguage, theGameWindowsWordsStayInsideTheWindowAndTheirBoxes) {
    GameFixture game;
    PictureCatalog pictures;
    game.window.Form_Load();
    GameView view(game.window, pictures);
    view.sync();
    const QRect client(0, 0, toPixels(game.window.clientWidth), toPixels(game.window.clientHeight));
    const int border = game.window.Picture1.borderPx;
    const QRect field(0, 0, toPixels(game.window.Picture1.width) - 2 * border,
                      toPixels(game.window.Picture1.height) - 2 * border);
    EXPECT_EQ(joined(labelFaults(game.window.windowOrder, client, InkHeldTo::Box)), "");
    EXPECT_EQ(joined(labelFaults(game.window.Picture1.order, field, InkHeldTo::Container)), "");
    EXPECT_EQ(joined(buttonsCut(view)), "");
}

TEST_P(InEveryLanguage, theAboutWindowsWordsStayInsideTheWindowAndTheirBoxes) {
    const OpenAboutWindow open;
    ASSERT_NE(open.view, nullptr);
    const AboutWindow& about = *open.reference.window();
    const QRect client(0, 0, toPixels(about.clientWidth), toPixels(about.clientHeight));
    EXPECT_EQ(joined(labelFaults(about.order, client, InkHeldTo::Container)), "");
    EXPECT_EQ(joined(buttonsCut(*open.view)), "");
}

// One line for each letter of `text` that `font` (as qtFont gives it) cannot write itself; a font
// that may borrow letters from others is one line of its own, as what it borrows is not known here.
std::vector<std::string> lettersMissing(const Font& font, const QString& text,
                                        const std::string& where) {
    const QFont shown = qtFont(font);
    if (!(shown.styleStrategy() & QFont::NoFontMerging)) {
        return {where + ": " + font.family + " borrows from other fonts"};
    }
    const QFontMetrics metrics(shown);
    std::vector<std::string> faults;
    for (const char32_t letter : text.toUcs4()) {
        if (!QChar::isSpace(letter) && !metrics.inFontUcs4(letter)) {
            faults.push_back(where + ": U+" + QString::number(letter, 16).toStdString() +
                             " is not in " + shown.families().join("/").toStdString());
        }
    }
    return faults;
}

void addLettersMissing(const DrawingOrder& order, std::vector<std::string>& faults) {
    for (const Label* label : labelsOf(order)) {
        // The counters and the example line show any number.
        for (const QString& text : {shownText(label->caption), QStringLiteral("0123456789")}) {
            const std::vector<std::string> missing = lettersMissing(label->font, text, label->name);
            faults.insert(faults.end(), missing.begin(), missing.end());
        }
    }
}

// Guards the fonts that are used alone, borrowing no letter from other fonts: every letter that
// a label or a mode button of either window shows (shown or hidden, and any digit) is in the font
// it is shown in, so none turns into an empty box.
TEST_P(InEveryLanguage, everyLetterOfTheWindowsIsInTheFontItIsShownIn) {
    GameFixture game;
    game.window.Form_Load();
    const AboutScene about;
    std::vector<std::string> faults;
    for (const DrawingOrder* order : std::initializer_list<const DrawingOrder*>{
             &game.window.windowOrder, &game.window.Picture1.order, &about.order}) {
        addLettersMissing(*order, faults);
    }
    for (const Button* button : {&game.window.Command1, &game.window.Command2}) {
        const std::vector<std::string> missing =
            lettersMissing(button->font, shownText(button->caption), button->name);
        faults.insert(faults.end(), missing.begin(), missing.end());
    }
    EXPECT_EQ(joined(faults), "");
}

// Guards against a translation that reaches the painted labels but not the controls, or one that
// renames the game in its own title bar.
TEST(TranslatedView, inEnglishTheButtonsAndTheAboutWindowSpeakEnglish) {
    const SpokenLanguage english("en");
    GameFixture game;
    PictureCatalog pictures;
    game.window.Form_Load();
    GameView view(game.window, pictures);
    QStringList buttons;
    for (const QPushButton* button : view.findChildren<QPushButton*>()) {
        buttons.append(button->text());
    }
    buttons.sort();
    EXPECT_EQ(buttons.join(", ").toStdString(), "Add, Take away");

    const OpenAboutWindow about;
    ASSERT_NE(about.view, nullptr);
    EXPECT_EQ(about.view->windowTitle().toStdString(), "\"Kutyapik\"");
    EXPECT_EQ(about.view->okButton().text().toStdString(), "OK");
}

}  // namespace
}  // namespace kutyapik
