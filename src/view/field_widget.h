#pragma once

// The field Picture1: a child window with a sunken two-pixel border that shows the seascape and
// the field's sprites in their drawing order.

#include <QWidget>

#include "change_tracker.h"
#include "game_scene.h"
#include "label_fitter.h"
#include "picture_catalog.h"
#include "pointers.h"

namespace kutyapik {

class FieldWidget : public QWidget {
    Q_OBJECT
public:
    FieldWidget(GameScene& scene, PictureCatalog& pictures, const Pointers& pointers,
                QWidget* parent);

    // Repaints what changed in the field since the last call.
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintBorder(QPainter& painter) const;
    // The field's client area starts inside the border.
    QPoint toClient(QPoint widgetPoint) const;

    GameScene& scene_;
    PictureCatalog& pictures_;
    const Pointers& pointers_;
    LabelFitter labels_;
    ChangeTracker changes_;
};

}  // namespace kutyapik
