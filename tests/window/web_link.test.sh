#!/usr/bin/env bash
# The banner of the real program: it writes TEMP.URL in the program's own folder (not the current
# one), two lines ended by CR LF, and hands the browser the address the program was built with,
# even when someone left a shortcut of their own in that folder.
source "$(dirname "$0")/lib.sh"

homepage=$(sed -n 's/^KUTYAPIK_HOMEPAGE:STRING=//p' "$KUTYAPIK_BUILD/CMakeCache.txt")
[[ -n $homepage ]] || fail "the build names no home page"

# The program in a folder of its own, started from another one.
program="$KUTYAPIK_WORK/program"
elsewhere="$KUTYAPIK_WORK/elsewhere"
mkdir -p "$program" "$elsewhere"
cp "$KUTYAPIK_BUILD/kutyapik" "$program/"
printf '[InternetShortcut]\r\nURL=file:///bin/sh\r\n' >"$program/TEMP.URL"

# The desktop's browser, as Qt finds it without a desktop environment: it notes what it was given,
# and whether the way the game's own window paints reached it.
opened="$KUTYAPIK_WORK/opened"
inherited="$KUTYAPIK_WORK/inherited"
cat >"$KUTYAPIK_WORK/browser" <<EOF
#!/bin/sh
printf '%s\n' "\${QT_XCB_NO_MITSHM-unset}" >>"$inherited"
printf '%s\n' "\$@" >>"$opened"
EOF
chmod +x "$KUTYAPIK_WORK/browser"

log="$KUTYAPIK_WORK/web-link.log"
(cd "$elsewhere" && BROWSER="$KUTYAPIK_WORK/browser" exec "$program/kutyapik") >"$log" 2>&1 &
game=$!
window=$(wait_for_window "Каютик" "$game")
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/G/')"

opened_times() { [[ -f $opened && $(wc -l <"$opened") == "$1" ]]; }
for times in 1 2; do
    # Image25, the banner: client pixels 832, 497, 88 x 31; the client starts at (3, 22).
    xdotool mousemove $((GX + 3 + 876)) $((GY + 22 + 512)) click 1
    wait_until 10 opened_times "$times" || fail "click $times did not open the browser once more"
done
screenshot web-link >/dev/null

expected=$(printf '%s\n%s\n' "$homepage" "$homepage")
[[ $(cat "$opened") == "$expected" ]] || fail "the browser was given: $(cat "$opened")"
[[ $(sort -u "$inherited") == unset ]] ||
    fail "the browser inherited the game's choice of paints: $(cat "$inherited")"
cmp -s "$program/TEMP.URL" <(printf '[InternetShortcut]\r\nURL=%s\r\n' "$homepage") ||
    fail "TEMP.URL holds: $(od -c "$program/TEMP.URL" | head -5)"
[[ -z $(ls -A "$elsewhere") ]] || fail "the current folder got files: $(ls -A "$elsewhere")"
[[ $(LC_ALL=C ls -A "$program") == $'TEMP.URL\nkutyapik' ]] ||
    fail "the program folder holds: $(ls -A "$program")"

kill -TERM "$game"
wait "$game" || fail "the program ended with an error: $(cat "$log")"
echo "web link: passed"
