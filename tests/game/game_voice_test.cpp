// What the game says aloud, heard by a recording double on the virtual clock: the guidance as a
// mode starts, each sum as its character comes into sight, praise after a save, the answer after
// a loss, the re-teaching of practice, and nothing at all with the voice off.

#include "game_voice.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "key_codes.h"
#include "phrasebook.h"
#include "player_controls.h"
#include "practice_session.h"
#include "recording_services.h"
#include "scripted_player.h"
#include "switchable_sound.h"

namespace kutyapik {
namespace {

// Hears the voice: every utterance as text, an empty one (silence) as "".
class RecordingVoice final : public SoundService {
public:
    void executeMediaCommand(std::string_view) override {}
    void playWave(std::string_view) override {}
    void say(const Utterance& utterance) override {
        said.push_back(spokenText(utterance));
        utterances.push_back(utterance);
    }
    std::vector<std::string> said;
    std::vector<Utterance> utterances;
};

struct Language {
    VoiceLanguage language;
    const char* name;
    std::string additionGuidance;
    std::string subtractionGuidance;
    std::string sevenPlusTwo;
    std::string sevenPlusTwoWithAnswer;
    std::string sevenPlusThree;
    std::set<std::string> praise;
};

const std::vector<Language>& languages() {
    static const std::vector<Language> all{
        {VoiceLanguage::Russian,
         "Russian",
         "Сложи числа и стрелочками доведи его до привидения с ответом!",
         "Вычти число и стрелочками доведи его до привидения с ответом!",
         "семь плюс два",
         "семь плюс два будет девять",
         "семь плюс три",
         {"Молодец!", "Отлично!", "Здорово!", "Правильно!", "Умница!", "Ура, спасён!"}},
        {VoiceLanguage::English,
         "English",
         "Add the numbers, and steer him with the arrows to the ghost with the answer!",
         "Take the number away, and steer him with the arrows to the ghost with the answer!",
         "seven plus two",
         "seven plus two is nine",
         "seven plus three",
         {"Well done!", "Great!", "That's right!", "Super!", "Clever you!", "Hurray, saved!"}},
    };
    return all;
}

class GameVoiceTest : public ::testing::Test, protected testing::GameFixture {
protected:
    void start(VoiceLanguage language) {
        window.Form_Load();
        window.voice().speakThrough(voice, language, 11);
        // Every draw gives 7 in the addition mode: Int(10 × 0.75), Int(9 × 0.75 + 1).
        random.queued.assign(200, 0.75f);
    }
    bool inSight() const { return window.sumInSight().has_value(); }
    void addTwo() {
        while (window.Label3.caption != "2") {
            window.Label3_Click();
        }
    }
    bool runUntil(const std::function<bool()>& done, std::int64_t limitMs = 120'000) {
        for (std::int64_t waited = 0; waited < limitMs && !done(); waited += 10) {
            clock.advance(10);
        }
        return done();
    }
    // Holds an arrow towards `ghost` until the character is over it, then lets it fall.
    void steerOnto(int ghost) {
        const Sprite& target = window.Image4(ghost);
        while (inSight()) {
            const Sprite& character = window.currentCharacter();
            if (character.left >= target.left && character.left <= target.left + 700) {
                return;
            }
            window.Form_KeyDown(character.left < target.left ? keys::kRight : keys::kLeft, 0);
            clock.advance(40);
        }
    }
    int endedCount() const { return window.savedCount + window.lostCount; }
    void playToTheEnd() {
        const int ended = endedCount();
        ASSERT_TRUE(runUntil([&] { return endedCount() > ended; }));
    }

    RecordingVoice voice;
};

class SpokenGame : public GameVoiceTest, public ::testing::WithParamInterface<Language> {};

// Guards against a voice that says nothing a child can act on, the wrong operand, the sum of a
// character not yet in sight, or praise and answers mixed up.
TEST_P(SpokenGame, saysWhatToDoEachSumPraiseAfterASaveAndTheAnswerAfterALoss) {
    const Language& words = GetParam();
    start(words.language);
    addTwo();
    window.Command1_Click();
    EXPECT_EQ(voice.said, std::vector<std::string>{words.additionGuidance});
    ASSERT_TRUE(runUntil([this] { return inSight(); }));
    EXPECT_EQ(voice.said.back(), words.sevenPlusTwo) << "said as the character came into sight";

    testing::ScriptedPlayer steering(*this,
                                     testing::ScriptedPlayer::Style::SteersOntoTheRightGhost);
    while (window.savedCount == 0 && clock.now() < 300'000) {
        steering.play(20);
    }
    ASSERT_EQ(voice.said.size(), 3u);
    EXPECT_TRUE(words.praise.contains(voice.said[2])) << voice.said[2];

    ASSERT_TRUE(runUntil([this] { return inSight(); }));
    EXPECT_EQ(voice.said.back(), words.sevenPlusTwo);
    playToTheEnd();  // never steered: it falls into the sea
    EXPECT_EQ(window.lostCount, 1);
    EXPECT_EQ(voice.said.back(), words.sevenPlusTwoWithAnswer);
    EXPECT_EQ(voice.said.size(), 5u) << "nothing else was said";

    window.Command2_Click();
    EXPECT_EQ(voice.said.back(), words.subtractionGuidance);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SpokenGame, ::testing::ValuesIn(languages()),
                         [](const auto& language) { return std::string(language.param.name); });

// The controls as the program wires them: the voice speaks through the sound's switch.
class SpokenControls : public GameVoiceTest {
protected:
    SwitchableSound sound{[this] { return std::make_unique<Forwarding>(voice); }, true};
    PlayerControls controls{window, clock, sound};

