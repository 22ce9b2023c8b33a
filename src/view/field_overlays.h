#pragma once

// What is drawn over the field to tell the player about the controls beside the game and about
// practice: large and plain enough for a child who cannot read yet, with a symbol beside every
// word. `client` is the field's client area in the painter's coordinates (unscaled field pixels).

#include <QRect>
#include <QString>
#include <functional>

#include "arithmetic_facts.h"

class QPainter;

namespace kutyapik {

// Dims the whole field and shows `text` with the two bars of a pause in a banner in its middle.
void paintPauseBanner(QPainter& painter, const QRect& client, const QString& text);

// A hint near the top of the field: a speaker, with sound waves when `soundOn`, crossed out
// otherwise, and `text`.
void paintSoundHint(QPainter& painter, const QRect& client, bool soundOn, const QString& text);
// The hint of the voice switched on or off: a speech balloon, talking or crossed out.
void paintVoiceHint(QPainter& painter, const QRect& client, bool voiceOn, const QString& text);

// The same hint with the star of practice beside `text`.
void paintPracticeHint(QPainter& painter, const QRect& client, const QString& text);
// Where any of the hints lies.
QRectF hintPlace(const QRect& client, const QString& text);

// A sum just lost in practice, with its answer, in big digits on a white card centred across
// `client` with its foot at `foot`; a subtraction has its addition under it ("13 − 6 = 7", then
// "7 + 6 = 13"), the sum that the subtraction undoes.
void paintSumCard(QPainter& painter, const QRect& client, qreal foot, const Fact& fact);
QRectF sumCardPlace(const QRect& client, qreal foot, const Fact& fact);
// The sum as the card shows it, the real minus sign in a subtraction; its addition for a
// subtraction, nothing for an addition.
QString sumText(const Fact& fact);
QString additionUndoneBy(const Fact& fact);

// A soft bright halo around `target` (a ghost's place), to be drawn under it.
void paintGlow(QPainter& painter, const QRectF& target);
QRectF glowPlace(const QRectF& target);

// The end of a practice session: a card in the middle of the field with a picture painted by
// `paintPicture` into the box of `pictureSize` it is given, the `praise` and, under it, the
// `counts` (none when empty).
void paintSessionEnd(QPainter& painter, const QRect& client, QSizeF pictureSize,
                     const std::function<void(const QRectF&)>& paintPicture, const QString& praise,
                     const QString& counts);
QRectF sessionEndPlace(const QRect& client, QSizeF pictureSize, const QString& praise,
                       const QString& counts);

}  // namespace kutyapik
