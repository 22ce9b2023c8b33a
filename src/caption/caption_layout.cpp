#include "caption_layout.h"

namespace kutyapik::caption {

CaptionLayout layOutCaption(int windowWidth, bool withIcon, const CaptionMetrics& metrics) {
    const int f = metrics.frame;
    const int b = metrics.buttonWidth;
    const int c = metrics.captionHeight;

    CaptionLayout layout;
    layout.rampWidth = windowWidth - 2 * f - 3 * b + 6;
    layout.bandCount = layout.rampWidth / kBandWidth;
    // Without a single band there is nothing to divide the ramp by; the ramp is then left out.
    layout.bandWidth = layout.bandCount > 0 ? layout.rampWidth / layout.bandCount : 0;
    const int w = layout.rampWidth;
    const int n = layout.bandCount;
    const int s = layout.bandWidth;

    QRect band(f, f, s, c - 1);
    for (int i = 0; i < n; ++i) {
        layout.bands.push_back(band);
        band.translate(s, 0);
        if (i == n - 2) {
            band.setWidth(f + w - band.left());  // the last band takes what is left
        }
    }

    int textStart = f;
    if (withIcon) {
        layout.icon = QRect(f + 1, f + 1, b - 2, metrics.buttonHeight - 2);
        textStart = f + b + 2;
    }
    const int textLeft = textStart + 2;
    layout.text = QRect(textLeft, f, f + w + s - 10 - textLeft, c - 1);
    layout.copied = QRect(f, f, w + s - 8, c - 1);
    layout.excluded = QRect(f, f, w + s - 6 - f, c + 3 - f);
    return layout;
}

}  // namespace kutyapik::caption
