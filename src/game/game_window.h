#pragma once

// The game window: its scene, its window-level variables and its event handlers. Handlers carry
// the names the window was built with (Form_Load, Timer2_Timer, Label3_Click) and touch nothing
// but the scene objects, the variables and the services, so a test runs the whole window on a
// virtual clock without a display.

#include <optional>
#include <string>

#include "flight_recorder.h"
#include "game_mode.h"
#include "game_scene.h"
#include "game_voice.h"
#include "integer.h"
#include "practice_session.h"
#include "services.h"
#include "timer_queue.h"

namespace kutyapik {

// Everything outside the window that the game's handlers call on.
struct GameServices {
    MessageBoxService& messageBox;
    SoundService& sound;
    SingleCopyGuard& singleCopy;
    PictureFileLoader& pictureFiles;
    BrowserOpener& browser;
    TitleBarService& titleBar;
    ProgramControl& program;
    RandomSource& random;
    GameWindowHost& windowHost;
    AboutWindowService& aboutWindow;
    const ProgramIdentity& identity;
};

class GameWindow : public GameScene {
public:
    GameWindow(TimerQueue& clock, GameServices services);

    // From now on every character that falls ends as one row in `record`. Without a call the
    // game keeps no record.
    void recordPlayTo(RecordOfPlay& record) { flights_.recordTo(record); }

    // What the game says aloud; silent until given a sound to speak through.
    GameVoice& voice() { return voice_; }
    // The sum of the character falling in sight, with the operand as it stands now; nothing
    // while none falls in sight (before a drop, once in the sea, after a save).
    std::optional<Fact> sumInSight() const;

    // Start-up and the mode buttons.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    // The operand choice: each click raises the operand by one, wrapping to 0 after its top.
    void Label3_Click();
    void Label13_Click();

    // Steering with the arrow keys. `keyCode` is the Windows virtual-key code (37 left, 38 up,
    // 39 right, 40 down; any other key only restarts the fall countdown); `shift` is ignored.
    void Form_KeyDown(int keyCode, int shift);

    // The timers' tick handlers, addition mode first and its subtraction twin second.
    void Timer1_Timer();  // plane: flight, new pass, release, mid-flight drop
    void Timer7_Timer();
    void Timer2_Timer();  // fall and catch
    void Timer8_Timer();
    void Timer3_Timer();  // the rescue voyage
    void Timer9_Timer();
    void Timer6_Timer();  // a loss
    void Timer12_Timer();
    void Timer13_Timer();  // the plane's picture, from "samoletLL.gif"

    // The exit and about buttons. Which mouse button, the shift state and the pointer's place are
    // not looked at: every button acts alike. MouseUp comes to the sprite that had the press,
    // wherever the pointer is by then.
    void Image20_MouseDown();
    void Image20_MouseUp();  // asks whether to leave; Yes destroys the window
    void Image18_MouseDown();
    void Image18_MouseUp();  // shows the about window
    // The banner: writes "TEMP.URL" beside the program and opens the maker's page.
    void Image25_Click();

    // Every close of the window comes here first: the close is always granted (`cancel` is set to
    // 0) and the program ends at once, about window and all. `unloadMode` is not looked at.
    void Form_QueryUnload(Integer& cancel, UnloadMode unloadMode);
    void Form_Unload(Integer& cancel);

    // Window-level variables, in twips where they are positions. All start at zero.
    Integer planeSpeed = 0;   // plane's advance per plane tick; also the boat's per voyage tick
    Integer pieceTop = 0;     // the falling character's top as the fall step keeps it
    Integer planeStep = 0;    // growth of planeSpeed per plane tick
    Integer fallStep = 0;     // the character's fall per fall tick
    Integer drawnNumber = 0;  // result of the last random draw
    Integer pieceIndex = 0;   // number of the current character = its index in Image5
    Integer ghostIndex = 0;   // index in Image4 of the ghost with the right answer
    Integer addend = 0;       // 0..9, shown by Label3
    Integer savedCount = 0;   // shown by Label7
    Integer lostCount = 0;    // shown by Label9
    std::string soundPath;    // the addition save sound's file
    Integer randMax = 0;      // bounds of the next random draw
    Integer randMin = 0;
    Integer msgAnswer = 0;   // answer of the last message box
    Integer subtrahend = 0;  // 0..20, shown by Label13

