#!/usr/bin/env bash
# The game on Wayland, through Qt's Wayland plugin, in weston (Debian 12's compositor) running as
# a window of the test's X server, so that xdotool's input reaches the compositor and screenshots
# show what it composes. The game's first picture; full screen and back with F11 and Escape,
# where the desktop must show around the window again (not the black of full screen); the exit
# question; a mode and a save steered by the arrow keys; the compositor hiding the window, which
# pauses the game until P; SIGTERM; the compositor's end, which ends the game. Exits 77 (a skip)
# only when weston cannot start at all.
source "$(dirname "$0")/lib.sh"

readonly desktop="48,48,48"     # weston's background, as weston.ini below sets it
readonly face="#c0ffff"         # the faces of the two mode buttons
readonly character20="#e57373"  # the body colour of character 20
shot="$KUTYAPIK_WORK/shot.png"
ticks="$KUTYAPIK_WORK/ticks"
marks="$KUTYAPIK_WORK/marks"

# No panel, launcher or lock screen in the way; two workspaces, so that the compositor can take the
# window out of sight by itself (Ctrl+Shift+Down takes the focused window to the second workspace
# and shows that, Ctrl+Up shows the first, without it). Ctrl, not the Super key: Xvfb's keyboard
# map gives Super no modifier that weston's bindings see.
cat >"$KUTYAPIK_WORK/weston.ini" <<'EOF'
[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff303030
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
num-workspaces=2
binding-modifier=ctrl
EOF
export WAYLAND_DISPLAY=kutyapik-wayland
weston_log="$KUTYAPIK_WORK/weston.log"

# The pointer out of the way, in the screen's bottom right corner: weston draws it right of and
# below that point, off the screen, and no window shows a tool tip under it.
park_pointer() { xdotool mousemove --window "$WESTON_WINDOW" 1199 899; }
start_weston() {
    weston --config="$KUTYAPIK_WORK/weston.ini" --backend=x11-backend.so --use-pixman \
        --width=1200 --height=900 --socket="$WAYLAND_DISPLAY" >>"$weston_log" 2>&1 &
    WESTON_PID=$!
    trap 'kill "$WESTON_PID" 2>/dev/null || true' EXIT
    compositor_window() { xdotool search --onlyvisible --class weston | head -n1; }
    wait_until 15 compositor_window && wait_until 5 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
        return 1
    # The screen below is weston's: screenshots of its window, the pointer moved within it.
    WESTON_WINDOW=$(compositor_window)
    xdotool windowactivate --sync "$WESTON_WINDOW" || true
    # Weston takes the first pointer motion for its own starting place; from a corner on it follows.
    xdotool mousemove --window "$WESTON_WINDOW" 0 0
    park_pointer
    sleep 0.3
}
if ! command -v weston >/dev/null || ! start_weston; then
    echo "SKIP: weston cannot start here: $(tail -n 5 "$weston_log" 2>/dev/null)"
    exit 77
fi

# The game on Wayland alone: without an X display it cannot fall back to one. Its widgets paint
# into shared memory whatever the plugin for GL buffers; without that plugin the game never loads
# Mesa's software GL driver, which leaks at its unloading where the sanitizer can name no module.
start_on_wayland() {
    DISPLAY= QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none start_game "$@"
}

# Where the game's client area lies on weston's screen, GX GY, from its mode buttons in a screenshot
# (the faces' middle is at x 876 of the client, their top at y 40); FACE_W FACE_H their size.
locate_game() {
    /usr/bin/import -window "$WESTON_WINDOW" "$shot"
    local box
    box=$(colour_box "$shot" "$face")
    [[ -n $box ]] || return 1
    read -r fx fy FACE_W FACE_H <<<"$box"
    GX=$((fx + FACE_W / 2 - 876))
    GY=$((fy - 40))
}
click_game() {
    xdotool mousemove --window "$WESTON_WINDOW" $((GX + $1)) $((GY + $2))
    sleep 0.05
    xdotool click 1
    park_pointer
}
# How many corners of the screen show the desktop: a window of the game's size covers one at most.
desktop_corners() {
    local count=0 x y
    for x in 3 1196; do
        for y in 3 896; do
            [[ $(pixel "$shot" "$x" "$y") == "$desktop" ]] && count=$((count + 1))
        done
    done
    echo "$count"
}
crop_game() {
    local x=$1 y=$2 w=$3 h=$4 out=$5
    /usr/bin/import -window "$WESTON_WINDOW" "$shot"
    /usr/bin/convert "$shot" -crop "${w}x${h}+$((GX + x))+$((GY + y))" +repage "$out"
}
field_moving() {
    crop_game 10 42 789 501 "$KUTYAPIK_WORK/a.png"
    sleep 0.5
    crop_game 10 42 789 501 "$KUTYAPIK_WORK/b.png"
    images_differ "$KUTYAPIK_WORK/a.png" "$KUTYAPIK_WORK/b.png"
}
# Screen pixels that differ from screenshot FILE now.
pixels_changed_since() {
    /usr/bin/import -window "$WESTON_WINDOW" "$shot"
    local difference
    difference=$(/usr/bin/compare -metric AE "$1" "$shot" null: 2>&1 || true)
    echo "${difference%% *}"
}
# The steady clock's microseconds, as the tick log has them.
mark() { python3 -c 'import time; print(int(time.monotonic() * 1e6))' | sed "s/^/$1 /" >>"$marks"; }
mark_at() { awk -v m="$1" '$1 == m { print $2 }' "$marks"; }

# The first picture: the sky and the side panel, in the compositor's window alone.
KUTYAPIK_TICK_LOG=$ticks start_on_wayland
game=$GAME_PID
wait_until 30 locate_game || fail "the game showed no picture on Wayland: $(cat "$GAME_LOG")"
sleep 0.5
locate_game
cp "$shot" "$KUTYAPIK_SHOTS/wayland-first-picture.png"
xdotool search --pid "$game" >/dev/null 2>&1 && fail "the game opened an X window"
((FACE_W > 60 && FACE_W < 110 && FACE_H > 120 && FACE_H < 150)) ||
    fail "the mode buttons are ${FACE_W}x$FACE_H, not the window's as designed"
IFS=, read -r r g b <<<"$(pixel "$shot" $((GX + 400)) $((GY + 60)))"
((b > 200 && b > r + 60)) || fail "no sky over the field ($r,$g,$b)"
face_w=$FACE_W face_h=$FACE_H

# Full screen and back, before any mode: nothing moves that would paint the window again by
# chance. Back in the window, the desktop shows around it and the panel has its own size.
full_screen() { locate_game && (($(desktop_corners) == 0 && FACE_W > face_w)); }
for leave in F11 Escape; do
    xdotool key F11
    wait_until 10 full_screen || fail "F11 did not give the game the whole screen"
    sleep 0.5
    /usr/bin/import -window "$WESTON_WINDOW" "$KUTYAPIK_SHOTS/wayland-fullscreen.png"
    xdotool key "$leave"
    sleep 1.5
    locate_game || fail "no game on the screen after $leave"
    cp "$shot" "$KUTYAPIK_SHOTS/wayland-left-fullscreen-$leave.png"
    corners=$(desktop_corners)
    ((corners >= 3)) || fail "after $leave the game is still shown as full screen: $corners of the" \
        "screen's corners show the desktop, $(pixel "$shot" 3 3) at the top left"
    ((FACE_W == face_w && FACE_H == face_h)) ||
        fail "after $leave the panel's buttons are ${FACE_W}x$FACE_H, not ${face_w}x$face_h"
done

# The exit question (Image20) comes; Escape, No, keeps the game.
cp "$shot" "$KUTYAPIK_WORK/before-question.png"
click_game 927 565
question_shown() { (($(pixels_changed_since "$KUTYAPIK_WORK/before-question.png") > 10000)); }
wait_until 10 question_shown || fail "no exit question came"
cp "$shot" "$KUTYAPIK_SHOTS/wayland-exit-question.png"
xdotool key Escape
question_gone() { (($(pixels_changed_since "$KUTYAPIK_WORK/before-question.png") < 5000)); }
wait_until 5 question_gone || fail "Escape on the exit question left it there"
process_alive "$game" || fail "No on the exit question ended the game"

# Subtraction with 20 as the subtrahend: every character is a 20 and its right ghost is 0, right
# under the plane's parking place; steered down onto it, a save shows on the counter.
crop_game 864 288 40 32 "$KUTYAPIK_WORK/saved-before.png"
for _ in $(seq 19); do
    click_game 866 222  # Label13, the subtrahend
done
click_game 876 164  # Command2, subtraction
wait_until 10 field_moving || fail "subtraction did not start: the field stands still"
character_at() {
    crop_game 10 42 789 501 "$KUTYAPIK_WORK/field.png"
    colour_box "$KUTYAPIK_WORK/field.png" "$character20"
}
character_shown() { [[ -n $(character_at) ]]; }
wait_until 45 character_shown || fail "no character 20 was released"
read -r x1 _ < <(character_at)
xdotool key --delay 20 --repeat 10 Right
read -r x2 _ < <(character_at)
((x2 - x1 >= 10 && x2 - x1 <= 16)) || fail "10 presses of the right arrow moved it $((x2 - x1)) px"
xdotool key --delay 20 --repeat 10 Left
xdotool key --delay 10 --repeat 160 Down
saved() {
    crop_game 864 288 40 32 "$KUTYAPIK_WORK/saved-now.png"
    images_differ "$KUTYAPIK_WORK/saved-before.png" "$KUTYAPIK_WORK/saved-now.png"
}
wait_until 20 saved || fail "the character steered onto its ghost was not counted as saved"
cp "$shot" "$KUTYAPIK_SHOTS/wayland-saved.png"

# The compositor takes the window out of sight while the game plays: it pauses, and back in
# sight it stays paused until P. In addition the plane flies on Timer1, which the tick log has.
click_game 876 54  # Command1, addition
wait_until 10 field_moving || fail "the game stood still before it was hidden"
xdotool key ctrl+shift+Down  # the window to the second workspace, shown there
sleep 0.5
xdotool key ctrl+Up  # the first workspace, without the window
mark hidden
sleep 0.5
/usr/bin/import -window "$WESTON_WINDOW" "$shot"
[[ $(pixel "$shot" $((GX + 400)) $((GY + 300))) == "$desktop" ]] || fail "the compositor did not hide the game"
sleep 2
xdotool key ctrl+Down
sleep 1
locate_game || fail "the game did not come back in sight"
mark back
field_moving && fail "the game went on while the compositor hid it, and after it came back"
cp "$shot" "$KUTYAPIK_SHOTS/wayland-paused-after-hidden.png"
IFS=, read -r r g b <<<"$(pixel "$shot" $((GX + 10 + 394)) $((GY + 42 + 186)))"
((r > 220 && g > 220 && b > 220)) || fail "no pause banner in the middle of the field ($r,$g,$b)"
mark resumed
xdotool key p
wait_until 5 field_moving || fail "P did not end the pause"
sleep 1

# SIGTERM ends it at once. Then the tick log: the plane flew before the window was hidden and
# after P, and not once from a second after it was hidden until P.
kill -TERM "$game"
ends_within 1000 "$game" "SIGTERM"
wait "$game" || fail "the game ended on SIGTERM with an error: $(cat "$GAME_LOG")"
hidden=$(mark_at hidden) resumed=$(mark_at resumed)
plane_ticks() { awk -v from="$1" -v until="$2" '$1 == "Timer1" && $2 > from && $2 < until' "$ticks" | wc -l; }
before=$(plane_ticks 0 "$hidden")
paused=$(plane_ticks $((hidden + 1000000)) "$resumed")
after=$(plane_ticks "$resumed" 1e30)
echo "the plane's ticks: $before before the window was hidden, $paused while paused, $after after P"
((before > 0 && after > 0)) || fail "the tick log has no flight of the plane around the pause"
((paused == 0)) || fail "the plane flew on while the compositor hid the window"

# The lock went with it: the next copy plays; Yes (Return) on its exit question ends it. Before,
# the report: it belongs to the game's window, so that the compositor places it over the game (a
# client cannot place a window on Wayland), as the client's messages to it say (WAYLAND_DEBUG).
WAYLAND_DEBUG=client start_on_wayland
wait_until 30 locate_game || fail "a second start after SIGTERM showed no game: $(cat "$GAME_LOG")"
sleep 0.5
locate_game
cp "$shot" "$KUTYAPIK_WORK/before-report.png"
xdotool key F2
report_shown() { (($(pixels_changed_since "$KUTYAPIK_WORK/before-report.png") > 20000)); }
wait_until 20 report_shown || fail "F2 showed no report on Wayland"
grep -Eq 'xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@[0-9]+\)' "$GAME_LOG" ||
    fail "the report does not belong to the game's window: no xdg_toplevel.set_parent"
# The compositor keeps it over the game: a click on the game leaves it in front, and so does a
# second F2, where no activation protocol lets a client raise a window. (The report as it settles,
# its record read; the game over it would change some 300,000 pixels.)
sleep 2
/usr/bin/import -window "$WESTON_WINDOW" "$KUTYAPIK_SHOTS/wayland-report.png"
report_in_front() { (($(pixels_changed_since "$KUTYAPIK_SHOTS/wayland-report.png") < 20000)); }
click_game 40 400  # the field, left of the report
sleep 1
report_in_front || fail "a click on the game put it over its report"
xdotool key F2
sleep 1
report_in_front || fail "a second F2 did not leave the open report in front"
xdotool key Escape
report_gone() { (($(pixels_changed_since "$KUTYAPIK_WORK/before-report.png") < 5000)); }
wait_until 10 report_gone || fail "Escape did not close the report"
park_pointer
sleep 0.5
locate_game
cp "$shot" "$KUTYAPIK_WORK/before-question.png"
click_game 927 565
wait_until 10 question_shown || fail "no exit question came on the second start"
xdotool key Return
ends_within 2000 "$GAME_PID" "Yes on the exit question"
wait "$GAME_PID" || fail "Yes on the exit question ended the game with an error: $(cat "$GAME_LOG")"

# The compositor ends under the game: the game ends too, and its lock does not keep the next out.
start_on_wayland
wait_until 30 locate_game || fail "a third start showed no game: $(cat "$GAME_LOG")"
kill -KILL "$WESTON_PID"
wait "$WESTON_PID" 2>/dev/null || true
ends_within 5000 "$GAME_PID" "the compositor's end"
wait "$GAME_PID" 2>/dev/null || true
start_weston || fail "weston did not start again"
start_on_wayland
wait_until 30 locate_game || fail "after the compositor's end the next start showed no game: $(cat "$GAME_LOG")"
kill -TERM "$GAME_PID"
ends_within 1000 "$GAME_PID" "SIGTERM"
kill "$WESTON_PID" 2>/dev/null || true
wait "$WESTON_PID" 2>/dev/null || true
echo "wayland: passed"
