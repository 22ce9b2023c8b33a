#pragma once

// The toolkit's floor: the least a Qt widget program does to show a window of the game's size with
// one painted picture, so the game's own costs can be read against it in the same run.

#include <QImage>
#include <QRect>
#include <QWidget>

namespace kutyapik::floor {

// The game window's client size, in pixels.
inline constexpr int kWidthPx = 951;
inline constexpr int kHeightPx = 592;

// A 951 x 592 window that paints one picture, made once at start-up, and on top of it one
// 50 x 50 square (when `square` is not empty) in one of two colours.
class FloorWindow : public QWidget {
public:
    FloorWindow();

    // Shows the square at `square` in the other colour, and repaints only the pixels that changed.
    void moveSquare(QRect square);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QRect square_;
    bool lightSquare_ = false;
};

}  // namespace kutyapik::floor
