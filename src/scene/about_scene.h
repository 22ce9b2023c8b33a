#pragma once

// The about window as designed: the game's name and purpose, its version and its author, and "Ок".
// Its objects share names with some of the game window's (Label1, Command1); the two sets never
// meet.

#include <string>

#include "scene_objects.h"

namespace kutyapik {

class AboutScene {
public:
    AboutScene();
    AboutScene(const AboutScene&) = delete;
    AboutScene& operator=(const AboutScene&) = delete;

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
};

}  // namespace kutyapik
