#pragma once

// Every object of the game window as it stands when the window is created: the field Picture1 and
// its sprites, the side panel, the buttons, the lines and the thirteen timers. Objects keep the
// names they were designed with; the game's handlers reach them by these names.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "scene_objects.h"
#include "timer_queue.h"

namespace kutyapik {

inline constexpr int kGhostCount = 21;      // Image4(0..20)
inline constexpr int kCharacterCount = 21;  // Image5(0..20)

// A control array such as Image5: elements reached as Image5(n), n = 0..count - 1.
class SpriteArray {
public:
    SpriteArray(const std::string& name, int count);
    // Throws std::out_of_range for an index the array does not have.
    Sprite& operator()(int index) { return *elements_.at(static_cast<std::size_t>(index)); }
    const Sprite& operator()(int index) const {
        return *elements_.at(static_cast<std::size_t>(index));
    }
    int count() const { return static_cast<int>(elements_.size()); }

private:
    std::vector<std::unique_ptr<Sprite>> elements_;
};

// The field: a child window with a sunken border and a picture, holding its own sprites.
struct Field {
    float left = 0;  // window twips, outer edge of the border
    float top = 0;
    float width = 0;
    float height = 0;
    int borderPx = 2;
    Picture picture;
    DrawingOrder order;  // back to front
};

class GameScene {
public:
    explicit GameScene(TimerQueue& clock);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // The window itself.
    std::string caption = "Каютик";
    float clientWidth = 14265;  // twips, 951 pixels
    float clientHeight = 8880;  // twips, 592 pixels
    Picture background;
    DrawingOrder windowOrder;  // labels, sprites and lines of the window, back to front

    // The field and its objects.
    Field Picture1;
    Sprite Image1{"Image1"};                    // the strip of breaking waves: the sea's surface
    Sprite Image2{"Image2"};                    // the plane
    Sprite Image3{"Image3"};                    // the crocodile
    SpriteArray Image4{"Image4", kGhostCount};  // the ghosts, the targets
    SpriteArray Image5{"Image5", kCharacterCount};  // the falling characters
    Sprite Image6{"Image6"};                        // the rescue boat
    Sprite Image7{"Image7"};                        // the jaws in the sea
    Sprite Image10{"Image10"};
    Sprite Image11{"Image11"};
    Sprite Image12{"Image12"};
    Sprite Image13{"Image13"};  // the sad cloud
    Sprite Image14{"Image14"};
    Sprite Image15{"Image15"};
    Sprite Image16{"Image16"};  // the smiling cloud
    Sprite Image24{"Image24"};
    Label Label10{"Label10"};  // the welcome verse

    // The side panel.
    Label Label1{"Label1"};
    Button Command1{"Command1"};
    Sprite Image8{"Image8"};
    Label Label4{"Label4"};
    Label Label3{"Label3"};  // the addend
    Label Label5{"Label5"};
    Sprite Image9{"Image9"};
    Button Command2{"Command2"};
    Sprite Image22{"Image22"};
    Label Label12{"Label12"};
    Label Label13{"Label13"};  // the subtrahend
    Label Label11{"Label11"};
    Sprite Image21{"Image21"};
    Label Label6{"Label6"};
    Label Label7{"Label7"};  // saved count
    Label Label8{"Label8"};
    Label Label9{"Label9"};     // lost count
    Sprite Image23{"Image23"};  // preview of the current character
    Line Line1{"Line1"};
    Sprite Image25{"Image25"};  // the web link banner
    Line Line2{"Line2"};
    Label Label2{"Label2"};     // hidden holder of the current character's number
    Sprite Image20{"Image20"};  // exit button
    Sprite Image19{"Image19"};  // exit button, pressed
    Sprite Image18{"Image18"};  // about button
    Sprite Image17{"Image17"};  // about button, pressed
    Label Label31{"Label31"};
    Label Label33{"Label33"};
    Label Label32{"Label32"};
    Label Label30{"Label30"};

    // Addition mode: plane, fall, boat, two that never tick, loss.
    Timer Timer1;
    Timer Timer2;
    Timer Timer3;
    Timer Timer4;
    Timer Timer5;
    Timer Timer6;
    // Subtraction mode, the same roles.
    Timer Timer7;
    Timer Timer8;
    Timer Timer9;
    Timer Timer10;
    Timer Timer11;
    Timer Timer12;
    // The plane's picture, always.
    Timer Timer13;

private:
    void buildField();
    void buildSidePanel();
    void buildFooter();
};

}  // namespace kutyapik
