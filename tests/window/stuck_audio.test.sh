#!/usr/bin/env bash
# An audio device that never answers does not hold the game when the player leaves: the device is
# a pipe nobody reads, so opening it blocks the sound thread for good; the close box and a
# termination signal still end the program at once, with a line that says why the end was cut
# short and the exit code of a normal end, and so does the close box after M turned the sound off.
source "$(dirname "$0")/lib.sh"

device="$KUTYAPIK_WORK/device.fifo"
mkfifo "$device"
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$device"

# Waits at most SECONDS for the process PID to end; fails when it does not, or ends badly.
ends_within() {
    local seconds=$1 pid=$2 what=$3
    local deadline=$(($(date +%s) + seconds))
    while process_alive "$pid"; do
        (($(date +%s) < deadline)) || fail "$what: the program still runs after $seconds s"
        sleep 0.05
    done
    wait "$pid" || fail "$what: the program ended with an error: $(cat "$GAME_LOG")"
    grep -q "kutyapik: end: still tidying up" "$GAME_LOG" ||
        fail "$what: the cut-short end was not said: $(cat "$GAME_LOG")"
}

# The sound thread opens the device as the first mode starts.
stuck_game() {
    start_game
    game=$(wait_for_window "Каютик" "$GAME_PID")
    xdotool windowactivate --sync "$game"
    click_client "$game" 876 54  # Command1, addition
    sleep 1.5
    process_alive "$GAME_PID" || fail "the game ended by itself: $(cat "$GAME_LOG")"
}

stuck_game
kill -TERM "$GAME_PID"
ends_within 5 "$GAME_PID" "a termination signal"

stuck_game
read -r left top < <(window_origin "$game")
width=$(xdotool getwindowgeometry --shell "$game" | awk -F= '/^WIDTH=/{print $2}')
# The painted close button, 4 pixels in from the window's right edge.
xdotool mousemove $((left + width - 12)) $((top + 12)) click 1
ends_within 5 "$GAME_PID" "the close box"

# M switches the sound off on the window's thread while the sound's end still waits for the
# device: the window goes on (the close box is heard), and the end is bounded all the same.
stuck_game
xdotool key m
read -r left top < <(window_origin "$game")
width=$(xdotool getwindowgeometry --shell "$game" | awk -F= '/^WIDTH=/{print $2}')
xdotool mousemove $((left + width - 12)) $((top + 12)) click 1
ends_within 5 "$GAME_PID" "the close box after M"

echo "stuck audio: passed"
