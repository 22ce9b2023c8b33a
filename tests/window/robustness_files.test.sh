#!/usr/bin/env bash
# The real game with a damaged plane picture, damaged or missing sounds, or no audio device at
# all: it starts, a mode runs, and standard error holds exactly one line that names the problem,
# said once and not again on every tick that meets it (the plane picture is read five times a
# second). Each case breaks its own copy of the program's folder and starts the game from there,
# so neither the program's folder nor the build's files stand in for the broken one.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scratch_copy.sh"

# How long the modes run before standard error is read: fifteen reads of the plane picture.
OBSERVE_S=3

installed=$(installed_data_folder)

# A GIF whose header declares 20000 x 20000 pixels: the screen descriptor and the image
# descriptor both, with a 2-colour table and one tiny block of picture data.
huge_gif() {
    printf 'GIF89a\x20\x4e\x20\x4e\x80\x00\x00\x00\x00\x00\xff\xff\xff'
    printf ',\x00\x00\x00\x00\x20\x4e\x20\x4e\x00\x02\x02\x44\x01\x00;'
}

break_gif_missing() { rm "$1/samoletLL.gif"; }
break_gif_empty() { : >"$1/samoletLL.gif"; }
break_gif_truncated() {
    local size
    size=$(stat -c %s "$1/samoletLL.gif")
    truncate -s $((size / 2)) "$1/samoletLL.gif"
}
break_gif_not_a_gif() { echo "a plane, in words" >"$1/samoletLL.gif"; }
break_gif_huge() { huge_gif >"$1/samoletLL.gif"; }
break_sound_missing() { rm "$1/sound/win.wav"; }
break_sound_empty() { : >"$1/sound/win.wav"; }
break_sound_corrupt() { printf 'no sound here %.0s' {1..300} >"$1/sound/spas.mp3"; }
break_no_sound_folder() { rm -r "$1/sound"; }
break_nothing() { :; }

# case | how its folder is broken | extra environment | what its one line says (grep -E)
cases=(
    "gif missing|break_gif_missing||samoletLL\.gif: not found in the current folder, FOLDER or INSTALLED"
    "gif empty|break_gif_empty||samoletLL\.gif: FOLDER/samoletLL\.gif is empty"
    "gif truncated|break_gif_truncated||samoletLL\.gif: FOLDER/samoletLL\.gif is cut short"
    "gif not a gif|break_gif_not_a_gif||samoletLL\.gif: FOLDER/samoletLL\.gif is not a GIF"
    "gif 20000 x 20000|break_gif_huge||samoletLL\.gif: FOLDER/samoletLL\.gif declares a picture of 20000 x 20000 pixels"
    "sound missing|break_sound_missing||sound/win\.wav: not found in the current folder, FOLDER or INSTALLED"
    "sound empty|break_sound_empty||sound/win\.wav: FOLDER/sound/win\.wav is empty"
    "sound corrupt|break_sound_corrupt||sound/spas\.mp3: FOLDER/sound/spas\.mp3 cannot be decoded"
    "no sound folder|break_no_sound_folder||sound/(spas\.mp3|win\.wav|Lose\.wav): not found"
    "no audio device|break_nothing|SDL_AUDIODRIVER=no-such-driver|sound: no audio device"
)

# What a missing-file case takes away must not wait in the installed data folder, or the game
# would rightly find it there and say nothing.
taken_by() {
    case $1 in
        "gif missing") echo samoletLL.gif ;;
        "sound missing") echo sound/win.wav ;;
        "no sound folder") echo sound ;;
    esac
}

# All cases play at once, each in its own folder: the checks then share one wait.
names=() folders=() pids=() errs=() patterns=()
for entry in "${cases[@]}"; do
    IFS='|' read -r name breaker environment expected <<<"$entry"
    taken=$(taken_by "$name")
    if [[ -n $taken && -e $installed/$taken ]]; then
        echo "$name: skipped, $installed/$taken is installed"
        continue
    fi
    folder=$(make_scratch)
    "$breaker" "$folder"
    expected=${expected//FOLDER/$folder}
    start_scratch "$folder" ${environment:+"$environment"}
    names+=("$name") folders+=("$folder") pids+=("$GAME_PID") errs+=("$GAME_ERR")
    patterns+=("${expected//INSTALLED/$installed}")
done

for i in "${!names[@]}"; do
    id=$(wait_for_window "Каютик" "${pids[i]}") || fail "${names[i]}: no game window"
    start_addition "$id" "files-${names[i]// /-}"
done
sleep "$OBSERVE_S"

for i in "${!names[@]}"; do
    name=${names[i]} GAME_ERR=${errs[i]}
    process_alive "${pids[i]}" || fail "$name: the game ended: $(cat "$GAME_ERR")"
    window_named "Каютик" "${pids[i]}" >/dev/null || fail "$name: the game window went away"
    # The missing sound folder takes all three sounds: one line each, and nothing else.
    lines=1
    [[ $name == "no sound folder" ]] && lines=3
    said=$(wc -l <"$GAME_ERR")
    matching=$(grep -cE -- "^kutyapik: ${patterns[i]}" "$GAME_ERR" || true)
    if [[ $said != "$lines" || $matching != "$lines" ]]; then
        fail "$name: expected $lines line(s) like 'kutyapik: ${patterns[i]}', got:
$(cat "$GAME_ERR")"
    fi
    [[ $(sort -u "$GAME_ERR" | wc -l) == "$lines" ]] || fail "$name: a line was said twice"
    end_game "${pids[i]}" "$name"
    echo "$name: $(head -n1 "$GAME_ERR")"
done
echo "robustness files: passed"
