/*
 * Paints two notices over the game field, a pause banner and a sound hint, on the same kind of
 * white card. Each entry point picks the card's centre, height and font and hands paintCard a
 * callback, which draws the symbol into the box that paintCard has measured out. The callback may
 * leave its own pen and brush behind, because paintCard sets both again for the text, and save and
 * restore keep the caller's painter state. The sizes are fixed numbers, so enlargement has to come
 * from the painter's transform.
 */
#include "field_overlays.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace kutyapik {

namespace {

const QColor kInk(20, 40, 120);  // deep blue, as the sky at its top
const QColor kCard(255, 255, 255);
const QColor kCrossRed(220, 30, 30);

QFont bannerFont(int pixelSize) {
    QFont font;
    font.setFamilies({"DejaVu Sans", "Liberation Sans"});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A white card centred on `centre`, `height` high, with a symbol `symbolSize` big at its left
// (drawn by `paintSymbol` into the box it is given) and `text` beside it.
void paintCard(QPainter& painter, QPointF centre, qreal height, QSizeF symbolSize,
               const QFont& font, const QString& text,
               const std::function<void(const QRectF&)>& paintSymbol) {
    // For a height of 150 and a symbol 70 wide, the padding is 45 and the gap 31.5, so the card is
    // 191.5 wide plus the text; a longer text widens it evenly to both sides of the centre.
    const qreal padding = height * 0.3;
    const qreal gap = padding * 0.7;
    const qreal textWidth = QFontMetrics(font).horizontalAdvance(text);
    const qreal width = padding + symbolSize.width() + gap + textWidth + padding;
    const QRectF card(centre.x() - width / 2, centre.y() - height / 2, width, height);
    painter.setPen(QPen(kInk, 4));
    painter.setBrush(kCard);
    painter.drawRoundedRect(card, 18, 18);

    const QRectF symbol(QPointF(card.left() + padding, centre.y() - symbolSize.height() / 2),
                        symbolSize);
    paintSymbol(symbol);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.setBrush(Qt::NoBrush);
    // The box runs on through the right padding, which leaves room for glyphs that reach past
    // their measured advance.
    const QRectF words(symbol.right() + gap, card.top(), textWidth + padding, height);
    painter.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void paintSpeaker(QPainter& painter, const QRectF& box, bool soundOn) {
    // The box is square; the speaker fills its left half, waves or a cross its right half.
    const qreal s = box.height();
    const QPointF o = box.topLeft();
    QPainterPath speaker;
    speaker.moveTo(o + QPointF(0.05 * s, 0.36 * s));
    speaker.lineTo(o + QPointF(0.22 * s, 0.36 * s));
    speaker.lineTo(o + QPointF(0.48 * s, 0.12 * s));
    speaker.lineTo(o + QPointF(0.48 * s, 0.88 * s));
    speaker.lineTo(o + QPointF(0.22 * s, 0.64 * s));
    speaker.lineTo(o + QPointF(0.05 * s, 0.64 * s));
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPath(speaker);
    painter.setBrush(Qt::NoBrush);
    if (soundOn) {
        painter.setPen(QPen(kInk, 0.07 * s, Qt::SolidLine, Qt::RoundCap));
        for (const qreal radius : {0.18 * s, 0.32 * s}) {
            const QRectF arc(o.x() + 0.5 * s - radius, o.y() + 0.5 * s - radius, 2 * radius,
                             2 * radius);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
            // each wave runs from -50 to +50 degrees and opens to the right.
            painter.drawArc(arc, -50 * 16, 100 * 16);
        }
    } else {
        painter.setPen(QPen(kCrossRed, 0.09 * s, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(o + QPointF(0.60 * s, 0.32 * s), o + QPointF(0.92 * s, 0.68 * s));
        painter.drawLine(o + QPointF(0.92 * s, 0.32 * s), o + QPointF(0.60 * s, 0.68 * s));
    }
}

}  // namespace

void paintPauseBanner(QPainter& painter, const QRect& client, const QString& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The veil goes down before the card, so the field is dimmed while the card keeps its full
    // white.
    painter.fillRect(client, QColor(0, 0, 30, 120));
    paintCard(painter, QRectF(client).center(), 150, QSizeF(70, 75), bannerFont(84), text,
              [&painter](const QRectF& symbol) {
                  painter.setPen(Qt::NoPen);
                  painter.setBrush(kInk);
                  // In a box 70 wide each bar takes 25.2, which leaves 19.6 between them.
                  const qreal bar = symbol.width() * 0.36;
                  painter.drawRoundedRect(QRectF(symbol.left(), symbol.top(), bar, symbol.height()),
                                          5, 5);
                  painter.drawRoundedRect(
                      QRectF(symbol.right() - bar, symbol.top(), bar, symbol.height()), 5, 5);
              });
    painter.restore();
}

void paintSoundHint(QPainter& painter, const QRect& client, bool soundOn, const QString& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal height = 90;
    // The card's top edge lies 40 below the client's top: its centre is at 40 + 45 = 85, and it
    // reaches down to 130.
    const QPointF centre(QRectF(client).center().x(), client.top() + 40 + height / 2);
    paintCard(
        painter, centre, height, QSizeF(72, 72), bannerFont(40), text,
        [&painter, soundOn](const QRectF& symbol) { paintSpeaker(painter, symbol, soundOn); });
    painter.restore();
}

}  // namespace kutyapik
