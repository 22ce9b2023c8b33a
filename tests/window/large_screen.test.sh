#!/usr/bin/env bash
# F11 on a screen far larger than the window (run at 7680x4320): the drawings at the new scale
# render off the window's thread, so the first F11 holds the window no longer than a later one,
# when every drawing is made already. Measured by a falling character's 20 ms ticks in the
# sanitizer build: rendering them on the window's thread held it 730 to 970 ms longer than a later
# F11; off it, 50 to 200 ms longer (one more frame, with the drawings made). What any F11 costs
# at this size (the window system's part, a frame of 130 MB: a second or so here) is the same
# before and after, and no part of this test.
source "$(dirname "$0")/lib.sh"

ticks="$KUTYAPIK_WORK/ticks"
marks="$KUTYAPIK_WORK/marks"
KUTYAPIK_TICK_LOG=$ticks start_game
game=$(wait_for_window "Каютик" "$GAME_PID")
xdotool windowactivate --sync "$game" || true
sleep 0.5
click_client "$game" 876 54  # Command1, addition: the plane's timer ticks from now on
wait_until 10 test -s "$ticks" || fail "no timer ticked after the addition button"

read -r screen_w screen_h < <(xdotool getdisplaygeometry)
size_is() {
    [[ $(xdotool getwindowgeometry --shell "$game" |
        awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w "x" h}') == "$1" ]]
}
# The steady clock's microseconds, as the tick log has them.
mark() { python3 -c 'import time; print(int(time.monotonic() * 1e6))' | sed "s/^/$1 /" >>"$marks"; }
not_full_screen() { ! size_is "${screen_w}x${screen_h}"; }

# A fall's 20 ms ticks show how long the window went unanswered (the plane's 400 ms ones would
# run two frames into one wait). The first tick of each fall is written out at once.
falls() { grep -c '^Timer[28] ' "$ticks" || true; }
more_falls_than() { (($(falls) > $1)); }
next_fall() {
    wait_until 60 more_falls_than "$(falls)" || fail "no character fell within a minute"
}

next_fall
mark first
xdotool key F11
wait_until 10 size_is "${screen_w}x${screen_h}" || fail "F11 did not give the window the whole screen"
sleep 3
mark back
xdotool key F11
wait_until 10 not_full_screen || fail "F11 did not give the window back"
next_fall
mark later
xdotool key F11
wait_until 10 size_is "${screen_w}x${screen_h}" || fail "the second F11 to full screen failed"
sleep 3
# Ticks after this are not counted: a screenshot of a screen this large holds the X server, and
# the window with it, for a second or more.
mark shot
shot=$(screenshot large-screen)
kill -TERM "$GAME_PID"
wait_until 5 bash -c "! kill -0 $GAME_PID" || fail "the game did not end on SIGTERM"

# The longest wait between two ticks of one run of a timer from mark FROM to mark UNTIL, in ms.
longest_wait() {
    local from until
    from=$(awk -v m="$1" '$1 == m { print $2 }' "$marks")
    until=$(awk -v m="$2" '$1 == m { print $2 }' "$marks")
    awk -v from="$from" -v until="$until" '
        $2 >= until { exit }
        $1 ~ /^Timer[28]$/ { if ($2 > from && last[$1] != "" && running[$1]) { gap = ($2 - last[$1]) / 1000; if (gap > max) max = gap }
          last[$1] = $2; running[$1] = $3 }
        END { printf "%d", max }' "$ticks"
}
first=$(longest_wait first back)
later=$(longest_wait later shot)
echo "longest wait between ticks after the first F11: $first ms, after a later one: $later ms"
((first > 0 && later > 0)) || fail "no fall was seen through an F11 ($first ms, $later ms)"
((first <= later + 400)) || fail "the first F11 held the window $first ms, a later one $later ms"

# And the picture came: the seascape fills the middle of the screen, not the old size's corner.
sea=$(pixel "$shot" $((screen_w / 2)) $((screen_h * 3 / 4)))
[[ $sea != "255,255,255" && $sea != "0,0,0" ]] || fail "the middle of the sea is $sea"
