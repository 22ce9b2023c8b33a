#!/usr/bin/env bash
# A year of play (tools/make-record-fixture, about 500,000 rows) kept in an older layout FROM and
# brought up to the program's by the program: every row stays as it was, under the first profile,
# with no answer time; the days' and answers' tallies stay the same numbers, the sums' lose the
# characters never steered (kept before layout 4), each day counts its own never steered, and the
# report of that child is the report of every child. Then the program is killed
# with SIGKILL at moments spread over the migration: each time the file opens either still in
# layout FROM, as it was, or in the program's, complete, and the next start finishes the work.
# Usage: record_migration.test.sh RECORD-PROBE FROM
set -euo pipefail
probe=$1
from=$2
repo=$(cd "$(dirname "$0")/../.." && pwd)
layouts=("$repo"/src/record/sql/layout-*.sql)
to=${#layouts[@]}
work=$(mktemp -d "${TMPDIR:-/tmp}/kutyapik-migration.XXXXXX")
pid=
cleanup() {
    [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
ask() {
    sqlite3 "$1" "$2"
}
# The rows as the game wrote them.
rows_of() {
    ask "$1" "SELECT id, ended_at, mode, operand, number, answer, outcome, ghost_passed, steered,
                     seen, flight_ms, local_day FROM characters ORDER BY id" | md5sum
}
first_child() {
    if (($(ask "$1" "PRAGMA user_version") >= 3)); then echo "WHERE profile = 1"; fi
}
# The tallies of the first child, whatever the layout; "corrected", the sums as the program's
# layout keeps them: without the characters never steered, which older layouts counted played and
# missed.
tallies_of() {
    local where sums
    where=$(first_child "$1")
    sums="SELECT mode, number, operand, answer, local_day, played, missed FROM sum_tallies $where"
    if [[ ${2:-} == corrected ]]; then
        sums="WITH never AS (
                  SELECT mode, number, operand, answer, local_day, COUNT(*) AS n FROM characters
                  WHERE outcome = 2 AND seen = 1 ${where/WHERE/AND}
                  GROUP BY mode, number, operand, answer, local_day)
              SELECT mode, number, operand, answer, local_day, played - coalesce(n, 0),
                     missed - coalesce(n, 0)
              FROM ($sums) LEFT JOIN never USING (mode, number, operand, answer, local_day)
              WHERE played > coalesce(n, 0)"
    fi
    {
        ask "$1" "SELECT local_day, saved, lost FROM day_tallies $where ORDER BY local_day"
        ask "$1" "$sums ORDER BY 1, 2, 3, 4, 5"
        ask "$1" "SELECT mode, number, operand, answer, ghost, local_day, times FROM answer_tallies
                  $where ORDER BY mode, number, operand, answer, ghost, local_day"
    } | md5sum
}
schema_of() {
    ask "$1" "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name" | md5sum
}

[[ $from =~ ^[2-9]$ && $from -lt $to ]] || fail "no older layout with tallies: $from"
original="$work/layout-$from.sqlite"
LAYOUT=$from "$repo/tools/make-record-fixture" "$original" >/dev/null
[[ $(ask "$original" "PRAGMA user_version") == "$from" ]] ||
    fail "the fixture is not in layout $from"
(($(ask "$original" "SELECT COUNT(*) FROM characters WHERE outcome = 2 AND seen = 1") > 0)) ||
    fail "the fixture has no character never steered"
rows=$(ask "$original" "SELECT COUNT(*) FROM characters")
rows_before=$(rows_of "$original")
tallies_before=$(tallies_of "$original")
if ((from < 4)); then
    tallies_after=$(tallies_of "$original" corrected)
    [[ $tallies_after != "$tallies_before" ]] || fail "the fixture's sums need no correction"
else
    tallies_after=$tallies_before
fi
# Each child's days with characters never steered, and how many, counted from the rows (all the
# first child's before layout 3).
child=$( ((from >= 3)) && echo profile || echo 1)
never_steered_rows=$(ask "$original" "SELECT $child, local_day, COUNT(*) FROM characters
                                      WHERE outcome = 2 GROUP BY 1, 2 ORDER BY 1, 2" | md5sum)
schema_from=$(schema_of "$original")

# --- brought up to date -----------------------------------------------------------------------
migrated="$work/layout-$to.sqlite"
cp "$original" "$migrated"
start=$(date +%s%N)
"$probe" --open "$migrated" >/dev/null || fail "the year of play did not open"
took_ms=$((($(date +%s%N) - start) / 1000000))
[[ $(ask "$migrated" "PRAGMA user_version") == "$to" ]] || fail "not brought to layout $to"
[[ $(ask "$migrated" "SELECT COUNT(*) FROM characters") == "$rows" ]] || fail "rows lost"
[[ $(ask "$migrated" "SELECT COUNT(*) FROM characters WHERE profile = 1") == "$rows" ]] ||
    fail "rows outside the first profile"
[[ $(rows_of "$migrated") == "$rows_before" ]] || fail "rows changed"
[[ $(tallies_of "$migrated") == "$tallies_after" ]] || fail "the tallies are not the corrected ones"
[[ $(ask "$migrated" "SELECT COUNT(*) FROM characters WHERE answer_ms IS NOT NULL") == 0 ]] ||
    fail "answer times for rows kept before they were measured"
[[ $(ask "$migrated" "SELECT COUNT(*) FROM answer_time_tallies") == 0 ]] ||
    fail "answer times tallied for rows kept before they were measured"
# Every day tally's never steered: the days with none hold 0, the others the rows' count.
[[ $(ask "$migrated" "SELECT profile, local_day, never_steered FROM day_tallies
                      WHERE never_steered <> 0 ORDER BY profile, local_day" | md5sum) == \
    "$never_steered_rows" ]] || fail "the days' never steered are not the rows' count"
[[ $(ask "$migrated" "SELECT id || '|' || name || '|' || picture FROM profiles") == "1||0" ]] ||
    fail "profiles: $(ask "$migrated" "SELECT * FROM profiles")"
[[ $(ask "$migrated" "PRAGMA integrity_check") == ok ]] || fail "the migrated file is damaged"
schema_to=$(schema_of "$migrated")
"$probe" --report "$migrated" 1 >"$work/report-1" || fail "no report for the first child"
"$probe" --report "$migrated" 0 >"$work/report-all" || fail "no report for every child"
(($(grep -c '^day ' "$work/report-1") >= 365)) || fail "the report has $(grep -c '^day ' \
    "$work/report-1") days"
cmp -s "$work/report-1" "$work/report-all" || fail "the first child's report is not everyone's"
# The report's days are the older file's day tallies, as the report read them before.
ask "$original" "SELECT 'day ' || local_day || ' ' || saved || ' ' || lost FROM day_tallies
                 WHERE local_day <= CAST(julianday('now', 'localtime') - julianday('1970-01-01')
                                         AS INTEGER) ORDER BY local_day" >"$work/days-before"
cmp -s <(grep '^day ' "$work/report-1") "$work/days-before" ||
    fail "the report's days differ from layout $from's"
sums=$( ((from < 4)) && echo corrected || echo unchanged)
echo "migrated $rows rows from layout $from to $to in $took_ms ms: rows, days and answers" \
    "unchanged, sums $sums, never steered counted"

# --- failing part way ----------------------------------------------------------------------------
# A table of the newest layout there already (no game made it) fails the migration at its last
# layout, after every other statement has run: the file is left as it was, all of it in layout
# FROM, since the statements run in one transaction.
failing="$work/failing.sqlite"
cp "$original" "$failing"
ask "$failing" "CREATE TABLE answer_time_tallies (x)"
schema_failing=$(schema_of "$failing")
! "$probe" --open "$failing" >/dev/null 2>&1 || fail "a file with a stray table opened"
[[ $(ask "$failing" "PRAGMA user_version") == "$from" ]] || fail "failing: not left in $from"
[[ $(schema_of "$failing") == "$schema_failing" ]] || fail "failing: the layout was changed"
[[ $(rows_of "$failing") == "$rows_before" ]] || fail "failing: rows changed"
[[ $(tallies_of "$failing") == "$tallies_before" ]] || fail "failing: tallies changed"
rm -f "$failing" "$failing-wal" "$failing-shm"
echo "a migration failing at its last statement left layout $from as it was"

# --- killed while bringing it up to date --------------------------------------------------------
# Kill moments spread over the whole run of the program, start-up and exit included; a kill that
# finds the migration under way leaves its uncommitted pages in the write-ahead log.
under_way=0
kept_from=0
done_to=0
for tenth in 1 2 3 4 5 6 7 8 9 10 11; do
    copy="$work/killed-$tenth.sqlite"
    cp "$original" "$copy"
    "$probe" --open "$copy" >/dev/null 2>&1 &
    pid=$!
    sleep "$(awk -v ms="$took_ms" -v k="$tenth" 'BEGIN { printf "%.3f", ms * k / 10000 }')"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    wal_bytes=$(stat -c %s "$copy-wal" 2>/dev/null || echo 0)
    [[ $(ask "$copy" "PRAGMA integrity_check") == ok ]] || fail "kill $tenth: the file is damaged"
    [[ $(ask "$copy" "SELECT COUNT(*) FROM characters") == "$rows" ]] || fail "kill $tenth: rows"
    [[ $(rows_of "$copy") == "$rows_before" ]] || fail "kill $tenth: rows changed"
    case $(ask "$copy" "PRAGMA user_version") in
    "$from")
        [[ $(schema_of "$copy") == "$schema_from" ]] || fail "kill $tenth: layout $from with more"
        [[ $(tallies_of "$copy") == "$tallies_before" ]] || fail "kill $tenth: tallies changed"
        kept_from=$((kept_from + 1))
        ((wal_bytes > 0)) && under_way=$((under_way + 1))
        ;;
    "$to")
        [[ $(schema_of "$copy") == "$schema_to" ]] || fail "kill $tenth: layout $to with less"
        [[ $(tallies_of "$copy") == "$tallies_after" ]] || fail "kill $tenth: tallies half done"
        done_to=$((done_to + 1))
        ;;
    *) fail "kill $tenth: layout $(ask "$copy" "PRAGMA user_version")" ;;
    esac
    "$probe" --open "$copy" >/dev/null || fail "kill $tenth: it did not open again"
    "$probe" --report "$copy" 1 | cmp -s - "$work/report-1" || fail "kill $tenth: the report"
    rm -f "$copy" "$copy-wal" "$copy-shm"
done
# From layout 4 the migration changes a few pages, kept in memory until its commit: a kill before
# the commit leaves nothing on disk to tell it came mid-migration, and the failure above shows the
# migration is all or nothing.
((under_way > 0 || from >= 4)) || fail "no kill came while the migration was under way"
echo "killed 11 times: $kept_from left in layout $from ($under_way of them mid-migration)," \
    "$done_to in layout $to; each opened and reported the same"
echo "record migration: passed"
