#include "qt_message_box.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <cmath>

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

QStyle::StandardPixmap standardPixmapOf(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Critical:
            return QStyle::SP_MessageBoxCritical;
        case QMessageBox::Question:
            return QStyle::SP_MessageBoxQuestion;
        case QMessageBox::Warning:
            return QStyle::SP_MessageBoxWarning;
        default:
            return QStyle::SP_MessageBoxInformation;
    }
}

// Larger text, in the lines the game wrote (the box would wrap larger words at its own width), and
// the icon drawn afresh at the larger size when the style has one, never stretched.
void growBox(QMessageBox& box, QMessageBox::Icon icon, qreal factor) {
    QFont font = box.font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else {
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    }
    box.setFont(font);
    if (auto* text = box.findChild<QLabel*>("qt_msgbox_label")) {
        // As wide as its longest line: the box then has no reason to wrap.
        text->setMinimumWidth(QFontMetrics(font).boundingRect(QRect(), 0, text->text()).width() +
                              1);
    }
    if (icon == QMessageBox::NoIcon) {
        return;
    }
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QIcon drawn = box.style()->standardIcon(standardPixmapOf(icon), nullptr, &box);
    box.setIconPixmap(drawn.pixmap(QSize(side, side) * factor, box.devicePixelRatioF()));
}

}  // namespace

int QtMessageBox::show(std::string_view prompt, int style, std::string_view title) {
    if (beforeShow) {
        beforeShow();
    }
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
    if (yesNo) {
        box.setEscapeButton(QMessageBox::No);
    }
    if (const qreal factor = gameScale ? gameScale() : 1; factor > 1) {
        growBox(box, iconOf(style), factor);
    }
    const int pressed = box.exec();
    if (!yesNo) {
        return kAnswerOk;
    }
    return pressed == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

}  // namespace kutyapik
