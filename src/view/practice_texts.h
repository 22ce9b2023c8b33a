#pragma once

// The words practice shows, in the language the game speaks: each beside a picture that says as
// much to a child who cannot read yet.

#include <QString>

#include "game_window.h"

namespace kutyapik {

QString practiceButtonToolTip();
// The practice button's name for screen readers.
QString practiceButtonName();
// The hint after a click on an operand in practice.
QString gameChoosesTheNumbers();
// The end of a session: the praise, and under it the sums saved of those answered (nothing when
// none was answered).
QString sessionEndPraise();
QString sessionEndCounts(const GameWindow::PracticeSummary& summary);

}  // namespace kutyapik
