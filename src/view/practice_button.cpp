#include "practice_button.h"

#include <QPainter>

#include "practice_star.h"
#include "practice_texts.h"
#include "scene_painter.h"

namespace kutyapik {

namespace {

// Between the button and «Сложение» under it: the band above the side panel is 40 pixels high
// and the button 25, which leaves it 8 pixels below the window's top.
constexpr int kGapPx = 7;

}  // namespace

PracticeButton::PracticeButton(const Button& modeButton, QWidget* parent)
    : FlatButton(parent), modeButton_(modeButton) {
    setToolTip(practiceButtonToolTip());
    setAccessibleName(practiceButtonName());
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
    styleFlatButton(*this, modeButton_, scale.factor, kFace);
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
