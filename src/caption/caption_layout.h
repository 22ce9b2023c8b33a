#pragma once

// Where the parts of the gradient title bar go, in window coordinates (logical pixels, origin at
// the window's outer top-left corner). Rectangles are QRects: a band "from x = 892 to 905" has
// left() 892 and width 13.

#include <QRect>
#include <vector>

#include "caption_metrics.h"

namespace kutyapik::caption {

struct CaptionLayout {
    int rampWidth = 0;  // W: from the left frame to just short of three caption buttons
    int bandCount = 0;  // N: W / 8; zero or less when the window is too narrow for any band
    int bandWidth = 0;  // s: W / N, 8 once W reaches 64; 0 when there is no band
    // bandCount rectangles, each bandWidth wide, the last one reaching the ramp's end (F + W).
    std::vector<QRect> bands;
    QRect icon;  // empty when there is no icon
    QRect text;  // where the caption is written; may be empty in a narrow window
    // The part of the off-screen image that is put on the window (same place in both).
    QRect copied;
    // What the frame painter must leave alone so it does not paint over the ramp.
    QRect excluded;
};

CaptionLayout layOutCaption(int windowWidth, bool withIcon, const CaptionMetrics& metrics);

}  // namespace kutyapik::caption
