/*
 * Measures and paints what lies over the game's field: the pause banner, the hints, the sum card,
 * the card at a session's end and the glow round a target. Each card's rectangle is worked out
 * from its text's font metrics, and the painters use the same helpers and constants as the
 * functions that report a place, so the two agree only when given the same text and sizes. The
 * small painters at the top change the painter's pen, brush and font freely; the functions that
 * the rest of the program calls save its state first and restore it at the end.
 */
#include "field_overlays.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "practice_star.h"

namespace kutyapik {

namespace {

const QColor kInk(20, 40, 120);  // deep blue, as the sky at its top
const QColor kCard(255, 255, 255);
const QColor kCrossRed(220, 30, 30);
const QColor kAnswerGreen(0, 130, 40);
const QColor kUndoneInk(70, 90, 150);  // the addition under a subtraction, a step back

// The minus sign proper (U+2212), not the keyboard's hyphen.
constexpr QChar kMinus(0x2212);

// The size is in pixels, not points, so the text keeps its proportion to cards laid out in pixels
// whatever the screen's resolution. Measuring and drawing both get their font here; a different
// one in either place would put the text off its card.
QFont bannerFont(int pixelSize) {
    QFont font;
    font.setFamilies({"DejaVu Sans", "Liberation Sans"});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// The hint's card: near the top of the field, 90 pixels high.
constexpr qreal kHintHeight = 90;
// In a card 90 high this leaves 9 pixels above and below the symbol.
constexpr qreal kHintSymbol = 72;
constexpr int kHintFontPx = 40;

// A white card centred on `centre`, `height` high, with a symbol `symbolSize` big at its left
// and `text` beside it.
QRectF cardPlace(QPointF centre, qreal height, QSizeF symbolSize, const QFont& font,
                 const QString& text) {
    // Both spaces follow the height. A hint 90 high has a padding of 27 and a gap of 18.9, so with
    // its symbol of 72 the card is 144.9 pixels wider than its text.
    const qreal padding = height * 0.3;
    const qreal gap = padding * 0.7;
    const qreal textWidth = QFontMetrics(font).horizontalAdvance(text);
    const qreal width = padding + symbolSize.width() + gap + textWidth + padding;
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

// The 4-pixel pen runs along the rectangle's edge, so half of it falls outside `card`; hintPlace
// and sumCardPlace add those 2 pixels on each side.
void paintCardFace(QPainter& painter, const QRectF& card) {
    painter.setPen(QPen(kInk, 4));
    painter.setBrush(kCard);
    painter.drawRoundedRect(card, 18, 18);
}

// The card of cardPlace, with the symbol drawn by `paintSymbol` into the box it is given.
void paintCard(QPainter& painter, QPointF centre, qreal height, QSizeF symbolSize,
               const QFont& font, const QString& text,
               const std::function<void(const QRectF&)>& paintSymbol) {
    // These two must stay equal to cardPlace's, which sized the card by them; otherwise the symbol
    // and text no longer fill it evenly.
    const qreal padding = height * 0.3;
    const qreal gap = padding * 0.7;
    const QRectF card = cardPlace(centre, height, symbolSize, font, text);
    paintCardFace(painter, card);

    const QRectF symbol(QPointF(card.left() + padding, centre.y() - symbolSize.height() / 2),
                        symbolSize);
    // The symbol's painter leaves its own pen and brush behind, so those for the text are set only
    // after it.
    paintSymbol(symbol);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.setBrush(Qt::NoBrush);
    // The box runs to the card's right edge and so takes in the right padding as well: the text
    // has that much room to spare.
    const QRectF words(symbol.right() + gap, card.top(), card.right() - symbol.right() - gap,
                       height);
    painter.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Beside a symbol of `size` whose right edge's middle is `from`: the waves of something that
// sounds, or the red cross of something silent.
void paintWavesOrCross(QPainter& painter, QPointF from, qreal size, bool sounds) {
    // All measures are shares of `size`, so the drawing scales with its symbol.
    const qreal s = size;
    painter.setBrush(Qt::NoBrush);
    if (sounds) {
        painter.setPen(QPen(kInk, 0.07 * s, Qt::SolidLine, Qt::RoundCap));
        for (const qreal radius : {0.17 * s, 0.31 * s}) {
            // QPainter counts arcs in sixteenths of a degree, anticlockwise from three o'clock:
            // this one goes from 50 degrees below the horizontal to 50 above, opening to the
            // right.
            painter.drawArc(QRectF(from - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                            -50 * 16, 100 * 16);
        }
    } else {
        painter.setPen(QPen(kCrossRed, 0.09 * s, Qt::SolidLine, Qt::RoundCap));
        // The cross reaches from 0.08 to 0.40 of the size to the right of `from`, and 0.18 above
        // and below it, so it is centred on the same height as the waves.
        const QPointF top(0.08 * s, -0.18 * s);
        const QPointF span(0.32 * s, 0.36 * s);
        painter.drawLine(from + top, from + top + span);
        painter.drawLine(from + top + QPointF(span.x(), 0), from + top + QPointF(0, span.y()));
    }
}

void paintSpeaker(QPainter& painter, const QRectF& box, bool soundOn) {
    // The box is square; the speaker fills its left half, waves or a cross its right half.
    const qreal s = box.height();
    const QPointF o = box.topLeft();
    // The outline mirrors itself about the box's middle height (0.36 and 0.64, 0.12 and 0.88),
    // which is where the waves start.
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
    paintWavesOrCross(painter, o + QPointF(0.5 * s, 0.5 * s), s, soundOn);
}

void paintBalloon(QPainter& painter, const QRectF& box, bool voiceOn) {
    // A speech balloon in the left two thirds, its tail down to the left, with the dots of talk;
    // on the right, waves for a voice that talks, a cross for one that keeps quiet.
    const qreal s = box.height();
    const QPointF o = box.topLeft();
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(o + QPointF(0.02 * s, 0.14 * s), QSizeF(0.58 * s, 0.48 * s)),
                           0.16 * s, 0.16 * s);
    QPainterPath tail;
    tail.moveTo(o + QPointF(0.14 * s, 0.56 * s));
    tail.lineTo(o + QPointF(0.08 * s, 0.86 * s));
    tail.lineTo(o + QPointF(0.32 * s, 0.60 * s));
    tail.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    // United, not just added to one path: under a path's default odd-even filling, the part where
    // tail and balloon overlap would be left blank.
    painter.drawPath(balloon.united(tail));
    painter.setBrush(Qt::white);
    // The middle dot, at 0.31, is the balloon's own centre: 0.02 + 0.58 / 2 across and 0.14 + 0.48
    // / 2 = 0.38 down.
    for (const qreal x : {0.17, 0.31, 0.45}) {
        painter.drawEllipse(o + QPointF(x * s, 0.38 * s), 0.045 * s, 0.045 * s);
    }
    // From 0.6 the cross ends at the box's right edge, and its round caps go about 3 pixels past
    // it in a hint; the gap before the text takes them.
    paintWavesOrCross(painter, o + QPointF(0.6 * s, 0.38 * s), s, voiceOn);
}

// The card's top is 40 pixels below the field's: its centre is at 40 + 45 = 85 and its bottom at
// 130.
QPointF hintCentre(const QRect& client) {
    return QPointF(QRectF(client).center().x(), client.top() + 40 + kHintHeight / 2);
}

// The sum card: the sum lost in big digits, its answer in green; a subtraction's addition
// smaller under it. Each line's height is its font's.
constexpr int kSumFontPx = 72;
constexpr int kUndoneFontPx = 52;
constexpr qreal kSumPadding = 14;
constexpr qreal kSumSidePadding = 34;
constexpr qreal kLineGap = 2;

// QString::number ignores the locale, so no group separators appear.
QString decimal(int number) {
    return QString::number(number);
}

// The sum and its answer are kept apart because they are drawn in different colours, though they
// are measured together as one line.
struct SumLines {
    QString sum;     // up to the answer: "13 − 6 = "
    QString answer;  // "7"
    QString undone;  // "7 + 6 = 13", or empty
};

SumLines sumLinesOf(const Fact& fact) {
    const QString sign = fact.mode == PlayMode::Addition ? QStringLiteral("+") : QString(kMinus);
    return SumLines{
        .sum = decimal(fact.number) + ' ' + sign + ' ' + decimal(fact.operand) + " = ",
        .answer = decimal(fact.answer()),
        .undone = additionUndoneBy(fact),
    };
}

// `foot` is the card's bottom edge, so a second line makes the card grow upwards. The width is
// that of the wider line, and the card is centred across the field.
QRectF sumCardPlaceOf(const QRect& client, qreal foot, const SumLines& lines) {
    const QFontMetrics big(bannerFont(kSumFontPx));
    const QFontMetrics small(bannerFont(kUndoneFontPx));
    qreal width = big.horizontalAdvance(lines.sum + lines.answer);
    qreal height = big.height();
    if (!lines.undone.isEmpty()) {
        width = std::max<qreal>(width, small.horizontalAdvance(lines.undone));
        height += kLineGap + small.height();
    }
    width += 2 * kSumSidePadding;
    height += 2 * kSumPadding;
    return QRectF(QRectF(client).center().x() - width / 2, foot - height, width, height);
}

}  // namespace

void paintPauseBanner(QPainter& painter, const QRect& client, const QString& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translucent, so the field stays visible, darkened, behind the card.
    painter.fillRect(client, QColor(0, 0, 30, 120));
    paintCard(painter, QRectF(client).center(), 150, QSizeF(70, 75), bannerFont(84), text,
              [&painter](const QRectF& symbol) {
                  painter.setPen(Qt::NoPen);
                  painter.setBrush(kInk);
                  // Two bars of 0.36 of the width leave 0.28 between them: in a symbol 70 wide,
                  // 25.2 each and 19.6 apart.
                  const qreal bar = symbol.width() * 0.36;
                  painter.drawRoundedRect(QRectF(symbol.left(), symbol.top(), bar, symbol.height()),
                                          5, 5);
                  painter.drawRoundedRect(
                      QRectF(symbol.right() - bar, symbol.top(), bar, symbol.height()), 5, 5);
              });
    painter.restore();
}

// A hint's card near the top of the field: `paintSymbol` draws its symbol beside `text`.
template <typename SymbolPainter>
void paintHint(QPainter& painter, const QRect& client, const QString& text,
               SymbolPainter paintSymbol) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintCard(painter, hintCentre(client), kHintHeight, QSizeF(kHintSymbol, kHintSymbol),
              bannerFont(kHintFontPx), text, paintSymbol);
    painter.restore();
}

void paintSoundHint(QPainter& painter, const QRect& client, bool soundOn, const QString& text) {
    paintHint(painter, client, text, [&painter, soundOn](const QRectF& symbol) {
        paintSpeaker(painter, symbol, soundOn);
    });
}

void paintVoiceHint(QPainter& painter, const QRect& client, bool voiceOn, const QString& text) {
    paintHint(painter, client, text, [&painter, voiceOn](const QRectF& symbol) {
        paintBalloon(painter, symbol, voiceOn);
    });
}

void paintPracticeHint(QPainter& painter, const QRect& client, const QString& text) {
    paintHint(painter, client, text,
              [&painter](const QRectF& symbol) { paintStar(painter, symbol); });
}

// The width depends on the text, so this must be given the very text that is painted.
QRectF hintPlace(const QRect& client, const QString& text) {
    return cardPlace(hintCentre(client), kHintHeight, QSizeF(kHintSymbol, kHintSymbol),
                     bannerFont(kHintFontPx), text)
        .adjusted(-2, -2, 2, 2);  // the card's edge is 4 pixels wide
}

// The card's first line as one string, without the addition under it.
QString sumText(const Fact& fact) {
    const SumLines lines = sumLinesOf(fact);
    return lines.sum + lines.answer;
}

// For 13 − 6 the answer 7 and the operand 6 add up to the number 13 again. Every mode but addition
// is taken for a subtraction; the empty string for an addition is what leaves the card with one
// line.
QString additionUndoneBy(const Fact& fact) {
    if (fact.mode == PlayMode::Addition) {
        return {};
    }
    return decimal(fact.answer()) + " + " + decimal(fact.operand) + " = " + decimal(fact.number);
}

QRectF sumCardPlace(const QRect& client, qreal foot, const Fact& fact) {
    return sumCardPlaceOf(client, foot, sumLinesOf(fact)).adjusted(-2, -2, 2, 2);
}

void paintSumCard(QPainter& painter, const QRect& client, qreal foot, const Fact& fact) {
    const SumLines lines = sumLinesOf(fact);
    const QRectF card = sumCardPlaceOf(client, foot, lines);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintCardFace(painter, card);

    const QFont bigFont = bannerFont(kSumFontPx);
    const QFontMetrics big(bigFont);
    painter.setFont(bigFont);
    const qreal sumWidth = big.horizontalAdvance(lines.sum);
    // Measured as one string, just as sumCardPlaceOf does, so that the two colours together are
    // centred on the card.
    const qreal lineWidth = big.horizontalAdvance(lines.sum + lines.answer);
    const qreal left = card.center().x() - lineWidth / 2;
    // Text drawn at a point stands with its baseline there, so the font's ascent is added to the
    // line's top.
    const qreal baseline = card.top() + kSumPadding + big.ascent();
    painter.setPen(kInk);
    painter.drawText(QPointF(left, baseline), lines.sum);
    painter.setPen(kAnswerGreen);
    painter.drawText(QPointF(left + sumWidth, baseline), lines.answer);

    if (!lines.undone.isEmpty()) {
        const QFont smallFont = bannerFont(kUndoneFontPx);
        const QFontMetrics small(smallFont);
        painter.setFont(smallFont);
        painter.setPen(kUndoneInk);
        // One big line and the gap below the first line's top, the same steps by which
        // sumCardPlaceOf added up the height.
        const qreal undoneBaseline =
            card.top() + kSumPadding + big.height() + kLineGap + small.ascent();
        painter.drawText(
            QPointF(card.center().x() - small.horizontalAdvance(lines.undone) / 2, undoneBaseline),
            lines.undone);
    }
    painter.restore();
}

// A target of 50 by 50 gets a reach of 21 on each side, so a place of 92 by 92.
QRectF glowPlace(const QRectF& target) {
    // Short of the neighbouring ghosts, which stand 73 pixels apart, middle to middle.
    const qreal reach = std::max(target.width(), target.height()) * 0.42;
    return target.adjusted(-reach, -reach, reach, reach);
}

void paintGlow(QPainter& painter, const QRectF& target) {
    const QRectF place = glowPlace(target);
    const qreal radius = place.width() / 2;
    // Brightest where the ghost's edge will lie, fading out to nothing at the glow's rim.
    const qreal edge = std::min(target.width(), target.height()) / 2 / radius;
    QRadialGradient halo(place.center(), radius);
    halo.setColorAt(0, QColor(255, 255, 220, 255));
    halo.setColorAt(edge, QColor(255, 250, 150, 255));
    // Halfway from the edge to the rim: about 0.77 for an edge at 0.54.
    halo.setColorAt(edge + (1 - edge) * 0.5, QColor(255, 215, 40, 200));
    // Fully transparent at the rim, so the ellipse shows no hard outline.
    halo.setColorAt(1, QColor(255, 190, 0, 0));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(place);
    painter.restore();
}

namespace {

constexpr int kPraiseFontPx = 56;
constexpr int kCountsFontPx = 40;
constexpr qreal kEndPadding = 24;
constexpr qreal kEndGap = 22;

}  // namespace

// The picture stands left of the text and the taller of the two sets the height. The width is the
// picture's and the wider line's plus 70: two paddings of 24 and a gap of 22. Empty `counts` take
// no room.
QRectF sessionEndPlace(const QRect& client, QSizeF pictureSize, const QString& praise,
                       const QString& counts) {
    const QFontMetrics big(bannerFont(kPraiseFontPx));
    const QFontMetrics small(bannerFont(kCountsFontPx));
    qreal textWidth = big.horizontalAdvance(praise);
    qreal textHeight = big.height();
    if (!counts.isEmpty()) {
        textWidth = std::max<qreal>(textWidth, small.horizontalAdvance(counts));
        textHeight += small.height();
    }
    const qreal width = kEndPadding + pictureSize.width() + kEndGap + textWidth + kEndPadding;
    const qreal height = std::max(pictureSize.height(), textHeight) + 2 * kEndPadding;
    const QPointF centre = QRectF(client).center();
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

void paintSessionEnd(QPainter& painter, const QRect& client, QSizeF pictureSize,
                     const std::function<void(const QRectF&)>& paintPicture, const QString& praise,
                     const QString& counts) {
    const QRectF card = sessionEndPlace(client, pictureSize, praise, counts);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintCardFace(painter, card);
    // The picture is centred on the card's height. The callback may change pen, brush and font:
    // the text sets its own pen and font below, and the final restore undoes the rest.
    paintPicture(
        QRectF(QPointF(card.left() + kEndPadding, card.center().y() - pictureSize.height() / 2),
               pictureSize));

    const QFont bigFont = bannerFont(kPraiseFontPx);
    const QFont smallFont = bannerFont(kCountsFontPx);
    const QFontMetrics big(bigFont);
    const QFontMetrics small(smallFont);
    // Only the lines that are drawn count, so praise without counts is centred on the card by
    // itself.
    const qreal textHeight = big.height() + (counts.isEmpty() ? 0 : small.height());
    const qreal left = card.left() + kEndPadding + pictureSize.width() + kEndGap;
    const qreal top = card.center().y() - textHeight / 2;
    painter.setPen(kInk);
    painter.setFont(bigFont);
    painter.drawText(QPointF(left, top + big.ascent()), praise);
    if (!counts.isEmpty()) {
        painter.setFont(smallFont);
        painter.setPen(kAnswerGreen);
        painter.drawText(QPointF(left, top + big.height() + small.ascent()), counts);
    }
    painter.restore();
}

}  // namespace kutyapik
