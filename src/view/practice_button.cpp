#include "practice_button.h"

#include <QCoreApplication>
#include <QPainter>

#include "practice_star.h"
#include "scene_painter.h"

namespace kutyapik {

namespace {

// Between the button and the one below it, as much as lies between «Сложение» and the top of
// the window, less a little: the band is 40 pixels high, the button 25.
constexpr int kGapPx = 7;

}  // namespace

PracticeButton::PracticeButton(const Button& modeButton, QWidget* parent)
    : FlatButton(parent), modeButton_(modeButton) {
    //: The tooltip of the practice button (a star between a plus and a minus) above «Сложение».
    setToolTip(QCoreApplication::translate("Kutyapik", "Тренировка: игра сама выбирает примеры"));
    //: The practice button's name for screen readers.
    setAccessibleName(QCoreApplication::translate("Kutyapik", "Тренировка"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    layOut(ViewScale{});
}

QRect PracticeButton::placeAbove(const Button& modeButton) {
    const QRect below = pixelRect(modeButton);
    return below.translated(0, -below.height() - kGapPx);
}

void PracticeButton::layOut(const ViewScale& scale) {
    setGeometry(scale.layoutRect(placeAbove(modeButton_)));
    styleFlatButton(*this, modeButton_, scale.factor);
}

void PracticeButton::paintEvent(QPaintEvent* event) {
    FlatButton::paintEvent(event);
    QPainter painter(this);
    // Inside the raised edges, and down with them while pressed.
    const qreal scale = height() / static_cast<qreal>(placeAbove(modeButton_).height());
    QRectF inside = QRectF(rect()).adjusted(3 * scale, 3 * scale, -3 * scale, -3 * scale);
    if (isDown()) {
        inside.translate(scale, scale);
    }
    paintPracticeSign(painter, inside);
}

}  // namespace kutyapik
