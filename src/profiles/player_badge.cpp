#include "player_badge.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace kutyapik {

PlayerBadge::PlayerBadge(PictureCatalog& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    setCursor(Qt::PointingHandCursor);
    hide();
}

void PlayerBadge::showChild(const Child& child, const QString& face) {
    face_ = face;
    //: The tooltip of the playing child's picture; %1 is the child's name (may be empty).
    const QString who = QCoreApplication::translate("Kutyapik", "Играет: %1. Сменить — F3")
                            .arg(child.name.isEmpty() ? QStringLiteral("…") : child.name);
    // As rich text, escaped: a name is shown as it is, whatever marks it holds.
    setToolTip(QStringLiteral("<p>") + QChar(0x2068) + who.toHtmlEscaped() + QChar(0x2069) +
               QStringLiteral("</p>"));
    show();
    raise();
    update();
}

void PlayerBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(255, 204, 0), std::max(2.0, width() / 16.0)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(circle);
    const int facePx = width() * 8 / 10;
    const QPixmap face = pictures_.pixmap(Picture::builtIn(face_.toStdString(), facePx, facePx),
                                          devicePixelRatioF());
    painter.drawPixmap(QRect((width() - facePx) / 2, (height() - facePx) / 2, facePx, facePx),
                       face);
}

void PlayerBadge::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && clicked) {
        clicked();
    }
}

}  // namespace kutyapik