    // Practice, beside the two modes: the game chooses every character and its operand from the
    // child's record (`session`), additions and subtractions mixed, and runs each on the timers
    // of its mode. It never rushes: a character sinks very slowly until first steered, no faster
    // once the plane has gone, and a new pass of the plane never takes its place. A loss shows
    // the right answer for a while before the next drop. When the session is over the plane
    // stops; a mode button leaves practice at any time.
    void startPractice(PracticeSession session);
    // A practice session runs, or has ended and waits for a mode button.
    bool practising() const { return practice_.has_value(); }
    // The sum of the character just lost in practice, shown with its answer, and the ghost that
    // would have caught it; nothing once its time is up.
    struct Reteaching {
        Fact fact;
        int ghost() const { return fact.answer(); }
        friend bool operator==(const Reteaching&, const Reteaching&) = default;
    };
    std::optional<Reteaching> reteaching() const;
    // How the session went, once it is over and the plane has stopped (until a mode button): never
    // while a sum lost is still shown.
    struct PracticeSummary {
        int saved = 0;
        int answered = 0;
        friend bool operator==(const PracticeSummary&, const PracticeSummary&) = default;
    };
    std::optional<PracticeSummary> practiceSummary() const;
    // How long a lost sum stays shown, and the sink per fall tick in practice before and after
    // the child first steers (twips; the design's is 5).
    static constexpr std::int64_t kReteachMs = 2200;
    static constexpr Integer kPracticeWaitingFall = 1;
    static constexpr Integer kPracticeFall = 3;
    // Practice spends the child's minutes on sums, not on waiting: the boat sails at least this
    // fast (twips per voyage tick), and the plane comes round again at this speed.
    static constexpr Integer kPracticeBoatSpeed = 150;
    static constexpr Integer kPracticeReturnSpeed = 60;

    // The current character's sprite, Image5(pieceIndex).
    Sprite& currentCharacter() { return Image5(pieceIndex); }

    // Where a character waits, hidden, for the plane to drop it (twips inside Picture1). The plane
    // recognises a waiting character by exactly this place.
    static constexpr float kParkingLeft = 720;
    static constexpr float kParkingTop = 0;
    // The sink per fall tick every drop sets, and the gap between a put-back plane's right edge
    // and the field's left edge (twips).
    static constexpr Integer kDropFallStep = 5;
    static constexpr float kPutBackGap = 20;

protected:
    // Draws a number in lower..upper into drawnNumber, storing the bounds in randMin and randMax.
    void randomDraw(Integer lower, Integer upper);
    // The draw of subtraction mode: upper bound 20, lower bound the subtrahend as Label13 shows it.
    void randomDrawFromSubtrahend();
    // Passes drawnNumber through Label2's caption into pieceIndex.
    void handOver();
    // Label2's caption read as the current character's number; nothing unless Image5 has it.
    std::optional<Integer> characterNumberShown() const;
    // Hidden at Left 720, Top 0: a character waiting for the plane to drop it.
    void park(Sprite& character);

    GameServices services_;

private:
    void drawWithStoredBounds();

    // The shared bodies of the twin handlers.
    void flyPlane(const GameMode& mode);
    void startNewPass(const GameMode& mode);
    void releaseWaitingCharacter(const GameMode& mode);
    void dropFromUnderThePlane(const GameMode& mode);
    void fallAndCatch(const GameMode& mode);
    void showGhostRowOf(int ghost);
    void saveCharacter(const GameMode& mode, Sprite& character);
    void sailBoat(const GameMode& mode);
    void loseCharacter(const GameMode& mode);
    void steer(const GameMode& mode, int keyCode);
    void raiseOperand(Integer& operand, Label& operandLabel, Integer highest);

    // The ghost with the right answer for character `number`, the range guard applied; nothing
    // when the operand's caption is not a number.
    std::optional<Integer> rightGhost(const GameMode& mode, Integer number) const;
    // The shown ghost nearest below the character's middle, if the two overlap sideways.
    std::optional<int> ghostUnder(const Sprite& character) const;
    // The current character and its judgement, for the record of play.
    CharacterFacts factsOf(const GameMode& mode) const;
    // What a mode button did to the followed fall, after its steps: `started` is its mode.
    void followModeStart(const GameMode& started);

    // Practice (practice_play.cpp).
    const GameMode& modeOf(PlayMode kind) const;
    // The mode's timers run and the other's stop, the plane going on with its pass.
    void runPracticeOn(const GameMode& mode);
    // Parks the session's next fact for the plane, on its mode's timers (`afresh`: stopping
    // whatever ran before); ends the session when it is over.
    void bringNextFact(bool afresh = false);
    // The fact after one lost comes once its sum has been shown long enough.
    void bringNextFactAfterReteaching();
    void endPracticeSession();
    void leavePractice();
    // Where practice differs from the modes inside their handlers.
    Integer fallThisTick() const;
    bool holdsTheNextDrop() const;
    void practiceFactEnded(Outcome outcome);
    void practicePass();

    // The current character's sum in `mode`, with the operand as its label shows it now.
    Fact sumOf(const GameMode& mode) const;
    // A character of `mode` has just come into sight.
    void announceDrop(const GameMode& mode);

    // The rules that tell the modes apart.
    void playAdditionSaveSound();
    void playSubtractionSaveSound();
    void drawZeroToNine();
    void drawOneToNineUnderThePlane();

    TimerQueue& clock_;
    FlightRecorder flights_;
    GameVoice voice_;
    std::optional<PracticeSession> practice_;
    bool practiceEnded_ = false;  // the session is over and the plane stopped
    bool nextFactAfterReteaching_ = false;
    std::optional<Reteaching> reteaching_;
    std::int64_t reteachingUntilMs_ = 0;
    const GameMode additionMode_;
    const GameMode subtractionMode_;
};

}  // namespace kutyapik
