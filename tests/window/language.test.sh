#!/usr/bin/env bash
# The real program speaks its desktop's language: English when the desktop asks for English or for
# a language the game does not speak (German, Ukrainian), Russian for a Russian desktop, for one
# whose first choice the game speaks is Russian, and for the plain C locale, and --lang over any;
# a language --lang asks for that it has no translation for leaves it Russian, with a line on
# standard error. The game window keeps
# its Russian name in every language; the about window's title and the second copy's warning say
# which language the program speaks. Screenshots: language-<case>*.png.
source "$(dirname "$0")/lib.sh"

# The id of the visible window of PID titled exactly TITLE. The title is read as the window
# manager reads it, in UTF-8: a program started under a locale this machine lacks gives its
# windows a legacy name that `xdotool search --name` does not match.
titled() {
    local pid=$1 title=$2 id
    for id in $(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null); do
        if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$title" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

wait_for_titled() {
    wait_until 20 titled "$1" "$2" || fail "$case: no window titled '$2' appeared"
    titled "$1" "$2"
}

# Starts the game with the caller's environment and ARGS, opens its about window and checks that
# window's title; with a WARNING title, starts a second copy the same way and checks its warning.
speaks() {
    case=$1
    local about=$2 warning=$3
    shift 3
    start_game "$@"
    local first=$GAME_PID window
    window=$(wait_for_titled "$first" "Каютик")
    screenshot "language-$case" >/dev/null
    click_client "$window" 25 565
    wait_for_titled "$first" "$about" >/dev/null
    screenshot "language-$case-about" >/dev/null
    if [[ -n $warning ]]; then
        start_game "$@"
        local second=$GAME_PID box
        box=$(wait_for_titled "$second" "$warning")
        screenshot "language-$case-second-copy" >/dev/null
        xdotool windowactivate --sync "$box" key Return
        wait "$second" || fail "$case: the second copy ended with an error: $(cat "$GAME_LOG")"
    fi
    kill -TERM "$first"
    wait "$first" 2>/dev/null || true
}

english_about='"Kutyapik"'
english_warning='The game "Veved Ivadized!"'
russian_about='"Каютик"'
russian_warning='Игра "Veved Ivadized!"'

LANG=en_US.UTF-8 speaks en_US "$english_about" "$english_warning"
LANG=C speaks C "$russian_about" "$russian_warning"
LANG=ru_RU.UTF-8 speaks ru_RU "$russian_about" "$russian_warning"
LANGUAGE=de:en LANG=de_DE.UTF-8 speaks de-then-en "$english_about" ""
LC_MESSAGES=en_GB.UTF-8 LANG=ru_RU.UTF-8 speaks en_GB-messages "$english_about" ""
LANG=de_DE.UTF-8 speaks de_DE "$english_about" ""
LANG=uk_UA.UTF-8 speaks uk_UA "$english_about" ""
LANGUAGE=de:ru LANG=de_DE.UTF-8 speaks de-then-ru "$russian_about" ""
LANG=C speaks C-lang-en "$english_about" "$english_warning" --lang en
LANG=en_US.UTF-8 speaks en_US-lang-ru "$russian_about" "" --lang ru
LANG=en_US.UTF-8 speaks en_US-lang-de "$russian_about" "" --lang de
grep -q 'the game does not speak "de"' "$GAME_LOG" ||
    fail "--lang de was not said on standard error: $(cat "$GAME_LOG")"
echo "language: passed"
