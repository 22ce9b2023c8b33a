#include "practice_texts.h"

#include <QCoreApplication>

namespace kutyapik {

QString practiceButtonToolTip() {
    //: The tooltip of the practice button (a star between a plus and a minus) above «Сложение».
    return QCoreApplication::translate("Kutyapik", "Тренировка: игра сама выбирает примеры");
}

QString practiceButtonName() {
    //: The practice button's name for screen readers.
    return QCoreApplication::translate("Kutyapik", "Тренировка");
}

QString gameChoosesTheNumbers() {
    //: The hint for two seconds after a click on a number in the side panel during practice,
    //: beside a star, near the top of the field (700 pixels at most).
    return QCoreApplication::translate("Kutyapik", "Числа выбирает игра");
}

QString sessionEndPraise() {
    //: The end of a practice session, on a card with a smiling cloud, over the field.
    return QCoreApplication::translate("Kutyapik", "Молодец!");
}

QString sessionEndCounts(const GameWindow::PracticeSummary& summary) {
    if (summary.answered <= 0) {
        return {};
    }
    //: Under «Молодец!» at the end of a practice session: %n sums saved of the %1 answered
    //: (500 pixels at most).
    return QCoreApplication::translate("Kutyapik", "Спасено %n из %1", nullptr, summary.saved)
        .arg(summary.answered);
}

}  // namespace kutyapik
