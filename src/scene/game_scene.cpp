/*
 * Sets up the game window in its opening state: what its objects show, where they stand, which are
 * hidden and what is drawn over what. The GameScene constructor creates thirteen timers on the
 * caller's queue, then sets the background and fills the playing field, the side panel and the
 * footer through the helpers above it. Two drawing orders result: buildField fills Picture1.order
 * for the field, and the end of buildFooter fills windowOrder for the labels, sprites and lines
 * around it, including those from buildSidePanel. A new label, sprite or line therefore needs both
 * a place and an entry in one of these orders. No tick handler is installed here.
 */
#include "game_scene.h"

#include "integer.h"
#include "object_design.h"

namespace kutyapik {

namespace {

// A top-left corner in twips, 15 to a pixel: a left of 480 is 32 pixels.
struct Place {
    float left;
    float top;
};

constexpr std::array<Place, kGhostCount> kGhostPlaces{{
    {480, 3522},  {1573, 3550}, {2666, 3494},  {3759, 3508},  {4852, 3536}, {5945, 3480},
    {7038, 3578}, {8131, 3564}, {9224, 3592},  {10320, 3600}, {120, 3420},  {1200, 3480},
    {2280, 3510}, {3360, 3570}, {4440, 3570},  {5520, 3540},  {6600, 3600}, {7680, 3630},
    {8760, 3660}, {9840, 3690}, {10920, 3720},
}};

// Where the characters were laid out at design time; the game parks a character before it shows
// it, so these places are never seen.
constexpr std::array<Place, kCharacterCount> kCharacterPlaces{{
    {1440, 0},   {2466, 130}, {3480, 60},   {4518, 195},  {5544, 260},  {6570, 60},  {7596, 325},
    {8622, 390}, {9648, 480}, {10680, 450}, {1440, 720},  {2280, 840},  {3240, 840}, {4200, 840},
    {5160, 840}, {6000, 840}, {7680, 1200}, {8520, 1200}, {9480, 1200}, {240, 1440}, {1440, 1680},
}};

constexpr int kVisibleGhostRow = 10;  // ghosts 0..9 show at start, 10..20 wait hidden

// Sets everything about a sprite that differs between callers, except its size: width and height
// are not assigned here. The field's sprites leave out the last two arguments and so get the
// default pointer and no tooltip.
void placeSprite(Sprite& sprite, float left, float top, const Picture& picture, bool visible,
                 MousePointer pointer = MousePointer::Default, std::string toolTip = {}) {
    sprite.setPicture(picture);
    sprite.left = left;
    sprite.top = top;
    sprite.visible = visible;
    sprite.pointer = pointer;
    sprite.toolTipText = std::move(toolTip);
}

// A big black number on the example line ("+", "1", "=" and their subtraction twins).
void makeSignLabel(Label& label, float left, float top, float width, std::string caption,
                   std::string toolTip) {
    makeLabel(label, left, top, width, 435, std::move(caption), sansBold(18), kBlack, true,
              MousePointer::Cross, std::move(toolTip));
}

// Both buttons share one column and size, so only the top varies. Their centre, 12480 + 1335 / 2,
// falls within a pixel of the centre of the two separator lines.
void makeButton(Button& button, float top, std::string caption, std::string toolTip) {
    button.left = 12480;
    button.top = top;
    button.width = 1335;
    button.height = 375;
    button.caption = std::move(caption);
    button.faceColor = Rgb{192, 255, 255};
    button.font = sansBold(9.75f);
    button.pointer = MousePointer::Lifebuoy;
    button.toolTipText = std::move(toolTip);
}

Picture ghostPicture(int number) {
    return Picture::builtIn("ghost/" + decimalText(number), 50, 50);
}

// Character 0 has a picture 43 pixels high where the others have 50, so its size must be told
// apart here.
Picture characterPicture(int number) {
    return Picture::builtIn("character/" + decimalText(number), 50, number == 0 ? 43 : 50);
}

}  // namespace

// Names carry the index in brackets, as in "Image4(0)". Each sprite is allocated on its own, so
// its address stays the same while the vector grows. A count of zero leaves the array empty.
SpriteArray::SpriteArray(const std::string& name, int count) {
    for (int index = 0; index < count; ++index) {
        elements_.push_back(std::make_unique<Sprite>(name + "(" + decimalText(index) + ")"));
    }
}

// The queue must outlive the scene, as each timer keeps a reference to it and takes itself off in
// its destructor. Timers that fall due together fire in the order they were created, which is the
// order of the members in the class and not of this list. Timer7 to Timer12 repeat the intervals
// of Timer1 to Timer6. Timer13 alone starts enabled: its first tick is due 200 ms after the
// queue's present time, and creating it already calls the queue's scheduleChanged if that is set.
GameScene::GameScene(TimerQueue& clock)
    : Timer1(clock, "Timer1", 400, false),
      Timer2(clock, "Timer2", 20, false),
      Timer3(clock, "Timer3", 100, false),
      Timer4(clock, "Timer4", 1, false),
      Timer5(clock, "Timer5", 1000, false),
      Timer6(clock, "Timer6", 20, false),
      Timer7(clock, "Timer7", 400, false),
      Timer8(clock, "Timer8", 20, false),
      Timer9(clock, "Timer9", 100, false),
      Timer10(clock, "Timer10", 1, false),
      Timer11(clock, "Timer11", 1000, false),
      Timer12(clock, "Timer12", 20, false),
      Timer13(clock, "Timer13", 200, true) {
    background = Picture::builtIn("sky", 1024, 768);
    buildField();
    buildSidePanel();
    buildFooter();
}

void GameScene::buildField() {
    // At 15 twips a pixel the 789 x 541 picture measures 11835 x 8115, so the field is slightly
    // wider than its picture and 540 twips, or 36 pixels, shorter.
    Picture1.left = 120;
    Picture1.top = 600;
    Picture1.width = 11895;
    Picture1.height = 7575;
    Picture1.picture = Picture::builtIn("seascape", 789, 541);

    placeSprite(Image1, 0, 6730, Picture::builtIn("waves", 789, 92), true);
    placeSprite(Image2, 0, 0, Picture::builtIn("plane", 100, 48), true);
    placeSprite(Image3, 0, 4800, Picture::builtIn("crocodile", 160, 76), true);
    for (int n = 0; n < kGhostCount; ++n) {
        placeSprite(Image4(n), kGhostPlaces[n].left, kGhostPlaces[n].top, ghostPicture(n),
                    n < kVisibleGhostRow);
    }
    for (int n = 0; n < kCharacterCount; ++n) {
        placeSprite(Image5(n), kCharacterPlaces[n].left, kCharacterPlaces[n].top,
                    characterPicture(n), false);
    }
    placeSprite(Image6, 0, 5610, Picture::builtIn("boat", 84, 83), false);
    placeSprite(Image7, 2400, 6000, Picture::builtIn("jaws", 91, 58), false);
    placeSprite(Image10, 240, 960, Picture::builtIn("cloud-small", 35, 23), true);
    placeSprite(Image11, 2400, 1920, Picture::builtIn("cloud", 40, 31), true);
    placeSprite(Image12, 7080, 1320, Picture::builtIn("cloud-grey-small", 26, 20), true);
    // Image13 and Image16 have the same place and size and both start hidden, so one can stand in
    // for the other by visibility alone.
    placeSprite(Image13, 5880, 1560, Picture::builtIn("cloud-sad", 56, 45), false);
    placeSprite(Image14, 9240, 360, Picture::builtIn("cloud-grey", 31, 34), true);
    placeSprite(Image15, 10680, 1680, Picture::builtIn("cloud", 40, 31), true);
    placeSprite(Image16, 5880, 1560, Picture::builtIn("cloud-happy", 56, 45), false);
    placeSprite(Image24, 4080, 0, Picture::builtIn("cloud", 40, 31), true);
    makeLabel(Label10, 4590, 600, 990, 330, "Label10", Font{"Times New Roman", 14.25f, true, true},
              kBlue, true, MousePointer::Default);
    // The caption is only the label's own name, so it needs a real text before it is shown.
    Label10.visible = false;

    // Back to front, as the field was designed.
    DrawingOrder& order = Picture1.order;
    order.append(Image2);
    // Counting down puts lower numbers in front: where ghost 0 (left 480) overlaps ghost 10 (120
    // to 870), ghost 0 covers it. Ghosts 19 and 20 are left out here and appended further on, in
    // front of the waves and most clouds.
    for (int n = 18; n >= 0; --n) {
        order.append(Image4(n));
    }
    // Jaws and boat come before the waves so that the waves cover their lower edge. The boat ends
    // at 5610 + 83 * 15 = 6855, which is 125 twips below the top of the waves at 6730.
    order.append(Image7);
    order.append(Image6);
    order.append(Image1);
    for (int n = 0; n <= 9; ++n) {
        order.append(Image5(n));
    }
    for (Sprite* sprite :
         {&Image3, &Image10, &Image11, &Image12, &Image13, &Image14, &Image15, &Image16}) {
        order.append(*sprite);
    }
    order.append(Image4(19));
    order.append(Label10);
    // The indexes are written out, unlike the placing loops, which follow the count constants. A
    // character added to the array gets a place there but is not in the drawing order until it is
    // appended here.
    for (int n = 10; n <= 20; ++n) {
        order.append(Image5(n));
    }
    order.append(Image4(20));
    order.append(Image24);
}

void GameScene::buildSidePanel() {
    makeLabel(Label1, 5115, 120, 2730, 360, "Veved Ivadized!", serifBold(15.75f, true), kMaroon,
              true, MousePointer::Arrow);
    makeButton(Command1, 600, "Сложение", "Старт для решения задач по сложению");
    placeSprite(Image8, 12000, 1200, Picture::builtIn("character", 50, 50), true,
                MousePointer::Cross, "К номеру Кутяпика прибавить число справа");
    makeSignLabel(Label4, 12720, 1440, 240, "+", "Знак сложения");
    makeSignLabel(Label3, 13005, 1440, 225, "1",
                  "Прибавляемое число; щелкните на нем, если хотите выбрать его!");
    makeSignLabel(Label5, 13320, 1440, 240, "=", "Знак равенства");
    placeSprite(Image9, 13560, 1200, Picture::builtIn("ghost-red", 50, 50), true,
                MousePointer::Cross, "Сумма, полученная сложением номера Кутяпика и числа");

    // The subtraction block repeats the addition block 1680 twips lower: button 600 to 2280,
    // pictures 1200 to 2880, signs 1440 to 3120. Moving one row means moving all of its parts by
    // the same amount.
    makeButton(Command2, 2280, "Вычитание", "Старт для решения задач по вычитанию");
    placeSprite(Image22, 12000, 2880, Picture::builtIn("character", 50, 50), true,
                MousePointer::Cross, "Уменьшаемое число.От номера Кутяпика вычитать число справа");
    makeSignLabel(Label12, 12720, 3120, 150, "-", "Знак вычитания");
    makeSignLabel(Label13, 12890, 3120, 225, "1",
                  "Вычитаемое число; щелкните на нем, если хотите выбрать его!");
    makeSignLabel(Label11, 13320, 3120, 240, "=", "Знак равенства");
    placeSprite(Image21, 13560, 2880, Picture::builtIn("ghost-blue", 50, 50), true,
                MousePointer::Cross, "Разность, полученная вычитанием номера Кутяпика и числа");

    makeLabel(Label6, 12120, 4080, 2010, 195, "Спасено Кутяпиков:", sansBold(8.25f), kBlack, true,
              MousePointer::Cross, "Правильный ответ спасает Кутяпика!");
    makeLabel(Label7, 12960, 4320, 225, 435, "1", sansBold(18), kBlue, true, MousePointer::Cross,
              "Количество спасённых Кутяпиков");
    makeLabel(Label8, 12120, 4800, 2010, 195, "Исчезло Кутяпиков:", sansBold(8.25f), kBlack, true,
              MousePointer::Cross, "При неправильном ответе Кутяпик уходит в пучину моря! ");
    makeLabel(Label9, 12960, 5040, 225, 435, "1", sansBold(18), Rgb{192, 0, 0}, true,
              MousePointer::Cross, "Количество убежавших Кутяпиков");
    placeSprite(Image23, 12720, 5880, ghostPicture(1), true, MousePointer::Cross,
                "Падающий кутяпик");

    // The width is written as right end minus left end, 1560 twips; a height of 0 makes the line
    // horizontal.
    place(Line1, 12360, 7200, 13920 - 12360, 0);
    placeSprite(Image25, 12480, 7450, Picture::builtIn("banner", 88, 31), true,
                MousePointer::Lifebuoy, "Добро пожаловать в Каютик!");
    place(Line2, 12360, 8160, 13920 - 12360, 0);
    makeLabel(Label2, 12240, 8280, 225, 435, "1", sansBold(18), kBlack, true, MousePointer::Arrow);
    Label2.visible = false;
}

void GameScene::buildFooter() {
    placeSprite(Image20, 13530, 8160, Picture::builtIn("seahorses", 50, 43), true,
                MousePointer::Lifebuoy, "Сход с борта программы");
    // The hidden jaws lie wholly inside the seahorses' rectangle: same left and width, 8280 to
    // 8760 within 8160 to 8805. They also come earlier in windowOrder, so the seahorses are drawn
    // over them if both are visible. Image17 and Image18 are paired the same way on the left.
    placeSprite(Image19, 13530, 8280, Picture::builtIn("jaws-small", 50, 32), false,
                MousePointer::Arrow);
    placeSprite(Image18, 0, 8160, Picture::builtIn("seahorses-mirrored", 50, 43), true,
                MousePointer::Lifebuoy, "О программе");
    placeSprite(Image17, 0, 8280, Picture::builtIn("jaws-small-mirrored", 50, 32), false,
                MousePointer::Arrow);

    makeLabel(Label31, 5812, 8310, 855, 255, "Copyright", serifBold(8.25f), kMaroon, false,
              MousePointer::Arrow);
    // A label takes a single font, so the sign in the Symbol font is a label of its own between
    // the two texts.
    makeLabel(Label33, 6652, 8280, 210, 345, "©", Font{"Symbol", 12, true, false, Charset::Symbol},
              kMaroon, true, MousePointer::Arrow);
    makeLabel(Label32, 6892, 8310, 1560, 225, "2026 Клуб «Каютик»", serifBold(9.75f), kMaroon, true,
              MousePointer::Envelope, "E-mail автора программы: kutyapik@example.org");
    makeLabel(Label30, 6412, 8550, 1455, 255, "Права защищены", serifBold(8.25f), Rgb{128, 64, 0},
              false, MousePointer::Arrow);

    // Back to front, as the window was designed.
    for (SceneObject* object : std::initializer_list<SceneObject*>{
             &Label1,  &Label2,  &Label3,  &Image8,  &Label4,  &Label5,  &Image9,
             &Label6,  &Label7,  &Label8,  &Label9,  &Image17, &Image18, &Image19,
             &Image20, &Label33, &Label32, &Label31, &Label30, &Image21, &Label11,
             &Label12, &Image22, &Label13, &Image23, &Image25, &Line1,   &Line2}) {
        // The list mixes labels, sprites and lines, so its element type is spelled out as the
        // common base; the compiler could not deduce one from the different pointer types. The
        // buttons and Picture1 are not part of this order.
        windowOrder.append(*object);
    }
}

}  // namespace kutyapik
