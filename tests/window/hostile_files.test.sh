#!/usr/bin/env bash
# The real game with hostile data files, each made by hostile_fixtures.py and put where the game
# looks first: sounds whose headers would overflow the mixer's conversion or whose decoded sound
# would take hundreds of megabytes, pictures that would keep the image reader busy for minutes,
# a picture swapped for a FIFO again and again. Each copy must start, answer a click, say one line
# about the file, stay within the memory of a copy with good files (measured in the same run), and
# end on SIGTERM; a copy whose picture decode is running ends within a second.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scratch_copy.sh"

FIXTURES="$(dirname "$0")/hostile_fixtures.py"
OBSERVE_S=3
# More peak memory than the good copy's, in kB, that a hostile file may cost.
SPARE_KB=$((64 * 1024))

peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# The copies timed to end within a second skip the leak check at exit, which alone takes half a
# second under AddressSanitizer; every other copy has it.
UNTIMED_EXIT=ASAN_OPTIONS=detect_leaks=0:abort_on_error=0


# --- files the game reads at start ---------------------------------------------------------------
# case | fixture | where it goes | what its one line says (grep -E); none: nothing is said
cases=(
    "good files|||"
    "a wave at 1 Hz|wave-1hz|sound/win.wav|sound/win\.wav: FOLDER/sound/win\.wav is refused: a sample rate of 1 Hz, .*; playing the built-in sound instead"
    "a stereo wave at 1 Hz|wave-1hz-stereo|sound/Lose.wav|sound/Lose\.wav: FOLDER/sound/Lose\.wav is refused: a sample rate of 1 Hz, .*; playing the built-in sound instead"
    "an MP3 of 4 hours|mp3-long|sound/spas.mp3|sound/spas\.mp3: FOLDER/sound/spas\.mp3 is refused: it lasts longer than the 30 s a sound may last; playing the built-in sound instead"
    "a GIF bomb|gif-bomb|samoletLL.gif|samoletLL\.gif: FOLDER/samoletLL\.gif declares a first image of 65535 x 65535 pixels, more than the 1024 x 1024 allowed; keeping the current picture until the file changes"
    "a JPEG of 20000 scans|jpeg-scans|samoletLL.gif|samoletLL\.gif: FOLDER/samoletLL\.gif holds 20006 scans, more than the 100 allowed; keeping the current picture until the file changes"
)
names=() pids=() errs=() patterns=()
for entry in "${cases[@]}"; do
    IFS='|' read -r name fixture target expected <<<"$entry"
    folder=$(make_scratch)
    [[ -z $fixture ]] || python3 "$FIXTURES" "$fixture" "$folder/$target"
    start_scratch "$folder"
    names+=("$name") pids+=("$GAME_PID") errs+=("$GAME_ERR") patterns+=("${expected//FOLDER/$folder}")
done
for i in "${!names[@]}"; do
    id=$(wait_for_window "Каютик" "${pids[i]}") || fail "${names[i]}: no game window"
    start_addition "$id" "hostile-${names[i]// /-}"
done
sleep "$OBSERVE_S"

good_peak=$(peak_kb "${pids[0]}")
for i in "${!names[@]}"; do
    name=${names[i]} GAME_ERR=${errs[i]}
    process_alive "${pids[i]}" || fail "$name: the game ended: $(cat "$GAME_ERR")"
    peak=$(peak_kb "${pids[i]}")
    ((peak <= good_peak + SPARE_KB)) ||
        fail "$name: the game holds $((peak / 1024)) MB at its peak, the good copy $((good_peak / 1024)) MB"
    if [[ -z ${patterns[i]} ]]; then
        [[ ! -s $GAME_ERR ]] || fail "$name: something was said: $(cat "$GAME_ERR")"
    elif [[ $(wc -l <"$GAME_ERR") != 1 ]] || ! grep -qE -- "^kutyapik: ${patterns[i]}\$" "$GAME_ERR"; then
        fail "$name: expected the one line 'kutyapik: ${patterns[i]}', got:
