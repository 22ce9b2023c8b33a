#include "flat_button.h"

#include <QColor>

#include "scene_painter.h"

namespace kutyapik {

void styleFlatButton(QPushButton& widget, const Button& button) {
    widget.setFont(qtFont(button.font));
    const QColor face(button.faceColor.red, button.faceColor.green, button.faceColor.blue);
    widget.setStyleSheet(QString("QPushButton { background: %1; color: black;"
                                 " border: 2px outset %2; border-radius: 0; padding: 0; }"
                                 "QPushButton:pressed { border-style: inset; }"
                                 "QPushButton:focus { outline: 1px dotted black; }")
                             .arg(face.name(), face.darker(120).name()));
}

}  // namespace kutyapik
