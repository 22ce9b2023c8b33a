#pragma once

// The button that starts practice, where the game chooses the sums: a mode button like the two
// of the design, with a picture in place of a word (a child need not read to find it) on a face
// of the star's pale gold, told apart from the modes' at a glance. It sits directly above
// «Сложение», as wide and as high, in the band above the side panel that the design leaves
// empty.

#include <QRect>

#include "flat_button.h"
#include "scene_objects.h"
#include "view_scale.h"

namespace kutyapik {

class PracticeButton final : public FlatButton {
public:
    // Looks like `modeButton` (which must outlive it) and sits above it.
    PracticeButton(const Button& modeButton, QWidget* parent);

    static constexpr Rgb kFace{255, 240, 170};

    // Where it sits in the window's designed pixels.
    static QRect placeAbove(const Button& modeButton);
    // Lays it out, its edges and picture, for the scene shown at `scale`.
    void layOut(const ViewScale& scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Button& modeButton_;
};

}  // namespace kutyapik
