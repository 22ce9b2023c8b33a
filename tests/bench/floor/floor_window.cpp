#include "floor_window.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

namespace kutyapik::floor {

namespace {

// A sky over a sea, so the picture is not one flat colour (a measuring script waits for a picture
// that is not).
QImage paintedPicture() {
    QImage picture(kWidthPx, kHeightPx, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, kHeightPx);
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(20, 60, 140));
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor(250, 230, 120));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(kWidthPx - 120, 100), 60, 60);
    return picture;
}

}  // namespace

FloorWindow::FloorWindow() : picture_(paintedPicture()) {
    setFixedSize(kWidthPx, kHeightPx);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FloorWindow::moveSquare(QRect square) {
    const QRect before = square_;
    square_ = square;
    lightSquare_ = !lightSquare_;
    update(before.united(square_));
}

void FloorWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.drawImage(dirty, picture_, dirty);
    if (!square_.isEmpty() && square_.intersects(dirty)) {
        painter.fillRect(square_, lightSquare_ ? QColor(255, 200, 0) : QColor(200, 40, 40));
    }
}

}  // namespace kutyapik::floor
