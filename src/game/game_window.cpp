#include "game/game_window.h"

#include <cmath>

namespace kutyapik {

namespace {

constexpr float kParkingLeft = 720;
constexpr float kParkingTop = 0;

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
    : GameScene(clock), services_(services) {}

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

void GameWindow::handOver() {
    Label2.caption = decimalText(drawnNumber);
    if (const auto number = integerFromText(Label2.caption)) {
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
        msgAnswer = static_cast<Integer>(services_.messageBox.show(
            "Гром и молния!\nПрограмма уже на борту!", kStyleExclamationOk,
            "Игра \"Veved Ivadized!\""));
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
}

void GameWindow::Command2_Click() {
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
}

}  // namespace kutyapik
