#!/usr/bin/env bash
# Closing the game window by any means ends the real program at once, without a question and
# with the about window, if it is open: the painted close button, Alt+F4 through the window
# manager, a termination signal (also while the exit question waits).
source "$(dirname "$0")/lib.sh"

readonly about_title='"Каютик"'

# Waits at most MILLISECONDS for the process PID to end well; fails when it does not.
ends_well_within() {
    ends_within "$@"
    wait "$2" || fail "$3: the program ended with an error: $(cat "$GAME_LOG")"
}

# Starts the game and makes its window active; GX, GY, GWIDTH, GHEIGHT tell where it is.
start_and_focus() {
    start_game
    game=$(wait_for_window "Каютик" "$GAME_PID")
    xdotool windowactivate --sync "$game"
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$game" | sed 's/^/G/')"
}

# Opens the about window with the about button (client pixel 25, 565); leaves the game active.
open_about() {
    xdotool mousemove $((GX + 3 + 25)) $((GY + 22 + 565)) click 1
    wait_for_window "$about_title" "$GAME_PID" >/dev/null
    xdotool windowactivate --sync "$game"
    sleep 0.3
}

# The painted close button: 16 x 14 pixels, its right edge 4 pixels in from the window's, 5 down.
start_and_focus
open_about
xdotool mousemove $((GX + GWIDTH - 12)) $((GY + 12)) click 1
ends_well_within 1000 "$GAME_PID" "close button"

start_and_focus
xdotool key alt+F4
ends_well_within 1000 "$GAME_PID" "Alt+F4"

start_and_focus
open_about
kill -TERM "$GAME_PID"
ends_well_within 1000 "$GAME_PID" "SIGTERM"

start_and_focus
xdotool mousemove $((GX + 3 + 927)) $((GY + 22 + 565)) click 1
wait_for_window "Veved Ivadized!" "$GAME_PID" >/dev/null
kill -TERM "$GAME_PID"
ends_well_within 1000 "$GAME_PID" "SIGTERM while the exit question waits"
echo "window close: passed"
