#!/usr/bin/env bash
# A year of daily play of two children (tools/make-record-fixture, 1,000,000 rows) exported as
# CSV by the program, all time, every child, and read back by Python's csv module: the same
# number of rows as the record holds, and every field of every row as sqlite3 itself gives it,
# the date and the instant worked out by SQLite, a name a spreadsheet would run as a formula
# behind an apostrophe.
# Usage: record_csv.test.sh RECORD-PROBE
set -euo pipefail
probe=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kutyapik-csv.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

record="$work/kutyapik.sqlite"
PROFILES=2 "$repo/tools/make-record-fixture" "$record" >/dev/null
sqlite3 "$record" "UPDATE profiles SET name = 'Аня \"Ко\", 2' WHERE id = 1;
                   UPDATE profiles SET name = '=Bo' WHERE id = 2"
rows=$(sqlite3 "$record" "SELECT COUNT(*) FROM characters")
(($(sqlite3 "$record" "SELECT COUNT(DISTINCT outcome) FROM characters") == 4)) ||
    fail "the fixture lacks an outcome"
(($(sqlite3 "$record" "SELECT COUNT(*) FROM characters WHERE answer_ms IS NULL") > 0 &&
  $(sqlite3 "$record" "SELECT COUNT(*) FROM characters WHERE answer_ms IS NOT NULL") > 0)) ||
    fail "the fixture's answer times are all there or all missing"

"$probe" --csv "$record" 0 "$work/all.csv" || fail "the export failed"

# Fields joined by the unit separator, a row a line: from the CSV, and from sqlite3.
python3 - "$work/all.csv" >"$work/from-csv" <<'PY' || fail "the CSV does not read back"
import csv, sys
data = open(sys.argv[1], "rb").read()
assert data.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
text = data[3:].decode("utf-8")
assert text.endswith("\r\n") and "\n" not in text.replace("\r\n", ""), "a line not ending in CRLF"
lines = list(csv.reader(text.splitlines(keepends=True), strict=True))
assert lines[0] == ["id", "date", "ended_at", "child_id", "child", "mode", "number", "operand",
                    "answer", "outcome", "ghost_passed", "steered", "seen", "flight_ms",
                    "answer_ms"], lines[0]
for line in lines[1:]:
    assert len(line) == 15, line
    sys.stdout.write("\x1f".join(line) + "\n")
PY
sqlite3 -separator $'\x1f' "$record" "
    SELECT c.id, date(c.local_day * 86400, 'unixepoch'),
           strftime('%Y-%m-%dT%H:%M:%S', c.ended_at / 1000, 'unixepoch') || '.'
               || printf('%03d', c.ended_at % 1000) || 'Z',
           c.profile,
           CASE WHEN substr(p.name, 1, 1) IN ('=', '+', '-', '@') THEN '''' || p.name
                ELSE p.name END,
           CASE c.mode WHEN 0 THEN 'addition' ELSE 'subtraction' END,
           c.number, c.operand, c.answer,
           CASE c.outcome WHEN 0 THEN 'saved' WHEN 1 THEN 'missed' WHEN 2 THEN 'not steered'
                          ELSE 'replaced' END,
           c.ghost_passed, c.steered, c.seen, c.flight_ms, c.answer_ms
    FROM characters AS c LEFT JOIN profiles AS p ON p.id = c.profile ORDER BY c.id" \
    >"$work/from-sqlite"
exported=$(wc -l <"$work/from-csv")
[[ $exported == "$rows" ]] || fail "$exported rows exported of $rows"
[[ $(md5sum <"$work/from-csv") == $(md5sum <"$work/from-sqlite") ]] ||
    fail "rows differ: $(diff "$work/from-csv" "$work/from-sqlite" | head -4)"
grep -q $'\x1f\'=Bo\x1f' "$work/from-csv" || fail "the formula-like name is not neutralised"
echo "record csv: $rows rows, $(stat -c %s "$work/all.csv") bytes, every field as sqlite3 has it"
