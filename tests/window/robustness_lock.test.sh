#!/usr/bin/env bash
# The single-copy lock under strain, with the real game: two copies started at the same instant
# end with exactly one game window (the other only warns and ends once answered); a lock left by
# a killed copy does not keep the next one out, and nothing is said about it; a lock folder that
# cannot be written lets the game start and play unguarded, with one line on standard error.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scratch_copy.sh"

WARNING='Игра "Veved Ivadized!"'
RACE_ROUNDS=3

only_one_plays() {
    local a=$1 b=$2 games=0 warnings=0 pid
    for pid in "$a" "$b"; do
        window_named "Каютик" "$pid" >/dev/null && games=$((games + 1))
        window_named "$WARNING" "$pid" >/dev/null && warnings=$((warnings + 1))
    done
    [[ $games == 1 && $warnings == 1 ]]
}
fifo_open_by() {
    local fd
    for fd in /proc/"$1"/fd/*; do
        [[ $(readlink "$fd") == "$2" ]] && return 0
    done
    return 1
}

# --- two copies at the same instant --------------------------------------------------------------
for round in $(seq "$RACE_ROUNDS"); do
    folder=$(make_scratch)
    gate="$folder/gate"
    mkfifo "$gate"
    # Held open for writing, so both copies can open it and then wait on one read each; a
    # single write releases them together.
    exec 3<>"$gate"
    pids=()
    for copy in a b; do
        (read -r _ <"$gate" && cd "$folder" &&
            exec env XDG_RUNTIME_DIR="$folder/runtime" ./kutyapik) \
            >"$folder/stdout.$copy" 2>"$folder/stderr.$copy" 3>&- &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait_until 5 fifo_open_by "$pid" "$gate" || fail "race $round: a copy did not get ready"
    done
    printf 'go\ngo\n' >&3
    exec 3>&-

    wait_until 30 only_one_plays "${pids[@]}" ||
        fail "race $round: not exactly one game window and one warning: $(cat "$folder"/stderr.*)"
    for pid in "${pids[@]}"; do
        if window_named "$WARNING" "$pid" >/dev/null; then
            warned=$pid
            warning=$(window_named "$WARNING" "$pid")
        else
            player=$pid
        fi
    done
    screenshot "race-$round-warning" >/dev/null
    xdotool windowactivate --sync "$warning" key Return
    wait_until 10 bash -c "! kill -0 $warned" || fail "race $round: the warned copy did not end"
    wait "$warned" || fail "race $round: the warned copy ended with an error"
    process_alive "$player" || fail "race $round: the playing copy ended too"
    window_named "Каютик" "$player" >/dev/null || fail "race $round: the game window went away"
    GAME_ERR="$folder/stderr.a"
    end_game "$player" "race $round"
    [[ ! -s $folder/stderr.a && ! -s $folder/stderr.b ]] ||
        fail "race $round: something was said: $(cat "$folder"/stderr.*)"
done
echo "race: exactly one game window in $RACE_ROUNDS rounds"

# --- a lock left by a killed copy ----------------------------------------------------------------
folder=$(make_scratch)
start_scratch "$folder"
wait_for_window "Каютик" "$GAME_PID" >/dev/null
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
[[ -e $folder/runtime/kutyapik.lock ]] || fail "the killed copy left no lock behind to test with"

start_scratch "$folder"
id=$(wait_for_window "Каютик" "$GAME_PID")
window_named "$WARNING" "$GAME_PID" >/dev/null && fail "a killed copy's lock kept the next one out"
start_addition "$id" "lock-stale"
[[ ! -s $GAME_ERR ]] || fail "a stale lock was complained about: $(cat "$GAME_ERR")"
end_game "$GAME_PID" "stale lock"
[[ ! -e $folder/runtime/kutyapik.lock ]] || fail "the lock was not released at the end"
echo "stale lock: taken over silently"

# --- a lock folder that cannot be written --------------------------------------------------------
# The runtime folder is the user's own, mode 0700, as the desktop makes it (anything else makes Qt
# choose another), but read-only: bind-mounted read-only in a mount namespace of the game's own.
# Permissions would not stop root, who runs these tests in CI.
read_only_start() {
    local folder=$1 unshare_args=$2
    GAME_ERR="$folder/stderr.ro"
    # shellcheck disable=SC2086,SC2016 # the options are two words; "$1" is the inner shell's
    (cd "$folder" && exec unshare $unshare_args sh -c \
        'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" &&
         exec env XDG_RUNTIME_DIR="$1" ./kutyapik' sh "$folder/runtime") \
        >"$folder/stdout" 2>"$GAME_ERR" &
    GAME_PID=$!
}
# shellcheck disable=SC2086,SC2016 # the options are two words; "$1" is the inner shell's
can_unshare() {
    local probe
    probe=$(mktemp -d "$KUTYAPIK_WORK/probe.XXXXXX")
    unshare $1 sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"' sh "$probe" \
        >/dev/null 2>&1
}

unshare_args=
for candidate in "-m" "-r -m"; do
    if can_unshare "$candidate"; then
        unshare_args=$candidate
        break
    fi
done
if [[ -z $unshare_args ]]; then
    echo "read-only lock folder: skipped, no mount namespace can be made here"
else
    folder=$(make_scratch)
    read_only_start "$folder" "$unshare_args"
    id=$(wait_for_window "Каютик" "$GAME_PID")
    start_addition "$id" "lock-read-only"
    expected="kutyapik: cannot make the lock file $folder/runtime/kutyapik.lock; running without the single-copy check"
    [[ $(cat "$GAME_ERR") == "$expected" ]] ||
        fail "read-only lock folder: expected the one line '$expected', got: $(cat "$GAME_ERR")"
    end_game "$GAME_PID" "read-only lock folder"
    echo "read-only lock folder: $(cat "$GAME_ERR")"
fi
echo "robustness lock: passed"
