#pragma once

// The playing child's picture, small, in the band above the sea where the designed scene has
// nothing: a child sees who is playing, and a click on it brings the picker back. Shown only when
// there is more than one child to tell apart.

#include <QRect>
#include <QWidget>
#include <functional>

#include "children.h"
#include "picture_catalog.h"

namespace kutyapik {

class PlayerBadge : public QWidget {
public:
    // Where it sits in the game window's designed pixels: left of the window's title line.
    static constexpr QRect kPlace{10, 3, 34, 34};

    PlayerBadge(PictureCatalog& pictures, QWidget* parent);

    // Shows `face` (an asset name) for `child`.
    void showChild(const Child& child, const QString& face);

    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureCatalog& pictures_;
    QString face_;
};

}  // namespace kutyapik
