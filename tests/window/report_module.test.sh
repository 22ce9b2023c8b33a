#!/usr/bin/env bash
# The progress report's window is a module the program loads when the report is first asked for:
# a game that has started holds no Qt Charts, and F2 brings it in with the report window. A module
# that is missing, or is no plain file, or no library at all, is said in one line: the game plays
# on (its window's thread never waits on a FIFO at the module's name), and `--report` ends with an
# error. The module is looked for beside the program and in the install folder, never in the
# current folder.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scratch_copy.sh"

module=kutyapik-report.so
cached() { sed -n "s/^$1:PATH=//p" "$KUTYAPIK_BUILD/CMakeCache.txt"; }
installed_folder=$(cached CMAKE_INSTALL_PREFIX)/$(cached CMAKE_INSTALL_LIBDIR)/kutyapik

# True when a file mapped by process PID has NAME in its path.
maps_hold() {
    awk -v name="$2" 'index($6, name) { found = 1 } END { exit !found }' "/proc/$1/maps"
}

# --- loaded when the report is first asked for ----------------------------------------------------
start_game
id=$(wait_for_window "Каютик" "$GAME_PID")
sleep 1
maps_hold "$GAME_PID" libQt6Charts && fail "the game holds Qt Charts before the report was asked for"
maps_hold "$GAME_PID" "$module" && fail "the game holds $module before the report was asked for"
xdotool windowactivate --sync "$id" key F2
wait_for_window "Успехи" "$GAME_PID" >/dev/null
maps_hold "$GAME_PID" "$KUTYAPIK_BUILD/$module" || fail "the report came without $module"
maps_hold "$GAME_PID" libQt6Charts || fail "the report came without Qt Charts"
shot=$(screenshot report-module-loaded)
end_game "$GAME_PID" "the report loaded"
[[ ! -s $GAME_LOG ]] || fail "the report loaded: unexpected words: $(cat "$GAME_LOG")"
echo "loaded: no Qt Charts at the start, the report and Qt Charts after F2 ($shot)"

# --- a module that cannot be loaded ---------------------------------------------------------------
if [[ -e $installed_folder/$module ]]; then
    echo "SKIPPED: the cases below need $installed_folder to hold no $module, as it is installed"
    echo "report module: passed"
    exit 0
fi
# case | what is put at the module's name | what its one line says after the folder (grep -E)
cases=(
    "missing|nothing|no $module in FOLDER or $installed_folder"
    "a FIFO|fifo|FOLDER/$module is a FIFO, not a plain file"
    "no library|garbage|FOLDER/$module: (invalid ELF header|file too short)"
    "cut short|cut|FOLDER/$module is cut short: it holds 60000 bytes, its code needs [0-9]+ \\(an interrupted copy\\?\\)"
)
# Started from a folder that holds a module that works: the current folder is never looked in.
elsewhere=$(mktemp -d "$KUTYAPIK_WORK/elsewhere.XXXXXX")
cp "$KUTYAPIK_BUILD/$module" "$elsewhere/"
start_from_elsewhere() {
    local folder=$1
    shift
    GAME_ERR="$folder/stderr.$RANDOM"
    (cd "$elsewhere" && exec env XDG_RUNTIME_DIR="$folder/runtime" "$folder/kutyapik" "$@") \
        >"$folder/stdout" 2>"$GAME_ERR" &
    GAME_PID=$!
    echo "$GAME_PID" >>"$KUTYAPIK_WORK/started-pids"
}
said_only() {  # the one line ERR-FILE holds matches PATTERN
    [[ $(grep -c . "$1") == 1 ]] && grep -qE -- "^kutyapik: report: the report window cannot be loaded: $2\$" "$1"
}
for case in "${cases[@]}"; do
    IFS='|' read -r name put said <<<"$case"
    folder=$(make_scratch)
    rm "$folder/$module"
    case $put in
        fifo) mkfifo "$folder/$module" ;;
        garbage) head -c 4096 /dev/urandom >"$folder/$module" ;;
        cut) head -c 60000 "$KUTYAPIK_BUILD/$module" >"$folder/$module" ;;
    esac
    said=${said//FOLDER/$folder}

    start_from_elsewhere "$folder"
    id=$(wait_for_window "Каютик" "$GAME_PID")
    for _ in 1 2; do
        xdotool windowactivate --sync "$id" key F2
        wait_until 10 test -s "$GAME_ERR" || fail "$name: F2 said nothing"
    done
    sleep 1
    said_only "$GAME_ERR" "$said" || fail "$name: F2 twice said: $(cat "$GAME_ERR")"
    [[ $(xdotool search --all --onlyvisible --pid "$GAME_PID" | sort -u | grep -c .) == 1 ]] ||
        fail "$name: F2 showed a window"
    start_addition "$id" "report-module-$put"
    process_alive "$GAME_PID" || fail "$name: the game ended"
    maps_hold "$GAME_PID" libQt6Charts && fail "$name: the game loaded Qt Charts all the same"
    end_game "$GAME_PID" "$name"

    status=0
    start_from_elsewhere "$folder" --report
    wait_until 20 bash -c "! kill -0 $GAME_PID" || fail "$name: --report did not end"
    wait "$GAME_PID" || status=$?
    [[ $status != 0 ]] || fail "$name: --report ended with status 0"
    said_only "$GAME_ERR" "$said" || fail "$name: --report said: $(cat "$GAME_ERR")"
    echo "$name: the game plays on, --report ends with status $status: $(cat "$GAME_ERR")"
done

# --- a FIFO put at the module's name between the look at it and the load ----------------------
# A preloaded shim renames a FIFO over the module the moment the game hands it to the loader: the
# game must load the file it looked at, not open whatever the name holds by then.
shim=$KUTYAPIK_BUILD/test-shims/kutyapik-swap-at-load.so
[[ -f $shim ]] || fail "no $shim: it is built with the tests"
folder=$(make_scratch)
mkfifo "$folder/swap.fifo"
# The shim comes ahead of the sanitizers' runtime in a sanitized build.
GAME_ERR="$folder/stderr.swap"
(cd "$elsewhere" && exec env XDG_RUNTIME_DIR="$folder/runtime" LD_PRELOAD="$shim" \
    KUTYAPIK_SWAP_AT="$folder/$module" KUTYAPIK_SWAP_IN="$folder/swap.fifo" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$folder/kutyapik" --report) >"$folder/stdout" 2>"$GAME_ERR" &
GAME_PID=$!
echo "$GAME_PID" >>"$KUTYAPIK_WORK/started-pids"
wait_until 20 window_named "Успехи" "$GAME_PID" ||
    fail "a FIFO swapped in as the module loaded: no report window ($(cat "$GAME_ERR"))"
[[ -p $folder/$module ]] || fail "the shim put no FIFO at the module's name"
kill -TERM "$GAME_PID"
wait_until 20 bash -c "! kill -0 $GAME_PID" || fail "the report did not end on SIGTERM"
echo "a FIFO swapped in as the module loaded: the report opened from the file that was checked"
echo "report module: passed"
