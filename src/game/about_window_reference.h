#pragma once

// The program's one reference to the about window. A request to show it makes a new window when
// the reference is empty (running its load step) and otherwise brings the one it holds forward,
// so there is never more than one. "Ок" hides the window and empties the reference; the close box
// destroys the window. Either way the next request loads a fresh window in its start state.

#include <functional>
#include <memory>
#include <vector>

#include "about_window.h"

namespace kutyapik {

// The screen side of one about window. Destroying it takes the window off the screen without
// running any of its handlers.
class AboutWindowView {
public:
    virtual ~AboutWindowView() = default;
    // Shows the window without a mode, or brings it forward when it is shown.
    virtual void showModeless() = 0;
    virtual void hideWindow() = 0;
};

class AboutWindowReference final : public AboutWindowService, private AboutWindowHost {
public:
    // Makes the view of a new about window; it is shown only after the window's load step.
    using ViewFactory = std::function<std::unique_ptr<AboutWindowView>(AboutWindow&)>;

    AboutWindowReference(TitleBarService& titleBar, ViewFactory makeView);
    ~AboutWindowReference() override;

    void show() override;

    // The window the reference designates; null when it is empty.
    AboutWindow* window() const { return current_ ? current_->window.get() : nullptr; }

private:
    struct Loaded {
        std::unique_ptr<AboutWindow> window;
        std::unique_ptr<AboutWindowView> view;  // goes before the window it shows
    };

    void hideAboutWindow() override;
    void forgetAboutWindow() override;
    void destroyAboutWindow() override;
    // Lets go of the current window. Its own handler may be running, so it is kept, hidden,
    // until the next request or the program's end.
    void release();

    TitleBarService& titleBar_;
    ViewFactory makeView_;
    std::unique_ptr<Loaded> current_;
    std::vector<std::unique_ptr<Loaded>> released_;
};

}  // namespace kutyapik
