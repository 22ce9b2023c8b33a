#pragma once

// How far two renderings of one drawing lie apart, for tests that compare pictures drawn two ways.

#include <QImage>
#include <cstdlib>

namespace kutyapik::testing {

// The mean difference of two images of one size, per channel, from 0 to 255.
inline double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

}  // namespace kutyapik::testing
