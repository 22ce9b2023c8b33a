#pragma once

// Whether the captions of a window's labels fit the boxes they are laid out in. Each caption is
// drawn on its own, in its font and unclipped (the view clips a caption to its box, which would
// hide one that runs over), and its inked pixels are held against its own box and against the ink
// of the other labels. The check knows no language: the tests of every language the window speaks
// run it on the same labels.
//
// Lay the labels out first (the view fits a growing label to its caption when it syncs).

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "scene_objects.h"
#include "scene_painter.h"

namespace kutyapik::testing {

// The pixels a caption inks (any alpha counts, however faint the edge), in the pixels of the
// label's container.
struct Ink {
    std::string what;  // the label's name and caption, for the report
    QRect box;         // the label's box
    QRect bounds;      // around the ink; empty for something that inks nothing
    std::vector<QPoint> pixels;
};

inline void collectInk(Ink& ink, const QImage& image, QPoint origin) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                const QPoint at = origin + QPoint(x, y);
                ink.pixels.push_back(at);
                ink.bounds |= QRect(at, QSize(1, 1));
            }
        }
    }
}

inline Ink captionInk(const Label& label) {
    Ink ink{label.name + " \"" + label.caption + "\"", pixelRect(label), {}, {}};
    // Room all round for a caption that runs over: as much again as the font is high.
    const int margin = qtFont(label.font).pixelSize() + 2;
    const QRect canvas = ink.box.adjusted(-margin, -margin, margin, margin);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-canvas.topLeft());
        drawCaption(painter, label);
    }
    collectInk(ink, image, canvas.topLeft());
    return ink;
}

// Whether some pixel of `a` lies on or right next to (the 8 neighbours) a pixel of `b`.
inline bool inksTouch(const Ink& a, const Ink& b) {
    const QRect near = a.bounds.adjusted(-1, -1, 1, 1);
    if (!near.intersects(b.bounds)) {
        return false;
    }
    // `a` grown by a pixel all round, row by row over `near`.
    std::vector<bool> grown(static_cast<std::size_t>(near.width() * near.height()), false);
    const auto cell = [&near](QPoint p) {
        return static_cast<std::size_t>((p.y() - near.top()) * near.width() + p.x() - near.left());
    };
    for (const QPoint& p : a.pixels) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                grown[cell(p + QPoint(dx, dy))] = true;
            }
        }
    }
    return std::any_of(b.pixels.begin(), b.pixels.end(),
                       [&](QPoint p) { return near.contains(p) && grown[cell(p)]; });
}

inline std::string describe(const QRect& r) {
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " +
           std::to_string(r.top()) + ".." + std::to_string(r.bottom());
}

// One line for each visible label whose ink leaves its box and for each two visible labels whose
// inks overlap or touch (no clear pixel between them); nothing when every caption fits. The
// labels share one container.
inline std::vector<std::string> captionLayoutFaults(const std::vector<const Label*>& labels) {
    std::vector<Ink> inks;
    for (const Label* label : labels) {
        if (label->visible) {
            inks.push_back(captionInk(*label));
        }
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < inks.size(); ++i) {
        const Ink& ink = inks[i];
        if (!ink.bounds.isEmpty() && !ink.box.contains(ink.bounds)) {
            faults.push_back(ink.what + " inks " + describe(ink.bounds) + " outside its box " +
                             describe(ink.box));
        }
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            if (inksTouch(ink, inks[j])) {
                faults.push_back(ink.what + " and " + inks[j].what + " run into each other");
            }
        }
    }
    return faults;
}

// The labels among `order`'s objects, shown or not.
inline std::vector<const Label*> labelsOf(const DrawingOrder& order) {
    std::vector<const Label*> labels;
    for (const SceneObject* object : order.backToFront()) {
        if (object->kind == SceneObject::Kind::Label) {
            labels.push_back(static_cast<const Label*>(object));
        }
    }
    return labels;
}

}  // namespace kutyapik::testing
