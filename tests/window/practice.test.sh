#!/usr/bin/env bash
# Practice in the real program: `--practice` starts it at once, the game chooses the sum. The
# first character is steered away from every ghost and lost: the right answer shows over the
# field for a while, and the record holds it as missed, not as never steered. Within the next
# three drops the missed sum comes back, and steered onto its ghost (found by the colour of its
# character) it is saved. A character is told by the colour of its body, the same in the side
# panel's preview and in the field.
source "$(dirname "$0")/lib.sh"

record="$XDG_DATA_HOME/Kutyapik/kutyapik/kutyapik.sqlite"
shot="$KUTYAPIK_WORK/shot.png"
colours=("#ffcc33" "#ff9933" "#66ccff" "#99e550" "#ff7eb6" "#ffdd55" "#b388ff" "#4dd0a8"
    "#ff6f61" "#5fb4ff" "#ffe066" "#f48fb1" "#8bd17c" "#ffb74d" "#4fc3f7" "#ce93d8" "#dce775"
    "#ff8a65" "#4db6ac" "#aed581" "#e57373")
# The field's client area in the window's client, and the sky above the ghosts' rows, where a
# character falls while it may be steered.
readonly field_x=10 field_y=42 sky_height=220

grab() { /usr/bin/import -window root "$shot"; }
# The number of the character the side panel shows (Image23, client 848,392, 50 x 50).
previewed_number() {
    crop_client "$shot" "$game" 848 392 50 50 "$KUTYAPIK_WORK/preview.png"
    local n
    for n in "${!colours[@]}"; do
        if [[ -n $(colour_box "$KUTYAPIK_WORK/preview.png" "${colours[$n]}") ]]; then
            echo "$n"
            return 0
        fi
    done
    return 1
}
# Where character N's body lies in the sky, as "X Y W H" in field pixels; nothing while hidden.
body_of() {
    crop_client "$shot" "$game" "$field_x" "$field_y" 789 "$sky_height" "$KUTYAPIK_WORK/sky.png"
    # The happy cloud's cheeks are character 10's yellow: it is left out of the look.
    /usr/bin/convert "$KUTYAPIK_WORK/sky.png" -fill black -draw "rectangle 388,100 454,154" \
        "$KUTYAPIK_WORK/sky.png"
    colour_box "$KUTYAPIK_WORK/sky.png" "${colours[$1]}"
}
# Waits for the next drop; sets NUMBER and BODY_X (the body's left, field pixels).
wait_for_drop() {
    dropped() {
        grab
        NUMBER=$(previewed_number) || return 1
        local box
        box=$(body_of "$NUMBER")
        [[ -n $box ]] || return 1
        read -r BODY_X _ <<<"$box"
    }
    wait_until 120 dropped || fail "no character dropped"
}
ended_rows() { sqlite3 "$record" "SELECT COUNT(*) FROM characters WHERE outcome IN (0, 1, 2)"; }
last_row() {
    sqlite3 "$record" "SELECT mode, number, operand, answer, outcome FROM characters
                       WHERE outcome IN (0, 1, 2) ORDER BY id DESC LIMIT 1"
}
wait_for_end_of() {
    local before=$1
    wait_until 120 bash -c "[[ \$(sqlite3 '$record' \
        'SELECT COUNT(*) FROM characters WHERE outcome IN (0, 1, 2)') -gt $before ]]" ||
        fail "the character's fall did not end"
}
# Ghost G's left in field pixels, as the scene lays the ghosts out (twips / 15).
ghost_lefts=(480 1573 2666 3759 4852 5945 7038 8131 9224 10320 120 1200 2280 3360 4440 5520 6600
    7680 8760 9840 10920)
ghost_x() { echo $((ghost_lefts[$1] / 15)); }

start_game --practice
game=$(wait_for_window "Каютик" "$GAME_PID")
xdotool windowactivate --sync "$game"

# --- a miss: steered away from every ghost and down into the sea ----------------------------------
wait_for_drop
before=$(ended_rows 2>/dev/null || echo 0)
xdotool key --delay 15 --repeat 120 Left
xdotool key --delay 10 --repeat 220 Down
wait_for_end_of "$before"
grab
screenshot practice-reteach >/dev/null
crop_client "$shot" "$game" "$field_x" "$field_y" 789 501 "$KUTYAPIK_WORK/reteach.png"
IFS='|' read -r mode number operand answer outcome <<<"$(last_row)"
[[ $outcome == 1 ]] || fail "the steered character was recorded as outcome $outcome, not missed"
sign=$([[ $mode == 0 ]] && echo + || echo −)
echo "missed: $number $sign $operand = $answer"
# The sum shows on a white card in the sky above the ghosts, the sky itself blue but for a
# cloud or two.
white_share() {
    /usr/bin/convert "$1" -crop 300x80+250+110 +repage -fill black +opaque white \
        -format "%[fx:mean]" info:
}
during=$(white_share "$KUTYAPIK_WORK/reteach.png")
sleep 4
grab
crop_client "$shot" "$game" "$field_x" "$field_y" 789 501 "$KUTYAPIK_WORK/after-reteach.png"
after=$(white_share "$KUTYAPIK_WORK/after-reteach.png")
awk -v d="$during" -v a="$after" 'BEGIN { exit !(d > 0.4 && a < 0.15) }' ||
    fail "no card told the right answer after the miss (white over the sky: $during, then $after)"

# --- the missed sum comes back within three drops, and is saved on its ghost ------------------------
came_back=""
for drop in 1 2 3; do
    wait_for_drop
    before=$(ended_rows)
    if [[ $NUMBER == "$number" ]]; then
        # The sprite's left is its body's less a few pixels; the catch reaches from 7 px left of
        # the ghost to 53 px right of it: aim 20 px right of the ghost's left.
        steps=$(((($(ghost_x "$answer") + 20 - BODY_X) * 3) / 4))
        if ((steps > 0)); then
            xdotool key --delay 15 --repeat "$steps" Right
        elif ((steps < 0)); then
            xdotool key --delay 15 --repeat $((-steps)) Left
        fi
        xdotool key --delay 10 --repeat 60 Down
    else
        xdotool key --delay 15 --repeat 120 Left
        xdotool key --delay 10 --repeat 220 Down
    fi
    wait_for_end_of "$before"
    IFS='|' read -r mode2 number2 operand2 answer2 outcome2 <<<"$(last_row)"
    echo "drop $drop: $number2 (mode $mode2, operand $operand2), outcome $outcome2"
    if [[ "$mode2|$number2|$operand2" == "$mode|$number|$operand" ]]; then
        [[ $outcome2 == 0 ]] || fail "the missed sum came back but steered onto ghost $answer was not saved"
        came_back=$drop
        break
    fi
done
[[ -n $came_back ]] || fail "the missed sum did not come back within three drops"
screenshot practice-saved >/dev/null
process_alive "$GAME_PID" || fail "the game ended by itself"
kill -TERM "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
echo "practice: the answer shown after the miss (white over the sky $during, then $after); the missed sum came back at drop $came_back and was saved; passed"