    void SetUp() override {
        window.Form_Load();
        window.voice().speakThrough(sound, VoiceLanguage::Russian, 3);
        random.queued.assign(200, 0.75f);
    }

private:
    class Forwarding final : public SoundService {
    public:
        explicit Forwarding(SoundService& to) : to_(to) {}
        void executeMediaCommand(std::string_view) override {}
        void playWave(std::string_view) override {}
        void say(const Utterance& utterance) override { to_.say(utterance); }

    private:
        SoundService& to_;
    };
};

// Guards against guidance repeated at every mode button (a child hears it once a mode), never
// given again when asked, or not given to the next child.
TEST_F(SpokenControls, givesEachModesGuidanceOnceUnlessAskedOrAnotherChildPlays) {
    controls.command1Click();
    controls.command1Click();
    controls.command2Click();
    controls.command1Click();
    ASSERT_EQ(voice.said.size(), 2u);
    controls.keyDown(keys::kSpace, 0);  // asked again, with no character in sight
    EXPECT_EQ(voice.said.size(), 3u);
    EXPECT_EQ(voice.said[2], voice.said[0]) << "the guidance of the mode playing";
    window.voice().listenerChanged();
    controls.command2Click();
    EXPECT_EQ(voice.said.size(), 4u);
    EXPECT_EQ(voice.said[3], voice.said[1]);
}

// Guards against guidance counted as heard while the voice was off: the child never hears it.
TEST_F(SpokenControls, guidanceNotSaidWithTheVoiceOffIsSaidOnceItIsOn) {
    controls.chooseVoice(false);
    controls.command1Click();
    ASSERT_EQ(voice.said, std::vector<std::string>{""}) << "only the silence of V";
    controls.chooseVoice(true);
    controls.command1Click();
    ASSERT_EQ(voice.said.size(), 2u);
    EXPECT_EQ(voice.said[1], "Сложи числа и стрелочками доведи его до привидения с ответом!");
}

// Guards against a repeat that says a stale operand, a click anywhere repeating, and Space
// losing what it did before (restarting the fall countdown).
TEST_F(SpokenControls, spaceAndAClickOnTheFallingCharacterSayItsSumAsItStandsNow) {
    addTwo();
    controls.command1Click();
    ASSERT_TRUE(runUntil([this] { return inSight(); }));
    const std::size_t before = voice.said.size();
    controls.clickOn(window.Label3);  // adds 3 now
    controls.keyDown(keys::kSpace, 0);
    ASSERT_EQ(voice.said.size(), before + 1);
    EXPECT_EQ(voice.said.back(), "семь плюс три");
    controls.pressOnField(&window.Image4(0));
    EXPECT_EQ(voice.said.size(), before + 1) << "a ghost is not the character";
    controls.pressOnField(&window.currentCharacter());
    EXPECT_EQ(voice.said.size(), before + 2);
    EXPECT_EQ(voice.said.back(), "семь плюс три");
}

// Guards against a voice that V does not silence, that goes on mid-sentence, or that M leaves
// speaking; and against V's choice not being told to be kept.
TEST_F(SpokenControls, withTheVoiceOffOrTheSoundOffNothingIsSaid) {
    std::vector<bool> chosen;
    controls.voiceChosen = [&chosen](bool on) { chosen.push_back(on); };
    controls.command1Click();
    ASSERT_EQ(voice.said.size(), 1u);
    controls.keyDown(keys::kV, 0);
    EXPECT_FALSE(controls.voiceOn());
    ASSERT_EQ(voice.said.size(), 2u);
    EXPECT_TRUE(voice.utterances[1].words.empty()) << "what was being said is cut off";
    testing::ScriptedPlayer steering(*this,
                                     testing::ScriptedPlayer::Style::SteersOntoTheRightGhost);
    steering.play(120'000);
    ASSERT_GT(window.savedCount, 0);
    EXPECT_EQ(voice.said.size(), 2u) << "said with the voice off";

    controls.keyDown(keys::kV, 0);
    controls.keyDown(keys::kM, 0);  // the sound off, the voice with it
    steering.play(120'000);
    EXPECT_EQ(voice.said.size(), 2u) << "said with the sound off";
    EXPECT_EQ(chosen, (std::vector<bool>{false, true}));
}

// Guards against practice saying a mode's answer for a child who never steered, and a
// subtraction re-taught without the addition that undoes it.
TEST_F(SpokenControls, practiceReteachesAWrongAnswerOnlyAndSaysTheSubtractionsAddition) {
    PracticeSession session(FactBook{}, 20'000, clock.now(), 5);
    window.startPractice(std::move(session));
    ASSERT_EQ(voice.said.size(), 1u) << "the guidance of practice";
    for (int fact = 0; fact < 6; ++fact) {
        ASSERT_TRUE(runUntil([this] { return inSight(); }));
        const Fact sum = *window.sumInSight();
        EXPECT_EQ(voice.utterances.back(), GameVoice::question(sum, VoiceLanguage::Russian));
        const std::size_t before = voice.said.size();
        if (fact % 2 == 0) {
            steerOnto(sum.answer() % 10 == 9 ? sum.answer() - 1 : sum.answer() + 1);
            playToTheEnd();
            ASSERT_EQ(voice.said.size(), before + 1);
            EXPECT_EQ(voice.utterances.back(), GameVoice::reteaching(sum, VoiceLanguage::Russian));
        } else {
            playToTheEnd();  // never steered: no answer, nothing taught
            EXPECT_EQ(voice.said.size(), before);
        }
    }
}

// Guards against sentences that read a sum wrongly in either language, and against saying an
// answer the game's range guard made up (a subtrahend raised above the character).
TEST(GameVoiceSentences, readSumsAnswersAndReteachingInBothLanguages) {
    struct Case {
        Fact sum;
        VoiceLanguage language;
        std::string question;
        std::string withAnswer;  // "" for none
        std::string reteaching;
    };
    const Fact thirteenMinusSix{PlayMode::Subtraction, 13, 6};
    const Fact fiveMinusSeven{PlayMode::Subtraction, 5, 7};
    const std::vector<Case> cases{
        {thirteenMinusSix, VoiceLanguage::Russian, "тринадцать минус шесть",
         "тринадцать минус шесть будет семь",
         "тринадцать минус шесть будет семь. семь плюс шесть будет тринадцать"},
        {thirteenMinusSix, VoiceLanguage::English, "thirteen minus six",
         "thirteen minus six is seven", "thirteen minus six is seven. seven plus six is thirteen"},
        {{PlayMode::Addition, 0, 9},
         VoiceLanguage::Russian,
         "ноль плюс девять",
         "ноль плюс девять будет девять",
         "ноль плюс девять будет девять"},
        {{PlayMode::Subtraction, 20, 20},
         VoiceLanguage::English,
         "twenty minus twenty",
         "twenty minus twenty is zero",
         "twenty minus twenty is zero. zero plus twenty is twenty"},
        {fiveMinusSeven, VoiceLanguage::Russian, "пять минус семь", "", ""},
    };
    for (const Case& c : cases) {
        const auto text = [](const std::optional<Utterance>& u) {
            return u ? spokenText(*u) : std::string();
        };
        EXPECT_EQ(text(GameVoice::question(c.sum, c.language)), c.question);
        EXPECT_EQ(text(GameVoice::withAnswer(c.sum, c.language)), c.withAnswer) << c.question;
        EXPECT_EQ(text(GameVoice::reteaching(c.sum, c.language)), c.reteaching) << c.question;
    }
}

// Guards against praise that repeats itself (the same word twice running) or keeps to a few.
TEST(GameVoicePraise, isNeverTheSameTwiceRunningAndUsesEveryPhrase) {
    RecordingVoice voice;
    GameVoice spoken;
    spoken.speakThrough(voice, VoiceLanguage::English, 42);
    for (int save = 0; save < 300; ++save) {
        spoken.saved();
    }
    std::set<std::string> heard;
    for (std::size_t n = 0; n < voice.said.size(); ++n) {
        heard.insert(voice.said[n]);
        if (n > 0) {
            EXPECT_NE(voice.said[n], voice.said[n - 1]) << "save " << n;
        }
    }
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(kPraiseCount));
}

}  // namespace
}  // namespace kutyapik
