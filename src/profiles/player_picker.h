#pragma once

// Who plays: one large picture per child over the whole game window, the name under it when a
// parent gave one. A child who cannot read finds its own picture; the child who played last is
// chosen already, so Enter (or a click on any picture) is all it takes. Arrow keys move the
// choice, Enter or Space takes it; Escape leaves the choice as it was, when there is one.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "children.h"
#include "picture_catalog.h"

namespace kutyapik {

class PlayerPicker : public QWidget {
public:
    // `faces`: the pictures' asset names, a child's being faces[picture % faces.size()].
    PlayerPicker(PictureCatalog& pictures, std::vector<QString> faces, QWidget* parent);

    // Shows `children` with `preselected` (a profile number) chosen, over the whole parent, and
    // takes the keyboard. `mayLeave`: Escape closes it with the choice unchanged.
    void offer(std::vector<Child> children, std::int64_t preselected, bool mayLeave);

    std::function<void(const Child&)> chosen;
    std::function<void()> left;

    // The asset name of `child`'s picture among `faces`.
    static QString faceOf(const Child& child, const std::vector<QString>& faces);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Layout {
        int columns = 1;
        int tile = 0;  // a tile's side, in pixels of the widget
        QRect title;
        std::vector<QRect> tiles;
    };
    Layout layOut() const;
    int tileAt(QPoint point) const;
    void choose(int index);
    void move(int columnStep, int rowStep);

    PictureCatalog& pictures_;
    std::vector<QString> faces_;
    std::vector<Child> children_;
    int selected_ = 0;
    int pressed_ = -1;
    bool mayLeave_ = false;
};

}  // namespace kutyapik
