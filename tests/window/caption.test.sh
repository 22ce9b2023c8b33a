#!/usr/bin/env bash
# The painted title bar of the real game window: a ramp from black to the title-bar colour with
# the lifebuoy and the caption in white, turning towards another colour while another window is
# active and back when the game is active again; dragging the title bar moves the window, a plain
# click on it leaves the window where it is; the close button ends the program.
source "$(dirname "$0")/lib.sh"

others=()
trap 'for pid in "${others[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

# Window managers differ in activation; giving the window the input focus works with or without.
focus() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
    wait_until 5 has_focus "$1" || fail "window $1 did not get the focus"
    sleep 0.3
}
has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }

# A statistic (ImageMagick fx expression) of a rectangle of a PNG: file, x, y, w, h, expression.
region() {
    /usr/bin/convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -format "%[fx:$6]" info:
}

is_true() { [[ $(awk "BEGIN { print ($1) ? 1 : 0 }") == 1 ]]; }

# Whether the ramp's right end, as now on screen (saved as shot NAME), has or lacks COLOUR.
right_end_is() { [[ $(pixel "$(screenshot "$1")" $((X + 900)) $((Y + 12))) == "$2" ]]; }
right_end_is_not() { ! right_end_is "$@"; }

start_game
game=$GAME_PID
id=$(wait_for_window "Каютик" "$game")
focus "$id"
eval "$(xdotool getwindowgeometry --shell "$id")"  # X, Y, WIDTH, HEIGHT
[[ $WIDTH == 957 && $HEIGHT == 617 ]] || fail "the window is ${WIDTH}x${HEIGHT}, not 957x617"

active=$(screenshot caption-active)
left=$(pixel "$active" $((X + 24)) $((Y + 6)))
right=$(pixel "$active" $((X + 900)) $((Y + 12)))
IFS=, read -r lr lg lb <<<"$left"
IFS=, read -r rr rg rb <<<"$right"
is_true "$lr + $lg + $lb < 30" || fail "the ramp does not start near black: $left"
is_true "$rr + $rg + $rb > 150" || fail "the ramp does not end in a colour: $right"
is_true "$(region "$active" $((X + 26)) $((Y + 4)) 60 18 maxima) > 0.95" ||
    fail "no white caption text after the icon"
is_true "$(region "$active" $((X + 5)) $((Y + 5)) 16 16 'mean.r - mean.g') > 0.1" ||
    fail "no red-and-white lifebuoy at the left of the title bar"

xmessage -geometry +0+0 "another window" &
others+=($!)
other=$(wait_for_window xmessage)  # xmessage does not say its process id
focus "$other"
wait_until 5 right_end_is_not caption-inactive "$right" ||
    fail "the ramp keeps the active colour while another window is active"
inactive="$KUTYAPIK_SHOTS/caption-inactive.png"
IFS=, read -r lr lg lb <<<"$(pixel "$inactive" $((X + 24)) $((Y + 6)))"
is_true "$lr + $lg + $lb < 30" || fail "the inactive ramp does not start near black"

focus "$id"
wait_until 5 right_end_is caption-active-again "$right" ||
    fail "the ramp does not return to the active colour"

xdotool mousemove $((X + 400)) $((Y + 12)) mousedown 1
for step in 1 2 3 4; do
    xdotool mousemove $((X + 400 + 15 * step)) $((Y + 12 + 10 * step))
    sleep 0.1
done
xdotool mouseup 1
sleep 0.5
before_x=$X before_y=$Y
eval "$(xdotool getwindowgeometry --shell "$id")"
[[ $X == $((before_x + 60)) && $Y == $((before_y + 40)) ]] ||
    fail "dragging the title bar by (60, 40) moved the window from $before_x,$before_y to $X,$Y"

# A quick click on the title bar is only a click: the window stays where it is, does not follow
# the pointer afterwards, and keeps its active colours.
xdotool mousemove $((X + 300)) $((Y + 12)) click 1
sleep 0.3
xdotool mousemove $((X + 350)) $((Y + 200))
sleep 0.2
xdotool mousemove $((X + 420)) $((Y + 320))
sleep 0.5
before_x=$X before_y=$Y
eval "$(xdotool getwindowgeometry --shell "$id")"
[[ $X == "$before_x" && $Y == "$before_y" ]] ||
    fail "a click on the title bar left the window following the pointer: $before_x,$before_y to $X,$Y"
right_end_is caption-after-click "$right" ||
    fail "after a click on the title bar the ramp is not in the active colour"

# The close button: 16 x 14 pixels, 4 pixels in from the window's right edge and 5 down.
xdotool mousemove $((X + WIDTH - 12)) $((Y + 12)) click 1
wait_until 10 bash -c "! kill -0 $game" || fail "the close button did not end the program"
echo "caption: passed"
