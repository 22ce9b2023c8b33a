#!/usr/bin/env bash
# The record of play and the progress report in the real program: the record file is made in the
# user's data folder as play starts, and not with --no-record; a record that is no database
# is said once on standard error while the game plays on, and the report says why it cannot show;
# F2 opens the report beside the game, one window however often it is pressed; `--report` shows
# it alone, and an empty record shows its sentence.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scratch_copy.sh"

repo=$(cd "$(dirname "$0")/../.." && pwd)
record_of() { echo "$1/data/Kutyapik/kutyapik/kutyapik.sqlite"; }

# Starts the copy in FOLDER with its data folder FOLDER/data and the program's OPTIONS; sets
# GAME_PID and GAME_ERR as start_scratch does.
start_with() {
    local folder=$1
    shift
    GAME_ERR="$folder/stderr.$RANDOM"
    (cd "$folder" &&
        exec env XDG_RUNTIME_DIR="$folder/runtime" XDG_DATA_HOME="$folder/data" ./kutyapik "$@") \
        >"$folder/stdout" 2>"$GAME_ERR" &
    GAME_PID=$!
    # Ended with the X server, should the script fail while the copy runs.
    echo "$GAME_PID" >>"$KUTYAPIK_WORK/started-pids"
}

# Visible windows of PID.
windows_of() {
    xdotool search --all --onlyvisible --pid "$1" 2>/dev/null | sort -u
}
window_count() {
    [[ $(windows_of "$1" | grep -c .) == "$2" ]]
}

# --- a record is made as play starts; --no-record makes none --------------------------------------
for option in "" "--no-record"; do
    folder=$(make_scratch)
    mkdir "$folder/data"
    # shellcheck disable=SC2086 # no option is no word
    start_with "$folder" $option
    id=$(wait_for_window "Каютик" "$GAME_PID")
    start_addition "$id" "record${option:+-off}"
    if [[ -z $option ]]; then
        wait_until 10 test -s "$(record_of "$folder")" || fail "no record file was made"
        layouts=("$repo"/src/record/sql/layout-*.sql)
        [[ $(sqlite3 "$(record_of "$folder")" 'PRAGMA user_version') == "${#layouts[@]}" ]] ||
            fail "the record is not in the program's layout"
    else
        sleep 2
        [[ ! -e $folder/data/Kutyapik ]] || fail "--no-record made $(find "$folder/data")"
    fi
    end_game "$GAME_PID" "record${option:+ off}"
    [[ ! -s $GAME_ERR ]] || fail "record${option:+ off}: unexpected words: $(cat "$GAME_ERR")"
done
echo "record: made as play starts, and not with --no-record"

# --- a record that is no database ------------------------------------------------------------------
folder=$(make_scratch)
record=$(record_of "$folder")
mkdir -p "$(dirname "$record")"
head -c 8192 /dev/urandom >"$record"
cp "$record" "$folder/record.before"
start_with "$folder"
id=$(wait_for_window "Каютик" "$GAME_PID")
start_addition "$id" "record-garbage"
sleep 2
[[ $(grep -c . "$GAME_ERR") == 1 ]] || fail "garbage record: said: $(cat "$GAME_ERR")"
grep -q "kutyapik.sqlite: file is not a database; playing on without a record" "$GAME_ERR" ||
    fail "garbage record: said: $(cat "$GAME_ERR")"
cmp -s "$record" "$folder/record.before" || fail "garbage record: the file was changed"
xdotool windowactivate --sync "$id" key F2
wait_until 10 window_count "$GAME_PID" 2 || fail "garbage record: F2 opened no report"
sleep 1
shot=$(screenshot record-report-garbage)
process_alive "$GAME_PID" || fail "garbage record: the game ended"
end_game "$GAME_PID" "garbage record"
echo "garbage record: $(cat "$GAME_ERR"); the report says why ($shot)"

# --- F2 beside the game, on a month of play ---------------------------------------------------------
folder=$(make_scratch)
record=$(record_of "$folder")
mkdir -p "$(dirname "$record")"
"$repo/tools/make-record-fixture" "$record" 30 60 >/dev/null
start_with "$folder"
id=$(wait_for_window "Каютик" "$GAME_PID")
start_addition "$id" "record-f2"
xdotool windowactivate --sync "$id" key F2
wait_until 10 window_count "$GAME_PID" 2 || fail "F2 opened no report"
sleep 1
shot=$(screenshot record-report-month)
xdotool windowactivate --sync "$id" key F2
sleep 1
window_count "$GAME_PID" 2 || fail "a second F2 made $(windows_of "$GAME_PID" | grep -c .) windows"
report=$(windows_of "$GAME_PID" | grep -vx "$id" | head -n1)
xdotool windowactivate --sync "$report" key --clearmodifiers alt+F4
wait_until 10 window_count "$GAME_PID" 1 || fail "the report window did not close"
process_alive "$GAME_PID" || fail "closing the report ended the game"
end_game "$GAME_PID" "F2"
echo "F2: one report window beside the game ($shot)"

# --- --report alone, on an empty record -------------------------------------------------------------
folder=$(make_scratch)
start_with "$folder" --report
id=$(wait_for_window "Успехи" "$GAME_PID")
sleep 1
shot=$(screenshot record-report-empty)
window_count "$GAME_PID" 1 || fail "--report showed more than the report"
xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4
wait_until 10 bash -c "! kill -0 $GAME_PID" || fail "--report did not end with its window"
wait "$GAME_PID" || fail "--report ended with status $?: $(cat "$GAME_ERR")"
echo "--report: the report alone, ended with its window ($shot)"
# --- a day of play a billion days after today: left out, said once, the report at once ------------
folder=$(make_scratch)
record=$(record_of "$folder")
mkdir -p "$(dirname "$record")"
"$repo/tools/make-record-fixture" "$record" 30 60 >/dev/null
far=$(($(date +%s) / 86400 + 1000000000))
sqlite3 "$record" "INSERT INTO day_tallies (local_day, saved, lost) VALUES ($far, 7, 3);
                   INSERT INTO sum_tallies (mode, number, operand, answer, local_day, played, missed)
                       VALUES (0, 7, 6, 13, $far, 10, 3);"
start_with "$folder" --report
wait_until 10 window_named "Успехи" "$GAME_PID" || fail "a far day: no report within 10 s"
# The window shows before the record is read; a chart of a bar a day up to that day kept the
# window's thread busy for good, its memory growing (27 MB a second in the sanitized build).
sleep 3
cpu_ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
before=$(cpu_ticks)
sleep 2
busy=$(($(cpu_ticks) - before))
((busy < $(getconf CLK_TCK))) || fail "a far day: the report kept working, $busy ticks in 2 s"
rss_kb=$(awk '/^VmRSS/ {print $2}' "/proc/$GAME_PID/status")
((rss_kb < 400000)) || fail "a far day: the report holds $((rss_kb / 1024)) MB"
shot=$(screenshot record-report-far-day)
[[ $(grep -c . "$GAME_ERR") == 1 ]] &&
    grep -qF "kutyapik: report: left out: 1 day(s) of play dated after today" "$GAME_ERR" ||
    fail "a far day: said: $(cat "$GAME_ERR")"
xdotool windowactivate --sync "$(window_named "Успехи" "$GAME_PID")" key --clearmodifiers alt+F4
wait_until 10 bash -c "! kill -0 $GAME_PID" || fail "a far day: --report did not end"
echo "a far day: left out and said once, the report in $((rss_kb / 1024)) MB ($shot)"
echo "record and report: passed"
