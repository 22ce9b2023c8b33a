#!/usr/bin/env bash
# Sound off on the real window, with SDL writing whatever reaches the audio device to a file: M
# in play shows its hint and closes the device, a save then reaches no device, the choice holds
# for the next start, --mute never opens the device, and a damaged settings file is passed over
# with one line on standard error.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$KUTYAPIK_WORK/device.raw"
settings="$XDG_CONFIG_HOME/Kutyapik/kutyapik.conf"
device="$SDL_DISKAUDIOFILE"

device_size() { stat -c %s "$device" 2>/dev/null || echo none; }
device_open() { [[ -e $device ]]; }
stop_game() {
    kill -TERM "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
}
# Addition: from now on the game would sound.
start_addition() {
    xdotool windowactivate --sync "$1"
    click_client "$1" 876 54  # Command1
}

# Sound on, as ever, but nothing sounds before a mode starts: the device opens as the first mode
# starts, not while the window is only looked at.
start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
xdotool windowactivate --sync "$game"

# The subtrahend clicked up to 20: every character is a 20 and belongs on ghost 0, right under
# the parking place, so pushing it down saves it.
for _ in $(seq 19); do
    click_client "$game" 866 222
done
sleep 1
device_open && fail "the audio device was opened before any mode started"
click_client "$game" 876 164  # Command2, subtraction
wait_until 10 device_open || fail "with sound on, the first mode opened nothing on the audio device"
# The hint's white card near the top of the field, there for two seconds.
hint_shown() {
    local colour
    colour=$(pixel "$1" $((left + 3 + 10 + 394)) $((top + 22 + 42 + 50)))
    [[ $colour == 255,255,255 ]]
}
read -r left top < <(window_origin "$game")
xdotool key m
sleep 0.4
hint_shown "$(screenshot sound-off-hint)" || fail "M showed no hint"
sleep 3
hint_shown "$(screenshot sound-off-hint-gone)" && fail "the hint stayed longer than two seconds"
[[ -s $settings ]] || fail "the choice was not kept in $settings"
grep -q '^on=false' "$settings" || fail "the settings file does not say the sound is off"
rm -f "$device"

counter_mark "$game" saved
push_down_and_check() {
    xdotool key --delay 10 --repeat 40 Down
    counter_changed "$game" saved
}
wait_until 90 push_down_and_check || fail "no save was counted"
sleep 1
device_open && fail "a save with the sound off reached the audio device"

xdotool key m
sleep 0.4
hint_shown "$(screenshot sound-on-hint)" || fail "the second M showed no hint"
wait_until 10 device_open || fail "M did not turn the sound back on"
xdotool key m  # off again, for the next start
stop_game
grep -q '^on=false' "$settings" || fail "the last choice, off, was not kept"

# The next start remembers: no device at all, in play either.
rm -f "$device"
start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
start_addition "$game"
sleep 2
device_open && fail "started after a choice of no sound, the game opened the audio device"
stop_game

# --mute, whatever the settings say, and without changing them.
printf '[sound]\non=true\n' >"$settings"
start_game --mute
game=$(wait_for_window "Каютик" "$GAME_PID")
start_addition "$game"
sleep 2
device_open && fail "started with --mute, the game opened the audio device"
stop_game
grep -q '^on=true' "$settings" || fail "--mute changed the kept choice"

# A damaged settings file: the defaults (sound on) and one line on standard error.
printf '\x00\xff[sound\non=maybe\n\x01\x02' >"$settings"
start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
start_addition "$game"
wait_until 10 device_open || fail "with a damaged settings file the sound is not on"
stop_game
lines=$(grep -c 'settings' "$GAME_LOG" || true)
[[ $lines == 1 ]] || { cat "$GAME_LOG"; fail "a damaged settings file gave $lines lines, not one"; }
echo "sound: passed"
