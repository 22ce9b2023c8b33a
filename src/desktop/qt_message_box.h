#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "services.h"

namespace kutyapik {

// Message boxes on QMessageBox. The box is modal for the user, but the application's event loop
// keeps running under it, so the game's timers go on ticking while it waits.
// The prompt and the title are the game's texts, shown in the language the application speaks.
class QtMessageBox final : public MessageBoxService {
    Q_DECLARE_TR_FUNCTIONS(QtMessageBox)

public:
    // Boxes are centred over `parent` once there is one; before that, on the screen.
    void setParent(QWidget* parent) { parent_ = parent; }
    int show(std::string_view prompt, int style, std::string_view title) override;

    // Runs before a box opens: what the asking handler changed so far is drawn first, as the
    // window repaints while the box waits.
    std::function<void()> beforeShow;

    // How much larger than designed the game is shown now (full screen): the box's text and icon
    // grow with it, so that a question over a scaled game reads at the same size. Unset, 1.
    std::function<qreal()> gameScale;

private:
    QPointer<QWidget> parent_;
};

}  // namespace kutyapik
