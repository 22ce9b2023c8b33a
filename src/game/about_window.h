#pragma once

// The about window: the game's name and purpose, its version and its author, and "Ок", which puts
// the window away. Like the game window, it is plain objects and handlers, so a test runs it
// without a display. Its objects share names with some of the game window's (Label1, Command1);
// the two sets never meet.

#include <string>

#include "integer.h"
#include "scene_objects.h"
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

class AboutWindow {
public:
    explicit AboutWindow(AboutServices services);
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    // The window is being made: asks for the painted title bar, which goes to the game window
    // alone, so this window keeps the desktop's standard one. A failure here is passed over.
    void Form_Load();
    // "Ок" (a click, or Space or Enter while it has the focus): hides the window and forgets it.
    void Command1_Click();
    // The close box, the window menu, Alt+F4: always granted (`cancel` is set to 0); the window
    // is destroyed. `unloadMode` is not looked at.
    void Form_QueryUnload(Integer& cancel, UnloadMode unloadMode);
    void Form_Unload(Integer& cancel);

    // The window itself.
    std::string caption = "\"Каютик\"";
    float clientWidth = 4800;   // twips, 320 pixels
    float clientHeight = 3090;  // twips, 206 pixels
    // 320 x 240 pixels drawn unscaled at the top-left; its bottom rows lie below the client area.
    Picture background = Picture::builtIn("about-background", 320, 240);

    // Its objects, in twips inside the client area.
    Label Label19{"Label19"};     // the game's name
    Label Label1{"Label1"};       // what it teaches
    Label Label2{"Label2"};       // the version
    Label Label3{"Label3"};       // one sentence on its purpose, wrapped to the label's width
    Label Label4{"Label4"};       // the author
    Button Command1{"Command1"};  // "Ок", the only control that takes the focus
    DrawingOrder order;           // the labels, back to front

private:
    AboutServices services_;
};

}  // namespace kutyapik
