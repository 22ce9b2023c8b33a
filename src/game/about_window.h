#pragma once

// The about window: its scene and the handlers of "Ок", which puts the window away, and of its
// close. Like the game window, it is plain objects and handlers, so a test runs it without a
// display.

#include "about_scene.h"
#include "integer.h"
#include "services.h"

namespace kutyapik {

// What the about window's handlers ask of the program that holds the window.
class AboutWindowHost {
public:
    virtual ~AboutWindowHost() = default;
    virtual void hideAboutWindow() = 0;
    // Empties the program's reference: the next request makes a new window.
    virtual void forgetAboutWindow() = 0;
    // Destroys the window the reference designates; the next request makes a new one.
    virtual void destroyAboutWindow() = 0;
};

struct AboutServices {
    TitleBarService& titleBar;
    AboutWindowHost& host;
};

class AboutWindow : public AboutScene {
public:
    explicit AboutWindow(AboutServices services) : services_(services) {}

    // The window is being made: asks for the painted title bar, which goes to the game window
    // alone, so this window keeps the desktop's standard one. A failure here is passed over.
    void Form_Load();
    // "Ок" (a click, or Space or Enter while it has the focus): hides the window and forgets it.
    void Command1_Click();
    // The close box, the window menu, Alt+F4: always granted (`cancel` is set to 0); the window
    // is destroyed. `unloadMode` is not looked at.
    void Form_QueryUnload(Integer& cancel, UnloadMode unloadMode);
    void Form_Unload(Integer& cancel);

private:
    AboutServices services_;
};

}  // namespace kutyapik
