#!/usr/bin/env bash
# The record written out where there is no display at all, as from cron or over ssh: with neither
# DISPLAY nor WAYLAND_DISPLAY, `--export-pdf` writes the report's one page and `--export-csv` one
# row a character of the span, saying nothing; the record is only read and the game's lock never
# taken. A child no one is named, a span the usage does not name, a file that cannot be written
# and a record that is a FIFO each end the run at once with exit code 1 and one line on standard
# error, writing nothing.
source "$(dirname "$0")/lib.sh"

repo=$(cd "$(dirname "$0")/../.." && pwd)
unset DISPLAY WAYLAND_DISPLAY
# The runtime and data folders are this test's own (with-xvfb): the record goes where the game
# reads it.
record=$XDG_DATA_HOME/Kutyapik/kutyapik/kutyapik.sqlite
mkdir -p "$(dirname "$record")"
"$repo/tools/make-record-fixture" "$record" 30 200 >/dev/null
record_sum=$(md5sum <"$record")
out=$KUTYAPIK_WORK/out
mkdir "$out"

# Runs the program in the output folder with the arguments given, at most 20 s; its exit code in
# CODE, its words in $out/stdout and $out/stderr.
export_with() {
    CODE=0
    (cd "$out" && exec timeout 20 "$KUTYAPIK_BUILD/kutyapik" "$@") >"$out/stdout" \
        2>"$out/stderr" || CODE=$?
}
said() { cat "$out/stderr"; }
# The run ended with exit code 1 and one line on standard error matching PATTERN (grep -E).
refused_with() {
    local what=$1 pattern=$2
    ((CODE == 1)) || fail "$what: exit code $CODE, not 1 ($(said))"
    [[ $(grep -c . "$out/stderr") == 1 ]] || fail "$what: said not one line: $(said)"
    grep -Eq "^kutyapik: $pattern\$" "$out/stderr" || fail "$what: said: $(said)"
}
files_in_out() { find "$out" -mindepth 1 -not -name stdout -not -name stderr | sort; }

# --- the report's page -----------------------------------------------------------------------------
export_with --export-pdf week.pdf
((CODE == 0)) || fail "--export-pdf: exit code $CODE: $(said)"
[[ ! -s $out/stderr && ! -s $out/stdout ]] || fail "--export-pdf said: $(said)$(cat "$out/stdout")"
pdfinfo "$out/week.pdf" | grep -Eq '^Pages: +1$' ||
    fail "--export-pdf: not a one-page PDF: $(pdfinfo "$out/week.pdf" 2>&1 | head -n3)"
echo "pdf: one page, $(stat -c %s "$out/week.pdf") bytes"
# In the language the game speaks, as the report window is: the one --lang names, or the desktop's.
for lang in ru en; do
    export_with --export-pdf "$lang.pdf" --lang "$lang"
    ((CODE == 0)) || fail "--export-pdf --lang $lang: exit code $CODE: $(said)"
done
pdftotext "$out/ru.pdf" - | grep -q "Верные ответы, %" ||
    fail "--export-pdf --lang ru: the page is not in Russian: $(pdftotext "$out/ru.pdf" - | head -n3)"
pdftotext "$out/en.pdf" - | grep -q "Right answers, %" ||
    fail "--export-pdf --lang en: the page is not in English: $(pdftotext "$out/en.pdf" - | head -n3)"
rm "$out/ru.pdf" "$out/en.pdf"

# --- the rows of each span, as many as the record holds for it --------------------------------------
today=$(sqlite3 "$record" "SELECT CAST(julianday('now', 'localtime') - julianday('1970-01-01') AS INTEGER)")
for span in today:1 7:7 30:30 all:100000; do
    name=${span%%:*} days=${span#*:}
    expected=$(sqlite3 "$record" "SELECT COUNT(*) FROM characters
                                  WHERE local_day BETWEEN $today - $days + 1 AND $today")
    export_with --export-csv "rows-$name.csv" --span "$name"
    ((CODE == 0)) || fail "--export-csv --span $name: exit code $CODE: $(said)"
    [[ ! -s $out/stderr ]] || fail "--export-csv --span $name said: $(said)"
    lines=$(wc -l <"$out/rows-$name.csv")
    ((lines == expected + 1)) ||
        fail "--span $name: $lines lines, not a header and the record's $expected rows"
done
echo "csv: a header and the record's rows for today, 7, 30 days and all time"
export_with --export-csv - --export-pdf both.pdf
((CODE == 0)) || fail "--export-csv - with --export-pdf: exit code $CODE: $(said)"
cmp -s "$out/stdout" "$out/rows-7.csv" || fail "--export-csv - wrote other rows than to a file"
pdfinfo "$out/both.pdf" >/dev/null 2>&1 || fail "--export-pdf beside --export-csv wrote no PDF"
echo "csv: - writes the same rows to standard output, beside the page"

[[ $(md5sum <"$record") == "$record_sum" ]] || fail "the record was written to"
[[ -z $(ls -A "$XDG_RUNTIME_DIR") ]] || fail "the runtime folder holds $(ls -A "$XDG_RUNTIME_DIR")"
echo "record: unchanged; no lock taken"

# --- refusals ---------------------------------------------------------------------------------------
before=$(files_in_out)
export_with --profile Nobody --export-pdf nobody.pdf --export-csv nobody.csv
refused_with "--profile Nobody" 'no child is named "Nobody"'
export_with --export-pdf month.pdf --span 31
refused_with "--span 31" "Unknown span '31' \\(today, 7, 30 or all\\)\\."
export_with --export-pdf "$out/missing/week.pdf"
refused_with "a missing folder" "cannot write $out/missing/week.pdf: .+"
mkfifo "$out/pipe.csv"
export_with --export-csv pipe.csv
refused_with "a FIFO at the file's name" 'cannot write pipe.csv: not a plain file .*'
[[ -p $out/pipe.csv ]] || fail "the FIFO at the file's name was replaced"
rm "$out/pipe.csv"
[[ $(files_in_out) == "$before" ]] || fail "a refused export left: $(comm -13 <(echo "$before") <(files_in_out))"
echo "refused in one line, writing nothing: a child no one is named, span 31, a missing folder, a FIFO"

# A record that is a FIFO is never opened (which would wait for a writer for good).
mv "$record" "$record.kept"
mkfifo "$record"
export_with --export-pdf fifo.pdf --export-csv fifo.csv
refused_with "a FIFO record" "$record: not a plain file"
[[ ! -e $out/fifo.pdf && ! -e $out/fifo.csv ]] || fail "a FIFO record: files were written"
echo "record: a FIFO is refused at once"
echo "export: passed"
