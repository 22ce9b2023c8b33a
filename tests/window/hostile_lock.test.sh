#!/usr/bin/env bash
# The real game with whatever may lie at its lock's name when no copy runs: an empty or garbage
# lock, the lock of a process that is not the game, a folder, a dangling link. None may keep the
# game out. A lock nobody holds is taken over silently; what is no plain file is left alone and
# never written through, and the game plays unguarded with one line on standard error.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scratch_copy.sh"

WARNING='Игра "Veved Ivadized!"'

sleep 600 &
other_program=$!
trap 'kill $other_program 2>/dev/null || true' EXIT

# case | what is put at runtime/kutyapik.lock | what the one line says after the lock's path;
# none: nothing is said and the lock is taken over
cases=(
    "an empty lock|: >LOCK|"
    "a garbage lock|printf '\\x89PNG garbage\\n\\n' >LOCK|"
    "the lock of another program|printf '%s\\n' $other_program >LOCK|"
    "a folder|mkdir LOCK|is a folder, not a plain file"
    "a dangling link|ln -s TARGET LOCK|is a symbolic link, which is not followed"
)
names=() folders=() pids=() errs=() saids=()
for entry in "${cases[@]}"; do
    IFS='|' read -r name leave said <<<"$entry"
    folder=$(make_scratch)
    leave=${leave//LOCK/\"$folder/runtime/kutyapik.lock\"}
    eval "${leave//TARGET/\"$folder/target\"}"
    start_scratch "$folder"
    names+=("$name") folders+=("$folder") pids+=("$GAME_PID") errs+=("$GAME_ERR") saids+=("$said")
done

for i in "${!names[@]}"; do
    name=${names[i]} folder=${folders[i]} GAME_ERR=${errs[i]}
    lock="$folder/runtime/kutyapik.lock"
    id=$(wait_for_window "Каютик" "${pids[i]}") ||
        fail "$name: no game window ($(window_named "$WARNING" "${pids[i]}" >/dev/null && echo "it warned of another copy" || echo "no warning either")): $(cat "$GAME_ERR")"
    window_named "$WARNING" "${pids[i]}" >/dev/null && fail "$name: the game warned of another copy"
    start_addition "$id" "lock-${name// /-}"
    if [[ -z ${saids[i]} ]]; then
        [[ ! -s $GAME_ERR ]] || fail "$name: something was said: $(cat "$GAME_ERR")"
        [[ $(head -n1 "$lock") == "${pids[i]}" ]] || fail "$name: the game does not hold the lock"
    else
        expected="kutyapik: the lock file $lock ${saids[i]}; running without the single-copy check"
        [[ $(cat "$GAME_ERR") == "$expected" ]] ||
            fail "$name: expected the one line '$expected', got: $(cat "$GAME_ERR")"
        [[ ! -e $folder/target ]] || fail "$name: the lock was written through its link"
    fi
    end_game "${pids[i]}" "$name"
    if [[ -z ${saids[i]} ]]; then
        [[ ! -e $lock ]] || fail "$name: the lock was not released at the end"
    else
        [[ -L $lock || -d $lock ]] || fail "$name: what lay at the lock's name was removed"
    fi
    echo "$name: played; $(cat "$GAME_ERR")"
done
echo "hostile lock: passed"
