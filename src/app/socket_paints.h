#pragma once

namespace kutyapik {

// How the window's pixels reach an X server. By default Qt hands them over in shared memory, and
// before it paints where the server may still be reading the last picture it waits for the server
// to answer: a round trip, and two more wake-ups, for every repaint. In play the game repaints a
// falling character's 51 x 52 pixels, overlapping the last ones, seventeen times a second; sending
// those ten-odd kilobytes down the display connection costs less than waiting, and Qt does that
// when QT_XCB_NO_MITSHM is set. Other platforms never read it.
//
// Construct before the application object connects to the display, and call displayConnected()
// once it has: the variable leaves the environment again, so the programs the game starts (the
// browser) get the user's own. A choice the user made (the variable set, whatever its value) is
// theirs, and left alone.
class SocketPaints {
public:
    SocketPaints();
    void displayConnected() const;

private:
    bool chosenHere_ = false;
};

}  // namespace kutyapik
