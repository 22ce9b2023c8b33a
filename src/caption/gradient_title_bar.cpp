/*
 * Keeps one widget slot per window and passes the requested slot's widget to the shared painter,
 * so setWindow has to come before installGradient.
 */
#include "gradient_title_bar.h"

namespace kutyapik::caption {

GradientTitleBar::GradientTitleBar(ModGradient& gradient) : gradient_(gradient) {}

void GradientTitleBar::setWindow(AppWindow window, QWidget* widget) {
    (window == AppWindow::Game ? game_ : about_) = widget;
}

void GradientTitleBar::installGradient(AppWindow window) {
    QWidget* widget = window == AppWindow::Game ? game_.data() : about_.data();
    if (widget != nullptr) {
        gradient_.InstallGradient(*widget);
    }
}

}  // namespace kutyapik::caption
