#!/usr/bin/env bash
# Children who play on one account, in the real program: with three children the game starts on
# the picker, the child who played last chosen already; the arrow keys and Enter choose, and so
# does the mouse alone; each child's drops go into the record under that child; F3 and a click on
# the playing child's picture bring the picker back in the middle of play; each child's report
# counts that child's rows alone; `--profile NAME` plays as that child without the picker, and a
# name no child has is one line and the picker.
source "$(dirname "$0")/lib.sh"

record="$XDG_DATA_HOME/Kutyapik/kutyapik/kutyapik.sqlite"
settings="$XDG_CONFIG_HOME/Kutyapik/kutyapik.conf"
shot="$KUTYAPIK_WORK/shot.png"

# The picker's ring round the chosen picture is a yellow no drawing of the scene has.
picker_up() {
    /usr/bin/import -window root "$shot"
    [[ -n $(colour_box "$shot" "#ffc708") ]]
}
picker_gone() { ! picker_up; }
rows_of() { sqlite3 "$record" "SELECT COUNT(*) FROM characters WHERE profile = $1"; }
last_child() { sed -n 's/^last=//p' "$settings"; }
start_addition() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    sleep 0.3
    click_client "$1" 876 54  # Command1
}
end_game() {
    kill -TERM "$GAME_PID"
    wait_until 10 bash -c "! kill -0 $GAME_PID" || fail "the game did not end on SIGTERM"
}

# --- one child, as on first start: the record is made as play starts, and no picker shows ------
start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
start_addition "$game"
wait_until 20 test -s "$record" || fail "no record was made"
sleep 1
picker_up && fail "the picker showed with one child"
end_game

# Two more children, as the parent's window would add them; the first is named too. The window
# also keeps a last child, which tells the game to read the children before play.
sqlite3 "$record" "UPDATE profiles SET name = 'Аня' WHERE id = 1;
                   INSERT INTO profiles (id, name, picture) VALUES (2, 'Маша', 1), (3, '', 2);"
mkdir -p "$(dirname "$settings")"
printf '[players]\nlast=1\n' >"$settings"

# --- the picker by keys alone: Right, Enter --------------------------------------------------------
start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
xdotool windowactivate --sync "$game" >/dev/null 2>&1 || true
wait_until 10 picker_up || fail "no picker with three children"
cp "$shot" "$KUTYAPIK_SHOTS/picker-three-children.png"
xdotool key Right Return
wait_until 5 picker_gone || fail "Enter did not close the picker"
[[ $(last_child) == 2 ]] || fail "the last child kept is '$(last_child)', not 2"
before=$(rows_of 2)
start_addition "$game"
has_rows() { (($(rows_of "$1") >= $2)); }
wait_until 90 has_rows 2 $((before + 2)) ||
    fail "two drops were not recorded under the second child"
/usr/bin/import -window root "$KUTYAPIK_SHOTS/playing-second-child.png"

# --- F3 in the middle of play, the third child; its drops go under it ----------------------------
first_rows=$(rows_of 1)
xdotool key F3
wait_until 5 picker_up || fail "F3 did not bring the picker back"
xdotool key Right Return
wait_until 90 has_rows 3 2 ||
    fail "two drops were not recorded under the third child"
[[ $(rows_of 1) == "$first_rows" ]] || fail "the first child got rows while another played"
[[ $(last_child) == 3 ]] || fail "the last child kept is '$(last_child)', not 3"

# --- the mouse alone: a click on the playing child's picture, then on the first picture -----------
click_client "$game" 27 20
wait_until 5 picker_up || fail "a click on the child's picture did not bring the picker back"
# The cards are white, in one row at the height of the ring round the chosen one: the first
# card is the leftmost white in that band.
read -r _ ring_y _ ring_h < <(colour_box "$shot" "#ffc708")
read -r left _ < <(window_origin "$game")
crop_client "$shot" "$game" 10 $((ring_y - $(window_origin "$game" | cut -d' ' -f2) - 22)) 930 "$ring_h" \
    "$KUTYAPIK_WORK/band.png"
read -r card_x _ _ _ < <(colour_box "$KUTYAPIK_WORK/band.png" "#ffffff")
xdotool mousemove $((left + 3 + 10 + card_x + 30)) $((ring_y + ring_h / 2)) click 1
sleep 1
[[ $(last_child) == 1 ]] || fail "a click on the first picture chose '$(last_child)'"
end_game

# --- each child's report counts that child's rows alone, all children's the sum ------------------
# Read as the report reads them, from the record the game wrote: saves and losses of all time.
probe="$KUTYAPIK_BUILD/tests/record/record_probe"
played() { "$probe" --report "$record" "$1" | awk '$1 == "day" { n += $3 + $4 } END { print n + 0 }'; }
counted() {
    sqlite3 "$record" "SELECT COUNT(*) FROM characters WHERE outcome IN (0, 1, 2) ${1:+AND profile = $1}"
}
for child in 1 2 3; do
    [[ $(played "$child") == "$(counted "$child")" ]] ||
        fail "child $child's report counts $(played "$child"), the record $(counted "$child")"
done
(($(played 2) > 0 && $(played 3) > 0)) || fail "the second and third children's reports are empty"
[[ $(played 0) == $(($(played 1) + $(played 2) + $(played 3))) ]] ||
    fail "all children's report counts $(played 0), not the sum of the three"

# --- --profile with a known name: no picker; with an unknown one: a line, and the picker ---------
start_game --profile "маша"
game=$(wait_for_window "Каютик" "$GAME_PID")
sleep 2
picker_up && fail "--profile with a child's name showed the picker"
[[ $(last_child) == 2 ]] || fail "--profile маша played as '$(last_child)'"
end_game
start_game --profile "Вася"
game=$(wait_for_window "Каютик" "$GAME_PID")
wait_until 10 picker_up || fail "--profile with an unknown name showed no picker"
end_game
grep -c "no child is named \"Вася\"" "$GAME_LOG" | grep -qx 1 ||
    fail "an unknown name was not said in one line: $(cat "$GAME_LOG")"
echo "profiles: the picker by keys and mouse, F3, the picture, --profile"
