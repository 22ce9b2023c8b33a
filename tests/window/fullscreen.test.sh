#!/usr/bin/env bash
# Full screen on the real window, at the screen size with-xvfb was given: `--fullscreen` shows the
# whole scene scaled to fill the screen's width or height, centred; clicks at the scaled places
# raise an operand, start a mode and open the exit question; F11 and Escape go back to the window.
source "$(dirname "$0")/lib.sh"

shot="$KUTYAPIK_WORK/shot.png"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
size="${screen_w}x${screen_h}"
# The scene is 951 x 592 pixels as designed.
scale=$(awk -v w="$screen_w" -v h="$screen_h" 'BEGIN { s = w / 951; if (h / 592 < s) s = h / 592; print s }')
origin_x=$(awk -v w="$screen_w" -v s="$scale" 'BEGIN { printf "%d", (w - int(951 * s + 0.5)) / 2 }')
origin_y=$(awk -v h="$screen_h" -v s="$scale" 'BEGIN { printf "%d", (h - int(592 * s + 0.5)) / 2 }')
# Screen pixel of scene pixel P along the axis whose scene origin is O.
on_screen() { awk -v o="$1" -v p="$2" -v s="$scale" 'BEGIN { printf "%d", o + (p + 0.5) * s }'; }
click_scene() { xdotool mousemove "$(on_screen "$origin_x" "$1")" "$(on_screen "$origin_y" "$2")" click 1; }
crop_scene() {
    local x=$1 y=$2 w=$3 h=$4 out=$5
    local sx sy sw sh
    sx=$(on_screen "$origin_x" "$x")
    sy=$(on_screen "$origin_y" "$y")
    sw=$(awk -v n="$w" -v s="$scale" 'BEGIN { printf "%d", n * s }')
    sh=$(awk -v n="$h" -v s="$scale" 'BEGIN { printf "%d", n * s }')
    /usr/bin/convert "$shot" -crop "${sw}x${sh}+${sx}+${sy}" +repage "$out"
}
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }
geometry_of() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w "x" h}'; }

start_game --fullscreen
game=$(wait_for_window "Каютик" "$GAME_PID")
full_screen() { [[ $(geometry_of "$game") == "$size" ]]; }
wait_until 10 full_screen || fail "the window is $(geometry_of "$game"), not the screen's $size"
xdotool windowactivate --sync "$game" || true
sleep 1
/usr/bin/import -window root "$shot"
cp "$shot" "$KUTYAPIK_SHOTS/fullscreen-$size.png"

# The two mode buttons' faces, scaled and in place: the scene fills the width or the height.
read -r bx by bw bh < <(colour_box "$shot" "#c0ffff")
[[ -n ${bx:-} ]] || fail "no mode button on the screen"
near "$((bx + bw / 2))" "$(on_screen "$origin_x" 876)" 3 || fail "the buttons are at x $bx, w $bw"
near "$by" "$(on_screen "$origin_y" 40)" $((2 + ${scale%.*} * 3)) || fail "the buttons start at y $by"
near "$((by + bh))" "$(on_screen "$origin_y" 177)" $((2 + ${scale%.*} * 3)) ||
    fail "the buttons end at y $((by + bh))"
((origin_x == 0 || origin_y == 0)) || fail "the scene fills neither the width nor the height"
crop_scene 185 272 56 56 "$KUTYAPIK_SHOTS/fullscreen-$size-ghost.png"

# Label3, the addend, at its scaled place.
crop_scene 860 90 30 40 "$KUTYAPIK_WORK/addend-before.png"
click_scene 874 110
sleep 0.3
/usr/bin/import -window root "$shot"
crop_scene 860 90 30 40 "$KUTYAPIK_WORK/addend-after.png"
images_differ "$KUTYAPIK_WORK/addend-before.png" "$KUTYAPIK_WORK/addend-after.png" ||
    fail "a click on the scaled addend did not raise it"

# Command1 starts addition: the plane flies.
click_scene 876 52
field_now() {
    /usr/bin/import -window root "$shot"
    crop_scene 10 42 789 501 "$1"
}
moving() {
    field_now "$KUTYAPIK_WORK/a.png"
    sleep 0.5
    field_now "$KUTYAPIK_WORK/b.png"
    images_differ "$KUTYAPIK_WORK/a.png" "$KUTYAPIK_WORK/b.png"
}
wait_until 10 moving || fail "a click on the scaled addition button did not start the game"
screenshot "fullscreen-$size-playing" >/dev/null

# Image20, the exit button: the question comes; No keeps the game.
click_scene 927 565
question=$(wait_for_window "Veved Ivadized!" "$GAME_PID")
screenshot "fullscreen-$size-exit-question" >/dev/null
xdotool windowactivate --sync "$question" key Escape
sleep 0.5
process_alive "$GAME_PID" || fail "No on the exit question ended the game"

# F11 leaves full screen for the window as designed, and comes back; Escape leaves too.
xdotool windowactivate --sync "$game" || true
xdotool key F11
windowed() { [[ $(geometry_of "$game") == 957x617 ]]; }
wait_until 5 windowed || fail "F11 left a window of $(geometry_of "$game")"
xdotool key F11
wait_until 5 full_screen || fail "F11 did not go back to full screen"
xdotool key Escape
wait_until 5 windowed || fail "Escape did not leave full screen"

kill -TERM "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
echo "fullscreen at $size: passed"
