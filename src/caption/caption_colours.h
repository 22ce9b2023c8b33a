#pragma once

// Colours of the title bar, as the desktop palette gives them.
//
// The title-bar colour of the active window is the palette's Active Highlight, that of an
// inactive window its Inactive Highlight. Qt's stock palette (and so a desktop that sets none of
// its own) gives both groups the same highlight, which would leave no visible difference between
// an active and an inactive title bar; in that case the inactive title bar takes the Disabled
// Highlight, a grey.
//
// Ramp colours are kept as 0x00BBGGRR values (red in the low byte), the layout in which the ramp
// is computed.

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace kutyapik::caption {

using ColourRef = std::uint32_t;

inline constexpr ColourRef kBlack = 0;

ColourRef toColourRef(const QColor& colour);
QColor fromColourRef(ColourRef colour);

struct CaptionColours {
    QColor active;
    QColor inactive;
};

CaptionColours captionColours(const QPalette& palette);

}  // namespace kutyapik::caption
