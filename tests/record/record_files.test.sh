#!/usr/bin/env bash
# The record file under real processes: a writer killed with SIGKILL loses no row it had said was
# committed; a file that is no database, one locked by another program and one on a read-only
# disk are each said once on standard error while rows are still taken, and a lock that goes
# away lets the waiting rows in. Usage: record_files.test.sh RECORD-PROBE
set -euo pipefail
probe=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kutyapik-record.XXXXXX")
holder=
cleanup() {
    [[ -n $holder ]] && kill "$holder" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
count() {
    sqlite3 "$1" "SELECT COUNT(*) FROM characters${2:+ WHERE $2}"
}
lines() {
    grep -c '' "$1" || true
}

# --- killed mid-play ------------------------------------------------------------------------------
# A row a millisecond, far faster than any game; the kill comes after 300 commits.
record="$work/killed/kutyapik.sqlite"
"$probe" "$record" 100000 1 >"$work/killed.out" 2>"$work/killed.err" &
pid=$!
for _ in $(seq 300); do
    [[ $(tail -n1 "$work/killed.out" 2>/dev/null) =~ ^committed\ ([0-9]+)$ ]] &&
        ((BASH_REMATCH[1] >= 300)) && break
    sleep 0.05
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
said=$(grep -c '^committed ' "$work/killed.out" || true)
((said >= 300)) || fail "killed: only $said commits before the kill"
# Rows go in order: the first $said rows are exactly rows 0 .. said-1.
[[ $(count "$record" "flight_ms < $said") == "$said" ]] ||
    fail "killed: $said rows said committed, $(count "$record" "flight_ms < $said") in the file"
[[ $(sqlite3 "$record" 'PRAGMA integrity_check') == ok ]] || fail "killed: the file is damaged"
[[ ! -s $work/killed.err ]] || fail "killed: unexpected words: $(cat "$work/killed.err")"
echo "killed after $said commits: all $said in the file, $(count "$record") rows in all"

# --- a file that is no database -------------------------------------------------------------------
record="$work/garbage/kutyapik.sqlite"
mkdir -p "$work/garbage"
head -c 8192 /dev/urandom >"$record"
cp "$record" "$work/garbage.before"
timeout 10 "$probe" "$record" 20 >"$work/garbage.out" 2>"$work/garbage.err" ||
    fail "garbage: the probe did not end by itself"
[[ $(lines "$work/garbage.err") == 1 ]] || fail "garbage: said $(lines "$work/garbage.err") lines"
grep -q "not a database; playing on without a record" "$work/garbage.err" ||
    fail "garbage: said $(cat "$work/garbage.err")"
cmp -s "$record" "$work/garbage.before" || fail "garbage: the file was changed"
[[ ! -s $work/garbage.out ]] || fail "garbage: rows were committed"
echo "no database: $(cat "$work/garbage.err")"

# --- locked by another program, then let go -------------------------------------------------------
record="$work/locked/kutyapik.sqlite"
"$probe" "$record" 5 >/dev/null 2>"$work/locked-first.err"
[[ $(count "$record") == 5 ]] || fail "locked: the first five rows did not go in"
mkfifo "$work/lock-input"
sqlite3 "$record" <"$work/lock-input" >/dev/null 2>&1 &
holder=$!
exec 7>"$work/lock-input"
echo "PRAGMA busy_timeout = 0; BEGIN IMMEDIATE; DELETE FROM characters WHERE 0;" >&7
sleep 0.5
"$probe" "$record" 10 0 300 >"$work/locked.out" 2>"$work/locked.err" &
pid=$!
sleep 3
[[ $(count "$record") == 5 ]] || fail "locked: rows went in while the file was locked"
grep -q "locked\|busy" "$work/locked.err" || fail "locked: nothing said: $(cat "$work/locked.err")"
echo "COMMIT;" >&7
exec 7>&-
wait "$holder" || true
holder=
wait "$pid" || fail "locked: the probe failed"
[[ $(count "$record") == 15 ]] || fail "locked: $(count "$record") rows after the lock, not 15"
[[ $(lines "$work/locked.err") == 1 ]] ||
    fail "locked: said $(lines "$work/locked.err") lines: $(cat "$work/locked.err")"
echo "locked: $(cat "$work/locked.err"); all 10 rows in once it was let go"

# --- a read-only disk -----------------------------------------------------------------------------
# Bind-mounted read-only in a mount namespace of the probe's own: permissions would not stop root.
record_folder="$work/read-only"
"$probe" "$record_folder/kutyapik.sqlite" 3 >/dev/null 2>&1
unshare_args=
for candidate in "-m" "-r -m"; do
    # shellcheck disable=SC2086,SC2016 # the options are two words; "$1" is the inner shell's
    if unshare $candidate sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"' sh \
        "$record_folder" >/dev/null 2>&1; then
        unshare_args=$candidate
        break
    fi
done
if [[ -z $unshare_args ]]; then
    echo "read-only disk: skipped, no mount namespace can be made here"
else
    # shellcheck disable=SC2086,SC2016
    timeout 20 unshare $unshare_args sh -c \
        'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2" "$1/kutyapik.sqlite" 4' \
        sh "$record_folder" "$probe" >"$work/ro.out" 2>"$work/ro.err" ||
        fail "read-only: the probe did not end by itself"
    [[ $(lines "$work/ro.err") == 1 ]] ||
        fail "read-only: said $(lines "$work/ro.err") lines: $(cat "$work/ro.err")"
    [[ ! -s $work/ro.out ]] || fail "read-only: rows were said committed"
    [[ $(count "$record_folder/kutyapik.sqlite") == 3 ]] || fail "read-only: the file changed"
    echo "read-only disk: $(cat "$work/ro.err")"
fi
echo "record files: passed"
