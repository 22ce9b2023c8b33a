# shellcheck shell=bash
# Helpers for the real-window tests that break the game's files, locks and devices: every case
# gets a copy of the program and its files in a folder of its own, and starts it from there.
# Sourced after lib.sh, under with-xvfb.

# Where Command1 (addition) is: client (832, 40), 89 x 25; the client starts at (3, 22).
COMMAND1_X=$((3 + 832 + 44))
COMMAND1_Y=$((22 + 40 + 12))

# The folder the build installs the data files to; the program's last place to look for them.
installed_data_folder() {
    local prefix
    prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$KUTYAPIK_BUILD/CMakeCache.txt")
    echo "${prefix:-/usr/local}/share/kutyapik"
}

# Makes a fresh folder with the program, the module of its report window, sound/ and
# samoletLL.gif, and a runtime folder for its lock; prints the folder. The program finds its own
# folder by the path it was started as, so a hard link serves as a copy (a plain copy where the
# build lies on another file system).
make_scratch() {
    local folder file
    folder=$(mktemp -d "$KUTYAPIK_WORK/scratch.XXXXXX")
    for file in kutyapik kutyapik-report.so; do
        ln "$KUTYAPIK_BUILD/$file" "$folder/$file" 2>/dev/null ||
            cp "$KUTYAPIK_BUILD/$file" "$folder/$file"
    done
    cp -r "$KUTYAPIK_BUILD/sound" "$KUTYAPIK_BUILD/samoletLL.gif" "$folder/"
    mkdir -m 700 "$folder/runtime"
    echo "$folder"
}

# Starts the copy in FOLDER from FOLDER, its lock in FOLDER/runtime, with any VAR=VALUE given.
# Sets GAME_PID and GAME_ERR (its standard error).
# shellcheck disable=SC2034 # both are for the sourcing script
start_scratch() {
    local folder=$1
    shift
    GAME_ERR="$folder/stderr.$RANDOM"
    (cd "$folder" && exec env XDG_RUNTIME_DIR="$folder/runtime" "$@" ./kutyapik) \
        >"$folder/stdout" 2>"$GAME_ERR" &
    GAME_PID=$!
    # Ended with the X server, should the script fail while the copy runs.
    echo "$GAME_PID" >>"$KUTYAPIK_WORK/started-pids"
}

# A picture of the window WINDOW as NAME.png in the shots folder; prints its path.
window_shot() {
    local file="$KUTYAPIK_SHOTS/$2.png"
    /usr/bin/import -window "$1" "$file"
    echo "$file"
}

images_differ() {
    local difference
    difference=$(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true)
    [[ ${difference%% *} != 0 ]]
}

# Clicks the addition button of game window WINDOW and waits until the window shows the change
# (the verse goes, the first character shows); NAME names the screenshots.
start_addition() {
    local window=$1 name=$2 before attempt
    # Many copies' windows open centred, one over another: a window raised a moment ago may be
    # covered again by the time the click lands, so a click that changed nothing is tried again.
    for attempt in 1 2 3; do
        # On top first: the click goes to whatever window is under the pointer, and a covered
        # part of a window reads back black.
        xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowraise "$window"
        before=$(window_shot "$window" "$name-before")
        xdotool mousemove --window "$window" "$COMMAND1_X" "$COMMAND1_Y" click 1 mousemove 0 0
        if wait_until 5 shot_differs "$window" "$name-mode" "$before"; then
            return 0
        fi
        echo "$name: the addition button changed nothing (attempt $attempt); trying again" >&2
    done
    fail "$name: the addition button changed nothing on the screen"
}
shot_differs() { images_differ "$(window_shot "$1" "$2")" "$3"; }

# Ends the game PID as a session would, and fails unless it ends with status 0.
end_game() {
    local pid=$1 name=$2 status=0
    kill -TERM "$pid" 2>/dev/null || true
    wait_until 20 bash -c "! kill -0 $pid" || fail "$name: the game did not end on SIGTERM"
    wait "$pid" || status=$?
    [[ $status == 0 ]] || fail "$name: the game ended with status $status: $(cat "$GAME_ERR")"
}
