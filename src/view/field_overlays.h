#pragma once

// What is drawn over the field to tell the player about the controls beside the game: large and
// plain enough for a child who cannot read yet, with a symbol beside every word. `client` is the
// field's client area in the painter's coordinates (unscaled field pixels).

#include <QRect>
#include <QString>

class QPainter;

namespace kutyapik {

// Dims the whole field and shows `text` with the two bars of a pause in a banner in its middle.
void paintPauseBanner(QPainter& painter, const QRect& client, const QString& text);

// A hint near the top of the field: a speaker, with sound waves when `soundOn`, crossed out
// otherwise, and `text`.
void paintSoundHint(QPainter& painter, const QRect& client, bool soundOn, const QString& text);

}  // namespace kutyapik
