/*
 * Paints push buttons with a flat coloured face and an outset edge, and gives them the look of
 * focus when their window claims to be active. styleFlatButton() sets font and style sheet anew
 * for each scale; paintEvent() alone deals with the focus.
 */
#include "flat_button.h"

#include <QColor>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "scene_painter.h"

namespace kutyapik {

namespace {

bool windowLooksActive(const QWidget& widget) {
    const QVariant looks = widget.window()->property("looksActive");
    // The property wins in both directions: set to false, it hides the focus look even in an
    // active window.
    return looks.isValid() ? looks.toBool() : widget.isActiveWindow();
}

}  // namespace

void FlatButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // hasFocus() is false while the window is inactive, but focusWidget() still names the control
    // that will get the focus.
    if (!hasFocus() && window()->focusWidget() == this && windowLooksActive(*this)) {
        option.state |= QStyle::State_HasFocus;
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

void styleFlatButton(QPushButton& widget, const Button& button, qreal scale) {
    styleFlatButton(widget, button, scale, button.faceColor);
}

void styleFlatButton(QPushButton& widget, const Button& button, qreal scale, Rgb faceColor) {
    QFont font = qtFont(button.font);
    if (scale != 1) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    }
    widget.setFont(font);
    // Rounded, but at least 2 pixels: scale 1.3 gives 2.6 and so 3, scale 0.5 gives 1 and so 2.
    const int edge = std::max(2, static_cast<int>(std::lround(2 * scale)));
    const QColor face(faceColor.red, faceColor.green, faceColor.blue);
    widget.setStyleSheet(QString("QPushButton { background: %1; color: black;"
                                 " border: %3px outset %2; border-radius: 0; padding: 0; }"
                                 "QPushButton:pressed { border-style: inset; }"
                                 "QPushButton:focus { outline: 1px dotted black; }")
                             .arg(face.name(), face.darker(120).name())
                             .arg(edge));
}

}  // namespace kutyapik
