#!/usr/bin/env bash
# The pause on the real window: P in the middle of play shows the banner over a dimmed field and
# stops the plane; P again and the plane flies on. Minimizing the window pauses it too, and a
# press on the field goes on.
source "$(dirname "$0")/lib.sh"

shot="$KUTYAPIK_WORK/shot.png"

start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
xdotool windowactivate --sync "$game"
sleep 0.5
click_client "$game" 876 54  # Command1, addition

# The field as it is now, without the panel.
field_now() {
    /usr/bin/import -window root "$shot"
    crop_client "$shot" "$game" 10 42 789 501 "$1"
}
moving() {
    field_now "$KUTYAPIK_WORK/a.png"
    sleep 0.5
    field_now "$KUTYAPIK_WORK/b.png"
    images_differ "$KUTYAPIK_WORK/a.png" "$KUTYAPIK_WORK/b.png"
}
wait_until 10 moving || fail "the plane did not fly after the addition button"

xdotool key p
sleep 0.3
screenshot pause-banner >/dev/null
field_now "$KUTYAPIK_WORK/paused-1.png"
sleep 1.5
field_now "$KUTYAPIK_WORK/paused-2.png"
images_differ "$KUTYAPIK_WORK/paused-1.png" "$KUTYAPIK_WORK/paused-2.png" &&
    fail "something on the field moved during the pause"
# The banner's white card in the middle of the field, over a sky darker than it was.
IFS=, read -r r g b <<<"$(pixel "$KUTYAPIK_WORK/paused-1.png" 394 186)"
((r > 220 && g > 220 && b > 220)) || fail "no banner in the middle of the field ($r,$g,$b)"
IFS=, read -r r0 g0 b0 <<<"$(pixel "$KUTYAPIK_WORK/a.png" 700 20)"
IFS=, read -r r1 g1 b1 <<<"$(pixel "$KUTYAPIK_WORK/paused-1.png" 700 20)"
((r0 + g0 + b0 - r1 - g1 - b1 > 60)) || fail "the field is not dimmed in the pause"
xdotool key Right Left Down Down  # ignored while paused
field_now "$KUTYAPIK_WORK/paused-3.png"
images_differ "$KUTYAPIK_WORK/paused-1.png" "$KUTYAPIK_WORK/paused-3.png" &&
    fail "a key changed the field during the pause"

xdotool key p
wait_until 5 moving || fail "the plane did not fly on after the second P"

# Minimized, the game pauses itself and stays paused when it comes back.
xdotool windowminimize --sync "$game"
sleep 0.5
xdotool windowactivate --sync "$game"
sleep 0.5
moving && fail "the game went on while it was minimized and after it came back"
screenshot pause-after-minimize >/dev/null
click_client "$game" 400 300  # a press on the field
wait_until 5 moving || fail "a press on the field did not end the pause"

process_alive "$GAME_PID" || fail "the game ended by itself"
kill -TERM "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
echo "pause: passed"
