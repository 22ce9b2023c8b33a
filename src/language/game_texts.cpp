#include "game_texts.h"

#include <QtGlobal>

namespace kutyapik {

namespace {

// The game's Russian texts, marked for lupdate. Those layers know nothing of Qt, so their texts
// are marked here, a second time; the translation test holds this list against every text the
// windows and the game really show, both ways, so the two cannot drift apart. The comments are
// for the translator: where the text shows and how much room it has.
constexpr const char* kMarkedGameTexts[] = {
    // The game window's side panel, top to bottom.
    //: The addition button: starts the game of adding. The button is 89 pixels wide.
    QT_TRANSLATE_NOOP("Kutyapik", "Сложение"),
    //: Tooltip of the addition button.
    QT_TRANSLATE_NOOP("Kutyapik", "Старт для решения задач по сложению"),
    //: Tooltip of the character's picture on the line of the sum.
    QT_TRANSLATE_NOOP("Kutyapik", "К номеру Кутяпика прибавить число справа"),
    //: Tooltip of the "+".
    QT_TRANSLATE_NOOP("Kutyapik", "Знак сложения"),
    //: Tooltip of the number to add, which a click changes.
    QT_TRANSLATE_NOOP("Kutyapik", "Прибавляемое число; щелкните на нем, если хотите выбрать его!"),
    //: Tooltip of the "=".
    QT_TRANSLATE_NOOP("Kutyapik", "Знак равенства"),
    //: Tooltip of the red ghost at the end of the line of the sum.
    QT_TRANSLATE_NOOP("Kutyapik", "Сумма, полученная сложением номера Кутяпика и числа"),
    //: The subtraction button: starts the game of taking away. The button is 89 pixels wide.
    QT_TRANSLATE_NOOP("Kutyapik", "Вычитание"),
    //: Tooltip of the subtraction button.
    QT_TRANSLATE_NOOP("Kutyapik", "Старт для решения задач по вычитанию"),
    //: Tooltip of the character's picture on the line of the difference.
    QT_TRANSLATE_NOOP("Kutyapik", "Уменьшаемое число.От номера Кутяпика вычитать число справа"),
    //: Tooltip of the "-".
    QT_TRANSLATE_NOOP("Kutyapik", "Знак вычитания"),
    //: Tooltip of the number to take away, which a click changes.
    QT_TRANSLATE_NOOP("Kutyapik", "Вычитаемое число; щелкните на нем, если хотите выбрать его!"),
    //: Tooltip of the blue ghost at the end of the line of the difference.
    QT_TRANSLATE_NOOP("Kutyapik", "Разность, полученная вычитанием номера Кутяпика и числа"),
    //: Caption over the count of saved characters; at most 140 pixels in small bold letters.
    QT_TRANSLATE_NOOP("Kutyapik", "Спасено Кутяпиков:"),
    //: Tooltip of that caption.
    QT_TRANSLATE_NOOP("Kutyapik", "Правильный ответ спасает Кутяпика!"),
    //: Tooltip of the count of saved characters.
    QT_TRANSLATE_NOOP("Kutyapik", "Количество спасённых Кутяпиков"),
    //: Caption over the count of lost characters; at most 140 pixels in small bold letters.
    QT_TRANSLATE_NOOP("Kutyapik", "Исчезло Кутяпиков:"),
    //: Tooltip of that caption.
    QT_TRANSLATE_NOOP("Kutyapik", "При неправильном ответе Кутяпик уходит в пучину моря! "),
    //: Tooltip of the count of lost characters.
    QT_TRANSLATE_NOOP("Kutyapik", "Количество убежавших Кутяпиков"),
    //: Tooltip of the picture of the character that falls next.
    QT_TRANSLATE_NOOP("Kutyapik", "Падающий кутяпик"),
    //: Tooltip of the banner, which opens the maker's web page.
    QT_TRANSLATE_NOOP("Kutyapik", "Добро пожаловать в Каютик!"),
    //: Tooltip of the exit button (sea horses, bottom right): leaving the ship is leaving the game.
    QT_TRANSLATE_NOOP("Kutyapik", "Сход с борта программы"),
    //: Tooltip of the about button (sea horses, bottom left).
    QT_TRANSLATE_NOOP("Kutyapik", "О программе"),
    //: The foot of the window, after the copyright sign: the year and the club that made the game.
    QT_TRANSLATE_NOOP("Kutyapik", "2026 Клуб «Каютик»"),
    //: Tooltip of the year and the club.
    QT_TRANSLATE_NOOP("Kutyapik", "E-mail автора программы: kutyapik@example.org"),
    //: The foot of the window, under the copyright line; 97 pixels in small letters, no more.
    QT_TRANSLATE_NOOP("Kutyapik", "Права защищены"),

    // The game window's field and message boxes.
    //: The verse on the field before a game starts, one line a line. Not a word-for-word gloss:
    //: a rhyme of its own with the same idea (crocodiles and ghosts wait, the characters fall,
    //: be brave) that ends on the game's cheer, "veved Ivadized!", as the Russian does.
    QT_TRANSLATE_NOOP("Kutyapik",
                      "Крокодилы тут, привидения!\r\n"
                      "Им Кутяпики на съедение\r\n"
                      "Сыплются\r\n"
                      "На поверхность шарика!\r\n"
                      "Не робей\r\n"
                      "И veved Ivadized!"),
    //: A second copy of the game was started: it says so and ends. The line break stays.
    QT_TRANSLATE_NOOP("Kutyapik", "Гром и молния!\nПрограмма уже на борту!"),
    //: Title of that message; "Veved Ivadized!" is the game's cheer and stays as it is.
    QT_TRANSLATE_NOOP("Kutyapik", "Игра \"Veved Ivadized!\""),
    //: The exit button asks whether to leave the game (Yes / No). The line break stays.
    QT_TRANSLATE_NOOP("Kutyapik", "Гром и молния!\nХотите сойти с борта ?"),

    // The about window.
    //: Title of the about window: the game's name in quotation marks.
    QT_TRANSLATE_NOOP("Kutyapik", "\"Каютик\""),
    //: The about window's first line, large.
    QT_TRANSLATE_NOOP("Kutyapik", "Игра \"Спаси Кутяпика\""),
    //: The about window's second line.
    QT_TRANSLATE_NOOP("Kutyapik", "Обучение детей арифметике"),
    //: The about window's third line.
    QT_TRANSLATE_NOOP("Kutyapik", "Версия 1.5"),
    //: The about window's sentence on what the game is for; two lines of 300 pixels at most.
    QT_TRANSLATE_NOOP("Kutyapik",
                      "Игра учит малышей складывать и вычитать числа до двадцати, спасая весёлых "
                      "Кутяпиков."),
    //: The about window's author line; 176 pixels at most. "Боцман Кит" is the author's name.
    QT_TRANSLATE_NOOP("Kutyapik", "Автор программы Боцман Кит"),
    //: The about window's only button, which puts the window away.
    QT_TRANSLATE_NOOP("Kutyapik", "Ок"),
};

}  // namespace

std::span<const char* const> markedGameTexts() {
    return kMarkedGameTexts;
}

}  // namespace kutyapik
