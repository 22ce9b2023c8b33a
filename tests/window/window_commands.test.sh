#!/usr/bin/env bash
# The window commands on the real window: the exit button asks its question (whatever mouse
# button, even when released off the button) while the game goes on; No keeps playing; the about
# button opens the about window, which "Ок", Enter and its close box put away and the next press
# makes afresh, never two at once; Yes ends the program with the about window open.
source "$(dirname "$0")/lib.sh"

readonly about_title='"Каютик"'
shot="$KUTYAPIK_WORK/commands.png"

# The game window's client area starts at (3, 22) inside its painted frame.
at_client() {
    local x=$1 y=$2
    xdotool mousemove $((GX + 3 + x)) $((GY + 22 + y))
}
# The field's client area in a fresh screenshot, as a file of its own.
field_now() {
    /usr/bin/import -window root "$shot"
    /usr/bin/convert "$shot" -crop "789x501+$((GX + 3 + 10))+$((GY + 22 + 42))" +repage "$1"
}
differ() {
    local difference
    difference=$(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true)
    [[ ${difference%% *} != 0 ]]
}
# True once the field looks different from the picture in FILE: the game is moving.
field_moves_from() {
    field_now "$KUTYAPIK_WORK/field-now.png"
    differ "$1" "$KUTYAPIK_WORK/field-now.png"
}
about_windows() {
    xdotool search --all --onlyvisible --pid "$GAME_PID" --name "^${about_title}\$" 2>/dev/null | wc -l
}
no_about_window() { [[ $(about_windows) == 0 ]]; }
question_gone() { ! window_named "Veved Ivadized!" "$GAME_PID"; }
gone() { ! process_alive "$1"; }
# The client area of a decorated window on the screen: AX, AY, AWIDTH, AHEIGHT. (xdotool counts
# the window manager's frame into the position.)
client_of() {
    local info
    info=$(xwininfo -id "$1")
    AX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    AY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    AWIDTH=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    AHEIGHT=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# Client places, in pixels (twips / 15).
readonly exit_x=927 exit_y=565        # Image20, the exit button
readonly about_x=25 about_y=565       # Image18, the about button
readonly addition_x=876 addition_y=52 # Command1

start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
xdotool windowactivate --sync "$game"
eval "$(xdotool getwindowgeometry --shell "$game" | sed 's/^/G/')"  # GX, GY, GWIDTH, GHEIGHT

# Addition mode, so that the plane flies.
at_client $addition_x $addition_y
xdotool click 1
sleep 4  # the plane comes into the field

# Left button down on the exit button: it sinks; released away from it: the question all the same.
field_now "$KUTYAPIK_WORK/field-before.png"
at_client $exit_x $exit_y
xdotool mousedown 1
sleep 0.3
screenshot exit-pressed >/dev/null
at_client 400 300
xdotool mouseup 1
box=$(wait_for_window "Veved Ivadized!" "$GAME_PID")
screenshot exit-question >/dev/null
field_now "$KUTYAPIK_WORK/field-question.png"
wait_until 5 field_moves_from "$KUTYAPIK_WORK/field-question.png" ||
    fail "the game stood still while the question was open"

xdotool windowactivate --sync "$box" key Escape  # No
wait_until 5 question_gone || fail "the question stayed after No"
process_alive "$GAME_PID" || fail "No ended the program"
field_now "$KUTYAPIK_WORK/field-after-no.png"
wait_until 5 field_moves_from "$KUTYAPIK_WORK/field-after-no.png" || fail "the game stopped after No"

# The right button asks too.
at_client $exit_x $exit_y
xdotool click 3
box=$(wait_for_window "Veved Ivadized!" "$GAME_PID")
xdotool windowactivate --sync "$box" key Escape
wait_until 5 question_gone || fail "the question stayed after the second No"

# The about window: "Ок" puts it away, Enter on "Ок" and the close box do too; the next press makes
# it again.
for put_away in click-ok enter close-box; do
    at_client $about_x $about_y
    xdotool click 1
    about=$(wait_for_window "$about_title" "$GAME_PID")
    at_client $about_x $about_y
    xdotool click 1  # a second press brings the same window forward
    sleep 0.5
    [[ $(about_windows) == 1 ]] || fail "$(about_windows) about windows after two presses"
    client_of "$about"  # AX, AY, AWIDTH, AHEIGHT
    [[ $AWIDTH == 320 && $AHEIGHT == 206 ]] || fail "the about window is ${AWIDTH}x${AHEIGHT}"
    extents=$(xprop -id "$about" _NET_FRAME_EXTENTS)
    [[ $extents =~ =\ [0-9]+,\ [0-9]+,\ ([0-9]+), && ${BASH_REMATCH[1]} -gt 0 ]] ||
        fail "the about window has no title bar of the window manager: $extents"
    [[ $put_away == click-ok ]] && screenshot about-window >/dev/null
    case $put_away in
        click-ok) xdotool mousemove $((AX + 143 + 16)) $((AY + 168 + 12)) click 1 ;;
        enter) xdotool windowactivate --sync "$about" key Return ;;
        close-box) xdotool windowactivate --sync "$about" key alt+F4 ;;
    esac
    wait_until 5 no_about_window || fail "$put_away did not put the about window away"
    process_alive "$GAME_PID" || fail "$put_away on the about window ended the program"
done

# Yes, with the about window open, ends the program and both windows.
at_client $about_x $about_y
xdotool click 1
wait_for_window "$about_title" "$GAME_PID" >/dev/null
at_client $exit_x $exit_y
xdotool click 1
box=$(wait_for_window "Veved Ivadized!" "$GAME_PID")
xdotool windowactivate --sync "$box" key Return  # Yes, the default
wait_until 2 gone "$GAME_PID" || fail "Yes did not end the program"
wait "$GAME_PID" || fail "the program ended with an error: $(cat "$GAME_LOG")"
echo "window commands: passed"
