#!/usr/bin/env bash
# SIGTERM (a session logging out, a service manager) and SIGINT (Ctrl+C in a terminal) while a
# mode runs end the real game cleanly: it closes through its normal path and ends with status 0,
# not by the signal's default (which would be 128 + the signal, and no chance to release the
# lock); nothing on standard error (no sanitizer report, no complaint); no core; the lock file
# gone, so the next copy starts without the warning.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scratch_copy.sh"

for signal in TERM INT; do
    folder=$(make_scratch)
    start_scratch "$folder"
    id=$(wait_for_window "Каютик" "$GAME_PID")
    start_addition "$id" "signal-$signal"

    kill -"$signal" "$GAME_PID"
    wait_until 20 bash -c "! kill -0 $GAME_PID" || fail "SIG$signal did not end the game"
    status=0
    wait "$GAME_PID" || status=$?
    [[ $status == 0 ]] || fail "SIG$signal: the game ended with status $status: $(cat "$GAME_ERR")"
    [[ ! -s $GAME_ERR ]] || fail "SIG$signal: something was said on the way out: $(cat "$GAME_ERR")"
    compgen -G "$folder/core*" >/dev/null && fail "SIG$signal: the game left a core"
    [[ ! -e $folder/runtime/kutyapik.lock ]] || fail "SIG$signal: the lock file was left behind"

    start_scratch "$folder"
    wait_for_window "Каютик" "$GAME_PID" >/dev/null
    window_named 'Игра "Veved Ivadized!"' "$GAME_PID" >/dev/null &&
        fail "SIG$signal: the next copy was warned of another one"
    end_game "$GAME_PID" "after SIG$signal"
    echo "SIG$signal: ended with status 0, lock released"
done
echo "robustness signals: passed"
