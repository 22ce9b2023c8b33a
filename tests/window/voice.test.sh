#!/usr/bin/env bash
# The voice in the real program, with SDL writing whatever reaches the audio device to a file:
# practice starts and its first character drops, and the sum is heard within a moment of the
# drop; V shows its hint and is kept, and at the next start the drop is silent; --no-voice is
# silent for its run only. Nothing else sounds at a drop, so what the device gets then is the
# voice.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$KUTYAPIK_WORK/device.raw"
device="$SDL_DISKAUDIOFILE"
ticks="$KUTYAPIK_WORK/ticks"
settings="$XDG_CONFIG_HOME/Kutyapik/kutyapik.conf"

device_size() { stat -c %s "$device" 2>/dev/null || echo 0; }
stop_game() {
    kill -TERM "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
}
# The first tick of a fall (either mode's) is written to the tick log the moment it comes.
dropped() { grep -qE '^Timer(2|8) ' "$ticks"; }
# Whether the device got sound louder than a whisper after byte OFFSET: the mixer's 16-bit
# stereo, looked at 20 ms at a time.
speech_after() {
    python3 - "$device" "$1" <<'PYTHON'
import array, math, sys
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]) // 4 * 4)
    data = f.read()
samples = array.array("h", data[: len(data) // 2 * 2])
window = 44100 * 2 // 50
loud = 0
for start in range(0, len(samples), window):
    part = samples[start : start + window]
    if part and math.sqrt(sum(s * s for s in part) / len(part)) > 300:
        loud += 1
print(f"{loud} loud windows of 20 ms in {len(samples) // 2 / 44100:.2f} s", file=sys.stderr)
sys.exit(0 if loud >= 10 else 1)
PYTHON
}
# Starts practice (no record: the session starts at once), waits for the first drop and prints
# where the device's file stood then.
play_to_the_first_drop() {
    rm -f "$device" "$ticks"
    KUTYAPIK_TICK_LOG=$ticks start_game --practice --no-record "$@"
    game=$(wait_for_window "Каютик" "$GAME_PID")
    wait_until 60 dropped || fail "no character dropped within a minute"
    DROPPED_AT=$(device_size)
}

play_to_the_first_drop
sleep 2.5
speech_after "$DROPPED_AT" || fail "nothing was said as the first character dropped"

# V: the hint, and the choice kept.
xdotool windowactivate --sync "$game"
xdotool key v
sleep 0.4
read -r left top < <(window_origin "$game")
shot=$(screenshot voice-off-hint)
[[ $(pixel "$shot" $((left + 3 + 10 + 394)) $((top + 22 + 42 + 50))) == 255,255,255 ]] ||
    fail "V showed no hint"
stop_game
grep -q '^\[voice\]' "$settings" && grep -A1 '^\[voice\]' "$settings" | grep -q '^on=false' ||
    { cat "$settings"; fail "the choice of no voice was not kept"; }

play_to_the_first_drop
sleep 2.5
speech_after "$DROPPED_AT" && fail "with the voice off, something was said at the drop"
stop_game

# --no-voice, for its run only.
printf '[voice]\non=true\n' >"$settings"
play_to_the_first_drop --no-voice
sleep 2.5
speech_after "$DROPPED_AT" && fail "with --no-voice, something was said at the drop"
stop_game
grep -A1 '^\[voice\]' "$settings" | grep -q '^on=true' || fail "--no-voice changed the kept choice"
echo "voice: passed"
