/*
 * Keeps one current window with its view. show() makes or raises it; the window's handlers call
 * back through the host methods, which hide it or move it to released_, where it outlives the
 * running handler until the next show().
 */
#include "about_window_reference.h"

namespace kutyapik {

AboutWindowReference::AboutWindowReference(TitleBarService& titleBar, ViewFactory makeView)
    : titleBar_(titleBar), makeView_(std::move(makeView)) {}

AboutWindowReference::~AboutWindowReference() = default;

void AboutWindowReference::show() {
    released_.clear();  // none of their handlers can be running now
    if (!current_) {
        auto loaded = std::make_unique<Loaded>();
        loaded->window = std::make_unique<AboutWindow>(AboutServices{titleBar_, *this});
        loaded->view = makeView_(*loaded->window);
        current_ = std::move(loaded);
        current_->window->Form_Load();
    }
    current_->view->showModeless();
}

void AboutWindowReference::hideAboutWindow() {
    if (current_) {
        current_->view->hideWindow();
    }
}

void AboutWindowReference::forgetAboutWindow() {
    release();
}

void AboutWindowReference::destroyAboutWindow() {
    // Hiding comes first: after release() current_ is null and the view could no longer be
    // reached.
    hideAboutWindow();
    release();
}

void AboutWindowReference::release() {
    if (current_) {
        released_.push_back(std::move(current_));
    }
}

}  // namespace kutyapik
