#!/usr/bin/env bash
# dpkg installs the package into a scratch root (its own package database, so this machine's system
# is left alone), lists it as installed with every file in place, and purging it leaves nothing
# behind. dpkg needs root for this; without it the test is skipped (exit 77).
# Usage: dpkg_install.test.sh BUILD-DIR DESKTOP-ID DEBIAN-VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 id=$2 version=$3
# shellcheck source=tests/install/expected_files.sh
source "$here/expected_files.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [[ $(id -u) -ne 0 ]]; then
    echo "SKIPPED: installing with dpkg, even into a scratch root, needs root"
    exit 77
fi
deb=$build/kutyapik_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb: the package test makes it"

work=$(mktemp -d "${TMPDIR:-/tmp}/kutyapik-dpkg.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
touch "$admin/status" "$admin/available"
# The scratch database knows none of the libraries, which this machine has anyway.
dpkg_here() { dpkg --root="$root" --log="$work/dpkg.log" "$@"; }

dpkg_here --force-depends --install "$deb" >"$work/install.log" 2>&1 ||
    fail "dpkg --install failed: $(cat "$work/install.log")"
[[ $(dpkg_here --status kutyapik | sed -n 's/^Status: //p') == "install ok installed" ]] ||
    fail "dpkg does not list kutyapik as installed: $(dpkg_here --status kutyapik)"
diff <({ expected_files "$id" "$(install_libdir "$build")" "$(install_programdir "$build")"
        package_only_files; } | sed 's|^|usr/|' | sort) \
    <(cd "$root" && find usr -type f | sort) ||
    fail "the installed files differ from the layout (< expected, > installed)"

dpkg_here --purge kutyapik >"$work/purge.log" 2>&1 ||
    fail "dpkg --purge failed: $(cat "$work/purge.log")"
left=$(cd "$root" && find . -path ./var -prune -o -mindepth 1 -print)
[[ -z $left ]] || fail "purging left behind: $left"
records=$(find "$admin/info" -name 'kutyapik.*')
[[ -z $records ]] || fail "purging left dpkg's records of the package: $records"
grep -q '^Package: kutyapik$' "$admin/status" && fail "dpkg still knows the package after purging"
echo "dpkg install and purge: passed"
