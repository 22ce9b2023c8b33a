#include "game_window.h"

#include <cmath>

namespace kutyapik {

namespace {

// The verse on the field before a game starts; lines end "\r\n" as the label shows them.
constexpr const char* kWelcomeVerse =
    "Крокодилы тут, привидения!\r\n"
    "Им Кутяпики на съедение\r\n"
    "Сыплются\r\n"
    "На поверхность шарика!\r\n"
    "Не робей\r\n"
    "И veved Ivadized!";

}  // namespace

GameWindow::GameWindow(TimerQueue& clock, GameServices services)
    : GameScene(clock),
      services_(services),
      clock_(clock),
      additionMode_{.kind = PlayMode::Addition,
                    .planeTimer = Timer1,
                    .fallTimer = Timer2,
                    .boatTimer = Timer3,
                    .lossTimer = Timer6,
                    .operandLabel = Label3,
                    .operandSign = +1,
                    .highestAnswer = 18,
                    .playSaveSound = &GameWindow::playAdditionSaveSound,
                    .drawAtNewPass = &GameWindow::drawZeroToNine,
                    .drawForMidFlightDrop = &GameWindow::drawOneToNineUnderThePlane},
      subtractionMode_{.kind = PlayMode::Subtraction,
                       .planeTimer = Timer7,
                       .fallTimer = Timer8,
                       .boatTimer = Timer9,
                       .lossTimer = Timer12,
                       .operandLabel = Label13,
                       .operandSign = -1,
                       .highestAnswer = 20,
                       .playSaveSound = &GameWindow::playSubtractionSaveSound,
                       .drawAtNewPass = &GameWindow::randomDrawFromSubtrahend,
                       .drawForMidFlightDrop = &GameWindow::randomDrawFromSubtrahend} {
    Timer1.onTick = [this] { Timer1_Timer(); };
    Timer2.onTick = [this] { Timer2_Timer(); };
    Timer3.onTick = [this] { Timer3_Timer(); };
    Timer6.onTick = [this] { Timer6_Timer(); };
    Timer7.onTick = [this] { Timer7_Timer(); };
    Timer8.onTick = [this] { Timer8_Timer(); };
    Timer9.onTick = [this] { Timer9_Timer(); };
    Timer12.onTick = [this] { Timer12_Timer(); };
    Timer13.onTick = [this] { Timer13_Timer(); };
    // Timer4, Timer5, Timer10 and Timer11 have no tick work: nothing ever starts them.
}

void GameWindow::drawWithStoredBounds() {
    const float r = services_.random.next();
    const auto span = checkedSum(randMax, -randMin);
    const auto count = span ? checkedSum(*span, 1) : std::nullopt;
    if (!count) {
        return;  // the draw overflows: drawnNumber keeps its value
    }
    const double scaled = static_cast<double>(static_cast<float>(*count)) * static_cast<double>(r);
    if (const auto number = checkedSum(static_cast<int>(std::trunc(scaled)), randMin)) {
        drawnNumber = *number;
    }
}

void GameWindow::randomDraw(Integer lower, Integer upper) {
    randMax = upper;
    randMin = lower;
    drawWithStoredBounds();
}

void GameWindow::randomDrawFromSubtrahend() {
    randMax = 20;
    if (const auto subtrahendShown = integerFromText(Label13.caption)) {
        randMin = *subtrahendShown;
    }
    drawWithStoredBounds();
}

void GameWindow::drawZeroToNine() {
    randomDraw(0, 9);
}

void GameWindow::drawOneToNineUnderThePlane() {
    // Int(9 * r + 1) with the intermediate kept wider than single precision, as the runtime did;
    // r < 1 keeps the result at most 9. Neither bound is stored: this is not the random draw.
    const double r = services_.random.next();
    drawnNumber = static_cast<Integer>(std::floor(9.0 * r + 1.0));
}

std::optional<Integer> GameWindow::characterNumberShown() const {
    // A number with no sprite (only a subtrahend caption above 20 could draw one) would make every
    // later step fail on Image5(pieceIndex): it is read as no number, and the character stays the
    // one it was.
    const auto number = integerFromText(Label2.caption);
    if (!number || *number < 0 || *number >= Image5.count()) {
        return std::nullopt;
    }
    return number;
}

void GameWindow::handOver() {
    Label2.caption = decimalText(drawnNumber);
    if (const auto number = characterNumberShown()) {
        pieceIndex = *number;
    }
}

void GameWindow::park(Sprite& character) {
    character.visible = false;
    character.top = kParkingTop;
    character.left = kParkingLeft;
}

void GameWindow::Form_Load() {
    services_.titleBar.installGradient(AppWindow::Game);
    if (services_.singleCopy.anotherCopyRuns()) {
        msgAnswer = static_cast<Integer>(
            services_.messageBox.show("Гром и молния!\nПрограмма уже на борту!",
                                      kStyleExclamationOk, "Игра \"Veved Ivadized!\""));
        services_.program.endProgram();
        return;
    }
    services_.random.seedFromClock();

    tryAdd(addend, 1);
    Label3.caption = decimalText(addend);
    subtrahend = 1;

    randomDraw(0, 9);
    handOver();
    Image5(pieceIndex).toolTipText = decimalText(pieceIndex);
    Image23.setPicture(Image5(pieceIndex).picture);

    Image2.left = Image2.left - Image2.width - 20;

    Image5(pieceIndex).left = kParkingLeft;
    Image5(pieceIndex).top = kParkingTop;

    Picture1.order.sendToBack(Image5(pieceIndex));
    // Ghost 0 is asked for position 2, which the runtime knows neither as front nor as back: it
    // keeps its place in the drawing order.
    Picture1.order.zOrder(Image4(ghostIndex), 2);
    Picture1.order.bringToFront(Image1);

    Image5(pieceIndex).toolTipText = decimalText(pieceIndex);
    Image4(ghostIndex).toolTipText = decimalText(ghostIndex);

    planeSpeed = 0;
    pieceTop = 0;
    planeStep = 1;
    fallStep = 5;

    Picture1.order.sendToBack(Image3);

    lostCount = 0;
    savedCount = 0;
    Label7.caption = decimalText(savedCount);
    Label9.caption = decimalText(lostCount);

    Label10.visible = true;
    Label10.caption = kWelcomeVerse;
}

void GameWindow::Command1_Click() {
    leavePractice();
    Timer1.setEnabled(true);
    Image2.visible = true;
    services_.random.seedFromClock();
    randomDraw(0, 9);
    handOver();
    Image23.setPicture(Image5(pieceIndex).picture);
    Image5(pieceIndex).left = kParkingLeft;
    Image5(pieceIndex).toolTipText = decimalText(pieceIndex);
    Label10.visible = false;
    for (Timer* timer : {&Timer7, &Timer8, &Timer9, &Timer10, &Timer11, &Timer12}) {
        timer->setEnabled(false);
    }
    Image5(pieceIndex).left = kParkingLeft;
    Image5(pieceIndex).top = kParkingTop;
    Image6.visible = false;
    Image7.visible = false;
    voice_.modeStarted(Guidance::Addition);
    followModeStart(additionMode_);
}

void GameWindow::Command2_Click() {
    leavePractice();
    Timer7.setEnabled(true);
    Image2.visible = true;
    Label10.visible = false;
    for (Timer* timer : {&Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer1}) {
        timer->setEnabled(false);
    }
    // The character that was current moves to the parking place as it is, shown or hidden.
    Image5(pieceIndex).top = kParkingTop;
    Image5(pieceIndex).left = kParkingLeft;
    Image6.visible = false;
    Image7.visible = false;

    randomDrawFromSubtrahend();
    handOver();
    Image23.setPicture(Image5(pieceIndex).picture);
    Image5(pieceIndex).top = kParkingTop;
    Image5(pieceIndex).left = kParkingLeft;
    voice_.modeStarted(Guidance::Subtraction);
    followModeStart(subtractionMode_);
}

// A mode button takes the place of the falling character, unless that one already lies in the
// sea and its loss timer, which the button leaves running, will count it. A fall timer the button
// leaves running carries the newly drawn character down at once.
void GameWindow::followModeStart(const GameMode& started) {
    const bool lossStillCounted = flights_.sinking() && flights_.followedMode() == started.kind;
    if (!lossStillCounted) {
        flights_.replaced(clock_.now());
    }
    if (started.fallTimer.enabled() && !flights_.following()) {
        flights_.begin(factsOf(started), currentCharacter().visible, clock_.now());
    }
    if (started.fallTimer.enabled() && currentCharacter().visible) {
        announceDrop(started);
    }
}

Fact GameWindow::sumOf(const GameMode& mode) const {
    return Fact{mode.kind, pieceIndex, integerFromText(mode.operandLabel.caption).value_or(0)};
}

std::optional<Fact> GameWindow::sumInSight() const {
    if (!Image5(pieceIndex).visible || Image6.visible || flights_.sinking()) {
        return std::nullopt;  // hidden, in the boat, or in the sea
    }
    for (const GameMode* mode : {&additionMode_, &subtractionMode_}) {
        if (mode->planeTimer.enabled() && mode->fallTimer.enabled()) {
            return sumOf(*mode);
        }
    }
    return std::nullopt;
}

void GameWindow::announceDrop(const GameMode& mode) {
    voice_.sumInSight(sumOf(mode));
}

CharacterFacts GameWindow::factsOf(const GameMode& mode) const {
    return CharacterFacts{
        .mode = mode.kind,
        .number = pieceIndex,
        .operand = integerFromText(mode.operandLabel.caption).value_or(0),
        .answer = rightGhost(mode, pieceIndex).value_or(ghostIndex),
    };
}

}  // namespace kutyapik
