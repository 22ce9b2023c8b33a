#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file where desktops, software centres, man and the
# program itself look for it, and nothing else; the menu entry and the metadata pass the
# freedesktop and AppStream validators and name each other, the icon and the program; the manual
# pages are compressed as Debian asks, and the copyright is in the form Debian's tools read.
# Usage: layout.test.sh BUILD-DIR SOURCE-DIR DESKTOP-ID VERSION
set -euo pipefail
build=$1 source_dir=$2 id=$3 version=$4
# shellcheck source=tests/install/expected_files.sh
source "$(dirname "$0")/expected_files.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kutyapik-layout.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"

# A missing file or one in the wrong folder shows as a difference, and so does a stray one.
programdir=$(install_programdir "$build")
diff <(expected_files "$id" "$(install_libdir "$build")" "$programdir" | sort) \
    <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
    fail "the installed files differ from the expected layout (< expected, > installed)"

[[ -x $prefix/$programdir/kutyapik ]] || fail "$programdir/kutyapik is not executable"
for file in samoletLL.gif sound/Lose.wav sound/spas.mp3 sound/win.wav; do
    cmp -s "$source_dir/data/$file" "$prefix/share/kutyapik/$file" ||
        fail "share/kutyapik/$file is not the shipped data/$file"
done

for page in share/man/man6/kutyapik.6.gz share/man/ru/man6/kutyapik.6.gz; do
    compressed_for_debian "$prefix/$page" || fail "$page is not compressed with gzip -9n"
    zcat "$prefix/$page" | grep -q "^\.TH KUTYAPIK 6 .*\"kutyapik $version\"" ||
        fail "$page is not the manual page of kutyapik $version in section 6"
done
# The copyright names its format on its first line, then the whole install under one licence.
[[ $(head -n1 "$prefix/share/doc/kutyapik/copyright") == \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "the copyright does not begin with the machine-readable format's line"
grep -qx 'Files: \*' "$prefix/share/doc/kutyapik/copyright" ||
    fail "the copyright has no paragraph for every file"

# Each rendered icon has its folder's size and shows something (the lifebuoy is mostly opaque).
for size in "${KUTYAPIK_ICON_SIZES[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is $(file -b "$png")"
    coverage=$(/usr/bin/convert "$png" -alpha extract -format '%[fx:mean]' info:)
    awk "BEGIN { exit !($coverage > 0.3) }" || fail "the ${size}x${size} icon is nearly empty"
done

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

# desktop-file-validate exits 0 on errors it calls "will be fatal in the future": read its words.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $report"
grep -E ': (error|warning):' <<<"$report" && fail "desktop-file-validate complained"

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate failed"
# Stricter too, so that infos such as a missing content rating fail. AppStream 0.16 checks the
# first letter's case on Latin letters only and takes the Russian texts for lower case.
latin_case_only=summary-first-word-not-capitalized=pedantic
latin_case_only+=,description-first-word-not-capitalized=pedantic
appstreamcli validate --no-net --strict --override="$latin_case_only" "$metainfo" ||
    fail "appstreamcli validate --strict failed"
# The tree as a whole: the metadata's launchable entry and icon exist under the prefix.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree failed"

# A key of the main group, or of GROUP when given ("Desktop Action report").
key() {
    local group=${2:-Desktop Entry}
    awk -v group="[$group]" -v key="$1" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$desktop"
}
[[ $(key Icon) == "$id" ]] || fail "the menu entry's Icon is '$(key Icon)', not the icon's name $id"
[[ $(key Exec) == kutyapik ]] || fail "the menu entry starts '$(key Exec)', not kutyapik"
[[ $(key Name) == "Каютик" && $(key 'Name[en]') == Kutyapik ]] ||
    fail "the menu entry is named '$(key Name)' / '$(key 'Name[en]')'"
[[ $(key Actions) == "fullscreen;practice;report;children;" ]] || fail "the menu entry's actions are '$(key Actions)'"
# The desktop's actions: play in full screen, practise, and for parents the report window alone and the
# children's window alone.
full_screen="Desktop Action fullscreen"
[[ $(key Exec "$full_screen") == "kutyapik --fullscreen" ]] ||
    fail "the full-screen action starts '$(key Exec "$full_screen")'"
[[ $(key Name "$full_screen") == "Играть во весь экран" &&
    $(key 'Name[en]' "$full_screen") == "Play full screen" ]] ||
    fail "the full-screen action is named '$(key Name "$full_screen")'"
[[ $(key Exec "Desktop Action practice") == "kutyapik --practice" ]] ||
    fail "the practice action starts '$(key Exec "Desktop Action practice")'"
[[ $(key Name "Desktop Action practice") == "Тренировка" &&
    $(key 'Name[en]' "Desktop Action practice") == Practice ]] ||
    fail "the practice action is named '$(key Name "Desktop Action practice")'"
[[ $(key Exec "Desktop Action report") == "kutyapik --report" ]] ||
    fail "the report action starts '$(key Exec "Desktop Action report")'"
[[ $(key Name "Desktop Action report") == "Успехи" &&
    $(key 'Name[en]' "Desktop Action report") == Progress ]] ||
    fail "the report action is named '$(key Name "Desktop Action report")'"
[[ $(key Exec "Desktop Action children") == "kutyapik --profiles" ]] ||
    fail "the children action starts '$(key Exec "Desktop Action children")'"
[[ $(key Name "Desktop Action children") == "Дети" &&
    $(key 'Name[en]' "Desktop Action children") == Children ]] ||
    fail "the children action is named '$(key Name "Desktop Action children")'"
for category in Education Game KidsGame Math; do
    [[ ";$(key Categories)" == *";$category;"* ]] || fail "the menu entry is not in $category"
done

grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
# Software centres and Debian's tools show the same licence, each in its own spelling.
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" &&
    grep -qx 'License: GPL-3+' "$prefix/share/doc/kutyapik/copyright" ||
    fail "the metadata and the copyright do not both give GPL 3 or later"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
grep -q '<content_rating type="oars-1.1"/>' "$metainfo" ||
    fail "the metadata does not rate the game for all ages"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[[ $newest == "$version" ]] ||
    fail "the newest release in the metadata is '$newest', but the program is version $version"

echo "install layout: passed"
