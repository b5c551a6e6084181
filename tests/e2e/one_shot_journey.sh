#!/usr/bin/env bash
# The one-shot commands as a script runs them: no terminal (standard input
# and output redirected, no TERM), the table on standard output in a form a
# standard CSV or JSON reader takes, exit 2 with the usage for a wrong
# argument, and the settings file never touched.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

fail() { echo "FAILED: $*"; exit 1; }

dir="$E2E_SCRATCH/files"
mkdir -p "$dir"
cp "$(dirname "$korvalis")/KORVALIS.CTY" "$dir/"

expect_done() {
    e2e_one_shot_done "$@"
    ! grep -q $'\r' "$E2E_SCRATCH/out" || fail "korvalis $*: CR in the output"
}

expect_refused() {
    local message="$1" status
    shift
    e2e_one_shot "$@"
    status=$?
    [ "$status" -eq 2 ] || fail "korvalis $*: status $status, not 2"
    grep -qF "korvalis: $message" "$E2E_SCRATCH/err" || fail "korvalis $*: said '$(cat "$E2E_SCRATCH/err")', not '$message'"
    grep -q '^Usage: korvalis \[DIR\]' "$E2E_SCRATCH/err" || fail "korvalis $*: no usage line"
    [ ! -s "$E2E_SCRATCH/out" ] || fail "korvalis $*: wrote to standard output"
}

# CSV: a header and one row, read by Python's csv module, numbers as numbers.
expect_done "$dir" --now --city "Berlin, DE" --at 2027-01-05T21:00 --format csv
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the --now CSV"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))
assert len(rows) == 1, rows
row = rows[0]
assert row['utc'] == '2027-01-05T20:00:00Z', row['utc']
assert row['local'] == '2027-01-05T21:00:00+01:00', row['local']
assert row['site'] == 'Berlin, DE', row['site']
# The clock keeps UTC; UT1 is within a second of it in 2027.
assert abs(float(row['utc_h']) - 20.0) < 1e-6, row['utc_h']
assert abs(float(row['ut1_h']) - 20.0) < 1 / 3600, row['ut1_h']
assert abs(float(row['jd_ut']) - 2461411.333333) < 2e-5, row['jd_ut']
assert 0 <= float(row['gmst_h']) < 24 and 0 <= float(row['last_h']) < 24
assert int(row['tai_minus_utc_s']) == 37
PY

# JSON: one object a line, numbers as numbers; TSV: tab-separated.
expect_done "$dir" --now --site -77.0667,38.9217 --at 2026-12-21T18:00:00Z --zone America/New_York --format json
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the --now JSON"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding='utf-8')]
assert len(rows) == 1
row = rows[0]
assert isinstance(row['jd_ut'], float) and isinstance(row['tai_minus_utc_s'], int), row
assert row['zone_name'] == 'America/New_York' and row['zone'] == 'EST', row
assert row['local'] == '2026-12-21T13:00:00-05:00', row['local']
PY
# A town of the world is written by its whole name, in UTF-8; stderr says which town it took.
for city in "graz:Graz, Styria, AT" "lodz:Lodz, Łódź Voivodeship, PL"; do
    e2e_one_shot "$dir" --city "${city%%:*}" --now --format json || fail "--city ${city%%:*}: $(cat "$E2E_SCRATCH/err")"
    grep -qF "korvalis: the site is ${city#*:} (" "$E2E_SCRATCH/err" || fail "--city ${city%%:*}: $(cat "$E2E_SCRATCH/err")"
    python3 - "$E2E_SCRATCH/out" "${city#*:}" <<'PY' || fail "the --now JSON site of ${city%%:*}"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding='utf-8')]
assert len(rows) == 1 and rows[0]['site'] == sys.argv[2], (rows, sys.argv[2])
PY
done
expect_done "$dir" --now --site 0,51.5 --at 2000-01-01T12:00Z --format tsv
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the --now TSV"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline=''), delimiter='\t'))
assert len(rows) == 1 and rows[0]['utc'] == '2000-01-01T12:00:00Z', rows
PY

# The text form: one titled line a value.
expect_done "$dir" --now --site 0,51.5 --at 2000-01-01T12:00Z
grep -q '^UTC date and time  *2000-01-01T12:00:00Z$' "$E2E_SCRATCH/out" || fail "the text form: $(cat "$E2E_SCRATCH/out")"
grep -q '^GMST  *18:41:' "$E2E_SCRATCH/out" || fail "the text form's GMST: $(cat "$E2E_SCRATCH/out")"

# Wrong arguments: the reason, the usage, status 2, nothing on standard output.
expect_refused "--format is text, csv, tsv or json" --now --format xml
expect_refused "one mode at a time" --now --sun
expect_refused "--at wants an ISO 8601" --now --at 2027-13-01
expect_refused "--zone: the tz database knows no zone 'Mars/Olympus'" "$dir" --now --zone Mars/Olympus
expect_refused "'Ber' matches 2 cities; say which:" "$dir" --now --city Ber
grep -q '^  Bermuda, BM$' "$E2E_SCRATCH/err" || fail "the candidates are not listed: $(cat "$E2E_SCRATCH/err")"
expect_refused "no city of" "$dir" --now --city Qqxyzzy

# Output that cannot be written is a failure, not a success.
env -i HOME="$E2E_SCRATCH" PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 "$korvalis" "$dir" --now > /dev/full 2> "$E2E_SCRATCH/err"
status=$?
[ "$status" -eq 1 ] || fail "a full disk gave status $status"
grep -q 'korvalis: cannot write the output' "$E2E_SCRATCH/err" || fail "a full disk said: $(cat "$E2E_SCRATCH/err")"

# The settings file is read (its site is the default) and never written,
# even when it is of an older version (the screen would keep it aside).
cat > "$dir/KORVALIS.INI" <<'INI'
" Royal Obs., Greenwich ",-.001475,51.477811,0,0
1,2,3,4,5,0,1,1,1
9117,01-01-2026 00:00:00
"","","","","",0
0,0,0,-1
"",46
0,0,0,0,0,0
"",0,0,100000
0,0
0
"Europe/London",1
INI
touch -d '2026-01-01 00:00:00' "$dir/KORVALIS.INI"
before="$(stat -c '%Y %s' "$dir/KORVALIS.INI") $(sha256sum < "$dir/KORVALIS.INI")"
expect_done "$dir" --now --at 2026-07-01T12:00Z --format csv
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the settings' site"
import csv, sys
row = next(csv.DictReader(open(sys.argv[1], newline='')))
assert row['site'] == 'Royal Obs., Greenwich' and row['zone'] == 'BST', row
PY
[ "$before" = "$(stat -c '%Y %s' "$dir/KORVALIS.INI") $(sha256sum < "$dir/KORVALIS.INI")" ] \
    || fail "the settings file was touched"
printf 'damaged\r\n' > "$dir/KORVALIS.INI"
expect_done "$dir" --now --format csv
[ "$(cat "$dir/KORVALIS.INI")" = $'damaged\r' ] || fail "a damaged settings file was changed"
ls "$dir" | grep -q 'OLD\|\.tmp' && fail "files left beside the settings: $(ls "$dir")"

# Without a directory the user's own settings are read, and none is made.
expect_done --now --format csv
[ ! -e "$E2E_SCRATCH/.config/korvalis/KORVALIS.INI" ] || fail "a settings file was written in the user's folder"

echo "PASSED"
