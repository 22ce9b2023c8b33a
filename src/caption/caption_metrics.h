#pragma once

// The sizes, in logical pixels, that the gradient title bar is laid out with. They are this title
// bar's own metrics, not the desktop's: the frame and caption buttons around the ramp are drawn by
// our FramedWindow, which is built to the same numbers.

namespace kutyapik::caption {

struct CaptionMetrics {
    int frame = 4;           // F: where the ramp starts, from the window's left and top edges
    int buttonWidth = 18;    // B: the width a caption button takes, spacing included
    int captionHeight = 19;  // C: the title bar's height, its bottom line included
    int buttonHeight = 18;   // the caption button's height; the icon is 2 pixels smaller
};

// The ramp and caption are composed in an off-screen image of this height before one copy puts
// them on the window. A title bar taller than this is drawn cut off at the bottom.
inline constexpr int kOffscreenHeight = 50;

// The ramp is cut into bands of this width (the last band takes the remainder).
inline constexpr int kBandWidth = 8;

}  // namespace kutyapik::caption
