#include "about_scene.h"

#include "object_design.h"

namespace kutyapik {

namespace {

// The button's face takes the desktop colour of inactive title-bar text; this desktop names none,
// so the classic light grey stands in for it.
constexpr Rgb kInactiveCaptionText{212, 208, 200};

}  // namespace

AboutScene::AboutScene() {
    makeLabel(Label19, 690, 120, 3420, 330, "Игра \"Спаси Кутяпика\"", serifBold(14.25f, true),
              kBlue);
    makeLabel(Label1, 840, 480, 3120, 285, "Обучение детей арифметике", serifBold(12, true), kBlue);
    makeLabel(Label2, 1890, 840, 915, 225, "Версия 1.5", serifBold(9.75f), kBlue);
    makeLabel(Label3, 195, 1320, 4530, 450,
              "Игра учит малышей складывать и вычитать числа до двадцати, спасая весёлых "
              "Кутяпиков.",
              serifBold(9), kBlack);
    Label3.wordWrap = true;  // keeps its width and grows to two lines
    makeLabel(Label4, 1065, 2040, 2640, 225, "Автор программы Боцман Кит", serifBold(9), kMaroon);
    Label4.autoSize = false;

    Command1.left = 2138;
    Command1.top = 2520;
    Command1.width = 495;
    Command1.height = 375;
    Command1.caption = "Ок";
    Command1.faceColor = kInactiveCaptionText;
    Command1.font = serifBold(9);

    for (Label* label : {&Label19, &Label1, &Label2, &Label3, &Label4}) {
        order.append(*label);
    }
}

}  // namespace kutyapik
