#!/usr/bin/env bash
# A child's game on the real window: the subtrahend clicked up to 20 (so every character is a 20
# and its right ghost is 0), subtraction started, the falling character steered with the arrow
# keys (its place read back from screenshots), a save and a loss seen on the counters.
source "$(dirname "$0")/lib.sh"

readonly character20="#e57373"  # the body colour of character 20
shot="$KUTYAPIK_WORK/shot.png"
field="$KUTYAPIK_WORK/field.png"

start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
xdotool windowactivate --sync "$game"
sleep 0.5
counter_mark "$game" saved
counter_mark "$game" lost
/usr/bin/import -window root "$shot"
crop_client "$shot" "$game" 855 205 40 32 "$KUTYAPIK_WORK/subtrahend-before.png"

for _ in $(seq 19); do
    click_client "$game" 866 222  # Label13, the subtrahend
done
/usr/bin/import -window root "$shot"
crop_client "$shot" "$game" 855 205 40 32 "$KUTYAPIK_WORK/subtrahend-after.png"
images_differ "$KUTYAPIK_WORK/subtrahend-before.png" "$KUTYAPIK_WORK/subtrahend-after.png" ||
    fail "clicking the subtrahend did not change it"

click_client "$game" 876 164  # Command2, subtraction
screenshot gameplay-started >/dev/null

# The plane releases the first character when it passes the left of the field.
character_at() {
    /usr/bin/import -window root "$shot"
    crop_client "$shot" "$game" 10 42 789 501 "$field"
    colour_box "$field" "$character20"
}
character_shown() { [[ -n $(character_at) ]]; }
wait_until 45 character_shown || fail "no character was released"
read -r x1 _ < <(character_at)

xdotool key --delay 20 --repeat 30 Right
read -r x2 _ < <(character_at)
screenshot gameplay-steered-right >/dev/null
((x2 - x1 >= 35 && x2 - x1 <= 45)) || fail "30 presses of the right arrow moved it $((x2 - x1)) px, not 40"
xdotool key --delay 20 --repeat 30 Left
read -r x3 _ < <(character_at)
((x3 - x1 >= -3 && x3 - x1 <= 3)) || fail "the left arrow did not bring it back ($x1 -> $x3)"

# Down onto ghost 0, right under the parking place: a save.
xdotool key --delay 10 --repeat 160 Down
saved() { counter_changed "$game" saved; }
wait_until 20 saved || fail "the character on its right ghost was not counted as saved"
screenshot gameplay-saved >/dev/null

# The next one drops from under the plane, far from ghost 0: pushed down, it is lost.
push_down_and_check() {
    xdotool key --delay 5 --repeat 40 Down
    counter_changed "$game" lost
}
wait_until 120 push_down_and_check || fail "no loss was counted"
screenshot gameplay-lost >/dev/null
process_alive "$GAME_PID" || fail "the game ended by itself"
kill -TERM "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
echo "gameplay: passed"
