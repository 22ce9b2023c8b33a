/*
 * Unpacks a style number into a Qt message box, shows it, and turns the pressed button into one of
 * the game's answer codes. The call blocks until the box is closed, so the beforeShow hook, if
 * set, runs ahead of it.
 */
#include "qt_message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "shown_text.h"

namespace kutyapik {

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;
constexpr int kYesNo = 4;
constexpr int kIconQuestion = 32;
constexpr int kIconExclamation = 48;
constexpr int kIconInformation = 64;
constexpr int kIconStop = 16;

QMessageBox::Icon iconOf(int style) {
    switch (style & kIconMask) {
        case kIconStop:
            return QMessageBox::Critical;
        case kIconQuestion:
            return QMessageBox::Question;
        case kIconExclamation:
            return QMessageBox::Warning;
        case kIconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtMessageBox::show(std::string_view prompt, int style, std::string_view title) {
    if (beforeShow) {
        beforeShow();
    }
    // The low four bits choose the buttons and the next four the icon: 36 is 32 + 4, a question
    // with Yes and No. Any button value other than 4 gives a single OK.
    const bool yesNo = (style & kButtonsMask) == kYesNo;
    QMessageBox box(iconOf(style), shownText(title), shownText(prompt),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent_.data());
    // The buttons speak the game's language, as they did on the Russian desktop it was made for,
    // whatever language the desktop speaks.
    if (yesNo) {
        box.button(QMessageBox::Yes)->setText(tr("Да"));
        box.button(QMessageBox::No)->setText(tr("Нет"));
    } else {
        box.button(QMessageBox::Ok)->setText(tr("ОК"));
    }
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    // Escape or closing the window then counts as No.
    if (yesNo) {
        box.setEscapeButton(QMessageBox::No);
    }
    const int pressed = box.exec();
    // With one button there is no choice to tell apart, so however the box closes the answer is
    // OK.
    if (!yesNo) {
        return kAnswerOk;
    }
    return pressed == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

}  // namespace kutyapik
