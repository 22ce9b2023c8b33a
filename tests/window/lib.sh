# Helpers for the real-window tests: start the game, find its windows, look at the screen.
# Sourced by each *.test.sh, which runs under with-xvfb.

set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until COMMAND succeeds, at most SECONDS of wall time (trying again every 0.1 s).
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    "$@" >/dev/null 2>&1
}

# Starts the game from the build folder in the background, with the arguments given; its pid goes
# to GAME_PID.
start_game() {
    local log="$KUTYAPIK_WORK/game-$RANDOM.log"
    (cd "$KUTYAPIK_BUILD" && exec ./kutyapik "$@") >"$log" 2>&1 &
    GAME_LOG=$log
    GAME_PID=$!
    echo "$GAME_PID" >>"$KUTYAPIK_WORK/started-pids"
}

# The id of the visible window whose name is exactly NAME, owned by PID when given.
window_named() {
    local name=$1 pid=${2:-}
    local ids
    if [[ -n $pid ]]; then
        ids=$(xdotool search --all --onlyvisible --pid "$pid" --name "^${name}\$" 2>/dev/null) || return 1
    else
        ids=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null) || return 1
    fi
    head -n1 <<<"$ids"
}

wait_for_window() {
    local name=$1 pid=${2:-}
    wait_until 20 window_named "$name" "$pid" || fail "no window named '$name' appeared"
    window_named "$name" "$pid"
}

# Saves a screenshot of the whole screen as NAME.png in the shots folder and prints its path.
screenshot() {
    local file="$KUTYAPIK_SHOTS/$1.png"
    /usr/bin/import -window root "$file"
    echo "$file"
}

# The colour of one pixel of a PNG as "r,g,b" (0..255).
pixel() {
    local file=$1 x=$2 y=$3
    /usr/bin/convert "$file" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}

process_alive() {
    kill -0 "$1" 2>/dev/null && [[ $(ps -o stat= -p "$1" | cut -c1) != Z ]]
}

# Waits at most MILLISECONDS for the process PID to end; fails when it does not.
ends_within() {
    local ms=$1 pid=$2 what=$3
    local deadline=$(($(date +%s%N) + ms * 1000000))
    while process_alive "$pid"; do
        (($(date +%s%N) < deadline)) || fail "$what: the program still runs after $ms ms"
        sleep 0.02
    done
}

# The window's top-left corner on the screen as "X Y".
window_origin() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# Clicks the game window at client pixel (X, Y); the client starts at (3, 22) inside the frame.
click_client() {
    local window=$1 x=$2 y=$3
    read -r left top < <(window_origin "$window")
    xdotool mousemove $((left + 3 + x)) $((top + 22 + y)) click 1
}

# Crops client rectangle (X, Y, W, H) of the game window out of screenshot FILE into OUT.
crop_client() {
    local file=$1 window=$2 x=$3 y=$4 w=$5 h=$6 out=$7
    read -r left top < <(window_origin "$window")
    /usr/bin/convert "$file" -crop "${w}x${h}+$((left + 3 + x))+$((top + 22 + y))" +repage "$out"
}

# The side panel's counters, `saved` and `lost`, of game WINDOW. `counter_mark WINDOW NAME` keeps
# how the counter looks now; `counter_changed WINDOW NAME` is true once it looks otherwise.
counter_crop() {
    local window=$1 name=$2 out=$3 row=288
    [[ $name == lost ]] && row=336
    /usr/bin/import -window root "$KUTYAPIK_WORK/counter.png"
    crop_client "$KUTYAPIK_WORK/counter.png" "$window" 864 "$row" 40 32 "$out"
}
counter_mark() { counter_crop "$1" "$2" "$KUTYAPIK_WORK/$2-before.png"; }
counter_changed() {
    counter_crop "$1" "$2" "$KUTYAPIK_WORK/$2-now.png"
    images_differ "$KUTYAPIK_WORK/$2-before.png" "$KUTYAPIK_WORK/$2-now.png"
}

# Where pixels of exactly COLOUR lie in PNG FILE, as "X Y W H"; nothing when there are none.
colour_box() {
    local file=$1 colour=$2
    local found box
    found=$(/usr/bin/convert "$file" -alpha off -transparent "$colour" -alpha extract -negate \
        -format "%[fx:maxima]" info:)
    [[ $found == 1 ]] || return 0
    box=$(/usr/bin/convert "$file" -alpha off -transparent "$colour" -alpha extract -negate \
        -format "%@" info:)
    sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\3 \4 \1 \2/' <<<"$box"
}

# True when two images differ in any pixel.
images_differ() {
    local difference
    difference=$(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true)
    [[ ${difference%% *} != 0 ]]
}
