#!/usr/bin/env bash
# The installed program, started as a menu starts it (from the user's home, which holds none of its
# files), finds its sounds and plane picture in the installed data folder and shows its window with
# the first character drawn. The program says on stderr, once, each file it cannot find; a run
# with the data folder moved away shows that those lines do appear when the files are missing. Its
# progress report opens from there too, with the report window's module from the install.
# Runs under with-xvfb; KUTYAPIK_BUILD is the Release build made for KUTYAPIK_INSTALLED_PREFIX.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/lib.sh
source "$here/../window/lib.sh"
# shellcheck source=tests/install/expected_files.sh
source "$here/expected_files.sh"

prefix=$KUTYAPIK_INSTALLED_PREFIX
data=$prefix/share/kutyapik
"$here/release-build" "$here/../.." "$KUTYAPIK_BUILD" "$prefix" >"$KUTYAPIK_WORK/build.log" ||
    fail "the Release build failed: $(tail -n 30 "$KUTYAPIK_WORK/build.log")"
rm -rf "$prefix"
cmake --install "$KUTYAPIK_BUILD" >"$KUTYAPIK_WORK/install.log" ||
    fail "cmake --install failed: $(cat "$KUTYAPIK_WORK/install.log")"
[[ -f $data/samoletLL.gif ]] || fail "the install did not put the data in $data"
# A prefix of the user's own has no games folder on the PATH: the program goes to bin there.
programdir=$(install_programdir "$KUTYAPIK_BUILD")
[[ $programdir == bin ]] || fail "under $prefix the program goes to $programdir, not bin"

home=$KUTYAPIK_WORK/home
mkdir -p "$home"
game_files=(sound/spas.mp3 sound/win.wav sound/Lose.wav samoletLL.gif)
# The sounds are looked for as the first mode starts, the plane picture five times a second.
settle_seconds=3

game=
trap '[[ -n $game ]] && kill "$game" 2>/dev/null; mv "$data.away" "$data" 2>/dev/null || true' EXIT

# Starts the installed program from the home folder; its pid goes to `game`, its output to LOG.
start_installed() {
    (cd "$home" && HOME=$home exec "$prefix/$programdir/kutyapik") >"$1" 2>&1 &
    game=$!
}

# Starts addition in the window ID, which makes the program look for its sounds.
start_addition() {
    xdotool windowactivate --sync "$1"
    click_client "$1" 876 54  # Command1
}

stop_installed() {
    kill -TERM "$game"
    wait "$game" || fail "the installed program ended with an error: $(cat "$1")"
    game=
}

all_not_found() {
    for file in "${game_files[@]}"; do
        grep -q "^kutyapik: $file: not found in " "$1" || return 1
    done
}

# Without the data folder: each file is reported missing, naming the data folder as searched.
mv "$data" "$data.away"
missing_log=$KUTYAPIK_WORK/without-data.log
start_installed "$missing_log"
start_addition "$(wait_for_window "Каютик" "$game")"
wait_until "$settle_seconds" all_not_found "$missing_log" ||
    fail "without its data folder the program did not report its files missing: $(cat "$missing_log")"
grep -q "^kutyapik: sound/win.wav: not found in the current folder, $prefix/$programdir or $data;" \
    "$missing_log" || fail "the program does not look in $data: $(cat "$missing_log")"
stop_installed "$missing_log"
mv "$data.away" "$data"

# Installed as it should be: nothing to report.
log=$KUTYAPIK_WORK/installed.log
start_installed "$log"
id=$(wait_for_window "Каютик" "$game")
sleep "$settle_seconds"
shot=$(screenshot installed-program)
grep '^kutyapik: ' "$log" && fail "the installed program reported problems with its files"

# The first character drawn stands in the side panel at (848, 392) of the client area, 50 x 50
# pixels; the client area starts below the painted title bar (3 + 19) and inside the border (3).
eval "$(xdotool getwindowgeometry --shell "$id")"  # X, Y
dark_share() {  # file x y w h: the share of nearly black pixels (outlines, the number's digits)
    /usr/bin/convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -threshold 25% \
        -negate -format '%[fx:mean]' info:
}
character=$(dark_share "$shot" $((X + 3 + 848)) $((Y + 22 + 392)) 50 50)
background=$(dark_share "$shot" $((X + 3 + 848)) $((Y + 22 + 366)) 50 25)
awk "BEGIN { exit !($character > 0.05) }" ||
    fail "no character with its number in the side panel (dark share $character)"
awk "BEGIN { exit !($background < 0.01) }" ||
    fail "the panel above the character is not plain (dark share $background): wrong place?"
start_addition "$id"
sleep "$settle_seconds"

stop_installed "$log"
grep '^kutyapik: ' "$log" && fail "the installed program reported problems with its files"

# The progress report, as the menu entry's action starts it: its window comes from the module in
# the installed module folder.
module=$prefix/$(install_libdir "$KUTYAPIK_BUILD")/kutyapik/kutyapik-report.so
report_log=$KUTYAPIK_WORK/report.log
(cd "$home" && HOME=$home exec "$prefix/$programdir/kutyapik" --report) >"$report_log" 2>&1 &
game=$!
report_id=$(wait_for_window "Успехи" "$game")
awk -v module="$module" '$6 == module { found = 1 } END { exit !found }' "/proc/$game/maps" ||
    fail "the report window does not come from $module: $(cat "$report_log")"
screenshot installed-report >/dev/null
xdotool windowactivate --sync "$report_id" key --clearmodifiers alt+F4
wait_until 10 bash -c "! kill -0 $game" || fail "the installed report did not end with its window"
wait "$game" || fail "the installed report ended with an error: $(cat "$report_log")"
game=
[[ ! -s $report_log ]] || fail "the installed report said: $(cat "$report_log")"
echo "installed program: passed"
