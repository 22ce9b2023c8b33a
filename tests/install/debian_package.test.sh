#!/usr/bin/env bash
# The Debian package: cpack refuses a build made for another prefix, and makes the package from the
# Release build made for /usr. The package is named and filed as a game, with the program in
# /usr/games, depends on the Debian packages the program needs (apt could install it here) and
# recommends Qt's Wayland plugin, holds exactly the installed layout under /usr with its changelog
# and lintian overrides, owned by root, and its program was built to look for its data and its
# report module where the package puts them; the program itself does not link Qt Charts, the
# module does. Its changelog's newest entry is its version, and lintian finds no error and no
# warning in it (where lintian is installed, as CI's `tools/install-packages test` does).
# Usage: debian_package.test.sh SOURCE-DIR BUILD-DIR DESKTOP-ID DEBIAN-VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$1 build=$2 id=$3 version=$4
# shellcheck source=tests/install/expected_files.sh
source "$here/expected_files.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kutyapik-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Its program would look for the sounds and the plane picture where the package does not put them.
cmake -S "$source_dir" -B "$build" -DCMAKE_INSTALL_PREFIX="$work/elsewhere" \
    >"$work/configure.log" ||
    fail "configuring for another prefix failed: $(cat "$work/configure.log")"
if (cd "$build" && cpack -G DEB) >"$work/refused.log" 2>&1; then
    fail "cpack packed a build made for another prefix"
fi
grep -q -- "-DCMAKE_INSTALL_PREFIX=/usr" "$work/refused.log" ||
    fail "cpack failed without saying how to configure: $(cat "$work/refused.log")"

"$here/release-build" "$source_dir" "$build" /usr >"$work/build.log" ||
    fail "the Release build failed: $(tail -n 30 "$work/build.log")"
rm -f "$build"/kutyapik_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
deb=$build/kutyapik_${version}_$arch.deb
[[ -f $deb ]] || fail "no $deb: $(ls "$build"/*.deb 2>&1)"

dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
for expected in "Package kutyapik" "Version $version" "Architecture $arch" "Section games" \
    "Priority optional"; do
    read -r name value <<<"$expected"
    [[ $(field "$name") == "$value" ]] || fail "$name is '$(field "$name")', not '$value'"
done
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "no maintainer or description"
# The description says what the game speaks, Russian and English, and not Russian alone.
field Description | grep -q "Russian.*English" ||
    fail "the description does not say the game speaks Russian and English: $(field Description)"
field Description | grep -qi "texts are in Russian" &&
    fail "the description says the game's texts are Russian alone"
[[ $version == *-* ]] || fail "the version $version has no Debian revision"
# The native Wayland window on a stock GNOME desktop, recommended rather than needed.
recommends=$(field Recommends | tr ',|' '\n' | sed 's/^ *//; s/[ (].*//')
grep -qx qt6-wayland <<<"$recommends" ||
    fail "the package does not recommend qt6-wayland: $recommends"

# The names in Depends, without versions and with each alternative.
depends=$(field Depends | tr ',|' '\n' | sed 's/^ *//; s/[ (].*//' | sort -u)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6sql6 libqt6charts6 \
    libqt6sql6-sqlite libsdl2-mixer-2.0-0 \
    fonts-liberation fonts-dejavu-core; do
    grep -qx "$needed" <<<"$depends" ||
        fail "the package does not depend on $needed: $(field Depends)"
done
# A sanitized test build must never reach players.
grep -E '^lib(asan|ubsan|tsan|lsan)' <<<"$depends" && fail "the package holds a sanitized program"
# Every dependency, with its version, is one apt can satisfy here: a misspelt or too new one fails.
apt-get --simulate --no-install-recommends install "$deb" >"$work/simulate.log" 2>&1 ||
    fail "apt could not install the package: $(cat "$work/simulate.log")"

