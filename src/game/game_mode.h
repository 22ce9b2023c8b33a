#pragma once

// The two arithmetic modes run the same steps on the same sprites; this table holds everything in
// which they differ, so each twin handler (Timer2_Timer and Timer8_Timer, ...) is one shared body
// called with its mode.

#include "integer.h"
#include "record_of_play.h"
#include "scene_objects.h"
#include "timer_queue.h"

namespace kutyapik {

class GameWindow;

struct GameMode {
    PlayMode kind;
    Timer& planeTimer;  // 400 ms: flight, release, mid-flight drop; enabled = the mode runs
    Timer& fallTimer;   // 20 ms: fall and catch
    Timer& boatTimer;   // 100 ms: the rescue voyage
    Timer& lossTimer;   // 20 ms: one tick per lost character

    // The operand as the child chose it; read from the caption on every fall tick, so a click
    // during a fall retargets the catch.
    const Label& operandLabel;
    // The right ghost for character n is n + operandSign × operand.
    int operandSign;
    // A right ghost outside 0..highestAnswer falls back to ghost 0.
    Integer highestAnswer;

    void (GameWindow::*playSaveSound)();
    // Chooses the next character into drawnNumber at a new pass of the plane ...
    void (GameWindow::*drawAtNewPass)();
    // ... and for a drop from under the plane in mid-flight.
    void (GameWindow::*drawForMidFlightDrop)();
};

}  // namespace kutyapik