$(cat "$GAME_ERR")"
    fi
    started=$(date +%s%N)
    end_game "${pids[i]}" "$name"
    echo "$name: peak $((peak / 1024)) MB (good files $((good_peak / 1024)) MB)," \
        "ended $((($(date +%s%N) - started) / 1000000)) ms after SIGTERM; $(cat "$GAME_ERR")"
done

# --- a picture that decodes for minutes, put in while the game runs ------------------------------
folder=$(make_scratch)
python3 "$FIXTURES" gif-bomb-in-bounds "$folder/bomb.gif"
start_scratch "$folder" "$UNTIMED_EXIT"
id=$(wait_for_window "Каютик" "$GAME_PID")
mv "$folder/bomb.gif" "$folder/samoletLL.gif"
sleep 0.5  # the next look at the picture, every 200 ms, starts the decode
start_addition "$id" "hostile-decoding"
started=$(date +%s%N)
kill -TERM "$GAME_PID"
ends_within 1000 "$GAME_PID" "SIGTERM while a picture decodes"
wait "$GAME_PID" || fail "SIGTERM while a picture decodes: the game ended with status $?"
echo "SIGTERM while a picture decodes: ended in $((($(date +%s%N) - started) / 1000000)) ms"

# The same picture left to its time bound: given up, said once, not tried again.
folder=$(make_scratch)
python3 "$FIXTURES" gif-bomb-in-bounds "$folder/samoletLL.gif"
start_scratch "$folder"
id=$(wait_for_window "Каютик" "$GAME_PID")
start_addition "$id" "hostile-given-up"
sleep 4
expected="kutyapik: samoletLL.gif: $folder/samoletLL.gif did not decode within 2000 ms and was given up; keeping the current picture until the file changes"
[[ $(cat "$GAME_ERR") == "$expected" ]] ||
    fail "a picture over its time bound: expected the one line '$expected', got: $(cat "$GAME_ERR")"
end_game "$GAME_PID" "a picture over its time bound"
echo "a picture over its time bound: $(cat "$GAME_ERR")"

# --- the picture swapped for a FIFO and back, again and again ------------------------------------
folder=$(make_scratch)
start_scratch "$folder" "$UNTIMED_EXIT"
id=$(wait_for_window "Каютик" "$GAME_PID")
start_addition "$id" "hostile-fifo"
# Two plain pictures (two files, so every look finds a new one to read) and a FIFO take turns at
# the picture's name, each put there by one atomic rename.
python3 - "$folder" 10 <<'PYTHON'
import os, shutil, sys, time
folder, seconds = sys.argv[1], float(sys.argv[2])
name = os.path.join(folder, 'samoletLL.gif')
shutil.copy(name, os.path.join(folder, 'plane-a'))
shutil.copy(name, os.path.join(folder, 'plane-b'))
os.mkfifo(os.path.join(folder, 'fifo'))
end = time.monotonic() + seconds
while time.monotonic() < end:
    for source in ('plane-a', 'fifo', 'plane-b', 'fifo'):
        os.link(os.path.join(folder, source), name + '.next')
        os.rename(name + '.next', name)
PYTHON
process_alive "$GAME_PID" || fail "FIFO swaps: the game ended: $(cat "$GAME_ERR")"
started=$(date +%s%N)
kill -TERM "$GAME_PID"
ends_within 1000 "$GAME_PID" "SIGTERM after the FIFO swaps"
wait "$GAME_PID" || fail "FIFO swaps: the game ended with status $?"
# Met at the look, a FIFO is no picture file; met at the open, it is refused as what it is.
grep -v -E '^kutyapik: samoletLL\.gif: (not found in .*|.* is a FIFO, not a plain file); keeping the current picture$' \
    "$GAME_ERR" && fail "FIFO swaps: something else was said"
echo "FIFO swaps: ended $((($(date +%s%N) - started) / 1000000)) ms after SIGTERM;" \
    "$(grep -c 'is a FIFO' "$GAME_ERR" || true) FIFOs met at the open"
echo "hostile files: passed"
