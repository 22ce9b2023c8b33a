#!/usr/bin/env bash
# What the program says of itself, with no display at all (over ssh, from a package's scripts):
# --version prints its name and version and --help its usage, each with exit code 0. The manual
# pages, in English and in Russian, give an entry to every option the usage lists, and to no
# option it does not; man and groff read them without a warning (where they are installed, as
# lintian brings them in CI).
# Usage: usage.test.sh BUILD-DIR VERSION
set -euo pipefail
build=$1 version=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kutyapik-usage.XXXXXX")
trap 'rm -rf "$work"' EXIT
# No display of any kind, and a runtime folder of its own so that Qt has nothing to say of it.
mkdir -m 700 "$work/runtime"
without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
        "$build/kutyapik" "$@"
}

for option in --version -v; do
    said=$(without_display "$option" 2>"$work/stderr") ||
        fail "kutyapik $option ended with exit code $?: $(cat "$work/stderr")"
    [[ $said == "kutyapik $version" ]] || fail "kutyapik $option printed '$said'"
done

without_display --help >"$work/usage" 2>"$work/stderr" ||
    fail "kutyapik --help ended with exit code $?: $(cat "$work/stderr")"
# The options as the usage lists them: "  -h, --help", "  --lang <language>".
grep -oE '^  (-[a-z?], )?--[a-z-]+' "$work/usage" | sed 's/^ *//; s/, /\n/' | sort -u \
    >"$work/options"
for expected in --lang --fullscreen --mute --no-voice --practice --profile --profiles --report \
    --no-record --export-csv --export-pdf --span --help --version -h -v; do
    grep -qx -- "$expected" "$work/options" || fail "kutyapik --help does not list $expected"
done

for page in "$build"/packaging/man/man6/kutyapik.6 "$build"/packaging/man/ru/man6/kutyapik.6; do
    # The options that an entry of the page (the line after .TP) names, as the usage spells them.
    awk 'after_tp { print } { after_tp = /^\.TP/ }' "$page" |
        grep -oE '(^|[ "]|\\f[BIR])\\-(\\-[a-z]|[a-z?])(\\-|[a-z])*' |
        sed 's/^[ "]//; s/^\\f[BIR]//; s/\\-/-/g' | sort -u >"$work/described"
    diff "$work/options" "$work/described" ||
        fail "$page: its options differ from those kutyapik --help lists (< usage, > page)"
    grep -q "^\.TH KUTYAPIK 6 .*\"kutyapik $version\"" "$page" ||
        fail "$page does not name kutyapik $version"

    if command -v groff >/dev/null; then
        LC_ALL=C.UTF-8 groff -ww -z -K utf8 -Tutf8 -man "$page" 2>"$work/groff" ||
            fail "groff cannot read $page: $(cat "$work/groff")"
        [[ ! -s $work/groff ]] || fail "groff warns of $page: $(cat "$work/groff")"
    else
        echo "SKIPPED groff's reading of $page: groff is not installed"
    fi
    if command -v man >/dev/null; then
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/shown" 2>"$work/man" ||
            fail "man cannot show $page: $(cat "$work/man")"
        [[ ! -s $work/man ]] || fail "man warns of $page: $(cat "$work/man")"
        grep -q 'kutyapik' "$work/shown" || fail "man shows nothing of $page"
    else
        echo "SKIPPED man's reading of $page: man is not installed"
    fi
done
echo "usage and manual pages: passed"
