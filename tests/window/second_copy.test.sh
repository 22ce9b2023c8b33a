#!/usr/bin/env bash
# Two real copies of the game: the second only warns and ends; the first plays on. A copy killed
# without a chance to clean up does not keep the next one out.
source "$(dirname "$0")/lib.sh"

start_game
first=$GAME_PID
wait_for_window "Каютик" "$first" >/dev/null

start_game
second=$GAME_PID
warning=$(wait_for_window 'Игра "Veved Ivadized!"' "$second")
window_named "Каютик" "$second" >/dev/null && fail "the second copy opened a game window"
screenshot second-copy-warning >/dev/null

xdotool windowactivate --sync "$warning" key Return
wait_until 10 bash -c "! kill -0 $second" || fail "the second copy did not end after OK"
wait "$second" || fail "the second copy ended with an error: $(cat "$GAME_LOG")"
process_alive "$first" || fail "the first copy ended too"

kill -KILL "$first"
wait "$first" 2>/dev/null || true
start_game
third=$GAME_PID
wait_for_window "Каютик" "$third" >/dev/null
window_named 'Игра "Veved Ivadized!"' "$third" >/dev/null && fail "a killed copy's lock kept the next one out"
kill -TERM "$third"
wait "$third" 2>/dev/null || true
echo "second copy: passed"
