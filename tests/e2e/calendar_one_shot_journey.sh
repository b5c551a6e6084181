#!/usr/bin/env bash
# korvalis --calendar as a script runs it: the new moons of a year found with
# grep in the CSV, the CSV read by Python's csv module and the JSON by its
# json module, UTF-8 text, and a wrong month refused with status 2.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

fail() { echo "FAILED: $*"; exit 1; }

# The new moons of 2027, as the README's example finds them.
e2e_one_shot_done --calendar 2027 --zone Etc/UTC --format csv
grep ',moon,New Moon,' "$E2E_SCRATCH/out" > "$E2E_SCRATCH/new_moons"
[ "$(wc -l < "$E2E_SCRATCH/new_moons")" -eq 13 ] || fail "the new moons of 2027: $(cat "$E2E_SCRATCH/new_moons")"
grep -q '^2027-01-07,20.4000,2027-01-07T20:24Z,moon,New Moon,New Moon: 20:24 (20:24 UT)$' "$E2E_SCRATCH/new_moons" \
    || fail "the first new moon of 2027: $(head -1 "$E2E_SCRATCH/new_moons")"
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the --calendar CSV"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))
assert list(rows[0].keys()) == ['date', 'local_time_h', 'utc', 'kind', 'event', 'text'], rows[0].keys()
months = sorted({row['date'][5:7] for row in rows})
assert months == ['%02d' % m for m in range(1, 13)], months
assert [row['date'] for row in rows] == sorted(row['date'] for row in rows)
assert {row['kind'] for row in rows} == {'holiday', 'season', 'moon'}, {row['kind'] for row in rows}
seasons = [row for row in rows if row['kind'] == 'season']
assert [row['event'] for row in seasons] == ['Vernal Equinox', 'Summer Solstice', 'Autumnal Equinox', 'Winter Solstice']
for row in rows:
    if row['kind'] == 'moon':
        assert 0 <= float(row['local_time_h']) < 24 and row['utc'].endswith('Z'), row
    else:
        assert row['local_time_h'] == '', row
PY

# A zone with daylight time: its change days, each phase in the offset of its day.
e2e_one_shot_done --calendar 2026 10 --zone Europe/Berlin --format json
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the --calendar JSON"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding='utf-8')]
daylight = [(row['date'], row['event']) for row in rows if row['kind'] == 'daylight']
assert daylight == [('2026-10-25', 'End Daylight Savings Time')], daylight
for row in rows:
    if row['kind'] == 'moon':
        assert isinstance(row['local_time_h'], float) or isinstance(row['local_time_h'], int), row
        local = round(row['local_time_h'] * 60)
        ut = int(row['utc'][11:13]) * 60 + int(row['utc'][14:16])
        offset = (local - ut) % 1440
        assert offset == (120 if row['date'] < '2026-10-25' else 60), row
    else:
        assert row['local_time_h'] is None, row
PY

# The text table: the list's own lines, in UTF-8.
e2e_one_shot_done --calendar 2026 3 --zone Etc/UTC
head -1 "$E2E_SCRATCH/out" | grep -q '^DATE  *LOCAL  *UTC  *KIND  *EVENT$' || fail "the text heading: $(head -1 "$E2E_SCRATCH/out")"
grep -q '^2026-03-20  *2026-03-20T14:45Z  *season  *Vernal Equinox: 20-03-2026 14:45 UT$' "$E2E_SCRATCH/out" \
    || fail "the text table: $(cat "$E2E_SCRATCH/out")"
iconv -f UTF-8 -t UTF-8 "$E2E_SCRATCH/out" > /dev/null || fail "the text is not UTF-8"

e2e_one_shot --calendar 2027 13
[ $? -eq 2 ] || fail "a month 13 was not refused with status 2"
grep -q 'korvalis: --calendar wants a month from 1 to 12' "$E2E_SCRATCH/err" || fail "a month 13 said: $(cat "$E2E_SCRATCH/err")"
[ ! -s "$E2E_SCRATCH/out" ] || fail "a month 13 wrote to standard output"
echo "calendar one-shot journey passed"