listing=$(dpkg-deb --contents "$deb")
libdir=$(install_libdir "$build")
programdir=$(install_programdir "$build")
[[ $programdir == games ]] || fail "the package's program goes to /usr/$programdir, not /usr/games"
diff <({ expected_files "$id" "$libdir" "$programdir"; package_only_files; } |
        sed 's|^|usr/|' | sort) \
    <(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sed 's|^\./||' | sort) ||
    fail "the package's files differ from the installed layout (< expected, > packaged)"
awk '$2 != "root/root" { exit 1 }' <<<"$listing" || fail "not every file belongs to root: $listing"
# Nothing runs when it is installed or removed: the report's module is no library for ldconfig.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(pre|post)(inst|rm)$' || true)
[[ -z $scripts ]] || fail "the package runs scripts when installed or removed: $scripts"

dpkg-deb --extract "$deb" "$work/root"
program=$work/root/usr/games/kutyapik
[[ -x $program ]] || fail "the packaged program is not executable"
[[ -e $work/root/usr/bin ]] &&
    fail "the package puts files in /usr/bin: $(ls -R "$work/root/usr/bin")"

# The changelog, compressed as Debian asks, whose newest entry is this package's version.
changelog=$work/root/usr/share/doc/kutyapik/changelog.Debian.gz
compressed_for_debian "$changelog" || fail "changelog.Debian.gz is not compressed with gzip -9n"
zcat "$changelog" >"$work/changelog"
newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version) ||
    fail "dpkg cannot read the changelog: $(cat "$work/changelog")"
[[ $newest == "$version" ]] ||
    fail "the changelog's newest entry is $newest, but the package is $version: add an entry"
copyright_format="Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
[[ $(head -n1 "$work/root/usr/share/doc/kutyapik/copyright") == "$copyright_format" ]] ||
    fail "the package's copyright is not in the machine-readable format"
for page in man/man6/kutyapik.6.gz man/ru/man6/kutyapik.6.gz; do
    [[ -s $work/root/usr/share/$page ]] || fail "the package has no /usr/share/$page"
done
file -b "$program" | grep -q ', stripped' || fail "the packaged program is not stripped"
# The optimizer may write the folder's name into the program as numbers, so ask the build instead.
built_folder() {
    grep -o "$1=[^ ]*" "$build/compile_commands.json" | tr -d '\\"' | sed 's/^[^=]*=//' | sort -u
}
data_folder=$(built_folder KUTYAPIK_DATA_DIR)
[[ $data_folder == /usr/share/kutyapik ]] ||
    fail "the packaged program was not built to look in /usr/share/kutyapik: $data_folder"
module_folder=$(built_folder KUTYAPIK_MODULE_DIR)
[[ $module_folder == /usr/$libdir/kutyapik ]] ||
    fail "the packaged program was not built to load its report from /usr/$libdir/kutyapik: $module_folder"
# Qt Charts is the report module's alone: the program starts without it, and the package depends
# on it (above) through the module.
needed() { readelf --dynamic "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
needed "$program" | grep -E '^libQt6(Charts|OpenGL)' &&
    fail "the packaged program links Qt Charts or Qt OpenGL itself"
needed "$work/root/usr/$libdir/kutyapik/kutyapik-report.so" | grep -qx 'libQt6Charts.so.6' ||
    fail "the packaged report module does not link Qt Charts"

# lintian, Debian's own check of a package: no error and no warning, beyond those its overrides
# explain (packaging/debian/lintian-overrides). The full report, informational tags and overrides
# included, goes to the test's output.
if ! command -v lintian >/dev/null; then
    echo "SKIPPED lintian's part: lintian is not installed (tools/install-packages package)"
else
    # lintian ends with an error when it shows overrides and fails on a level at once: one run
    # for the report, one for the verdict.
    lintian --display-info --show-overrides --tag-display-limit 0 "$deb" \
        >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian found errors or warnings (above)"
    lintian --fail-on error,warning "$deb" >"$work/verdict.log" 2>&1 ||
        fail "lintian failed the package (exit code $?): $(cat "$work/verdict.log")"
    grep -q '^O: kutyapik: ' "$work/lintian.log" ||
        fail "lintian did not read the package's overrides"
fi
echo "debian package: passed"
