#!/usr/bin/env bash
# korvalis --sun as a script runs it: no terminal, a row a local date in CSV,
# TSV or JSON that standard readers take, the polar states in words (an empty
# time beside them), the text table with the words in place of the times.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

fail() { echo "FAILED: $*"; exit 1; }

tromso=(--site 18.9553,69.6492,10 --zone Europe/Oslo)

# Midsummer in Tromso: the Sun above the horizon all day, every row of the
# page in words; CSV read by Python's csv module.
e2e_one_shot_done --sun "${tromso[@]}" --at 2027-06-20 --days 3 --format csv
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the --sun CSV"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))
assert [r['date'] for r in rows] == ['2027-06-20', '2027-06-21', '2027-06-22'], rows
for r in rows:
    assert r['zone_offset_h'] == '2.00', r
    for group, events in (('sun', ('sunrise', 'sunset')), ('civil', ('civil_dawn', 'civil_dusk')),
                          ('nautical', ('nautical_dawn', 'nautical_dusk')),
                          ('astronomical', ('astronomical_dawn', 'astronomical_dusk'))):
        assert r[group + '_state'] == 'above the horizon all day', r
        assert all(r[e + '_local_h'] == '' for e in events), r
    assert 0 <= float(r['moon_illuminated_pct']) <= 100 and r['moon_phase'], r
PY

# Midwinter in JSON: no sunrise (null) but civil twilight at noon, as numbers.
e2e_one_shot_done --sun "${tromso[@]}" --at 2027-12-21T12:00 --format json
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the --sun JSON"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding='utf-8')]
assert len(rows) == 1
r = rows[0]
assert r['sunrise_local_h'] is None and r['sun_state'] == 'below the horizon all day', r
assert isinstance(r['civil_dawn_local_h'], float) and r['civil_state'] is None, r
assert r['civil_dawn_local_h'] < 12 < r['civil_dusk_local_h'], r
PY

# TSV across the year's end, in Sydney's daylight time.
e2e_one_shot_done --sun --site 151.2093,-33.8688 --zone Australia/Sydney --at 2026-12-31T20:00 --days 2 --format tsv
python3 - "$E2E_SCRATCH/out" <<'PY' || fail "the --sun TSV"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8'), delimiter='\t'))
assert [r['date'] for r in rows] == ['2026-12-31', '2027-01-01'], rows
assert all(r['zone_offset_h'] == '11.00' and 5 < float(r['sunrise_local_h']) < 6.5 for r in rows), rows
PY

# The text table: the words where the times would be, no state columns.
e2e_one_shot_done --sun "${tromso[@]}" --at 2027-06-21
head -1 "$E2E_SCRATCH/out" | grep -q '^Date  *Zone  *Zone offset (h)  *Sunrise  *Sunset' \
    || fail "the text heading: $(head -1 "$E2E_SCRATCH/out")"
! grep -q '_state' "$E2E_SCRATCH/out" || fail "state columns in the text table"
[ "$(sed -n 2p "$E2E_SCRATCH/out" | grep -o 'above the horizon all day' | wc -l)" -eq 8 ] \
    || fail "the text row: $(sed -n 2p "$E2E_SCRATCH/out")"

# --days outside 1 to 3660: the reason and the usage, status 2.
for days in 0 3661 x; do
    e2e_one_shot --sun --days "$days"
    [ $? -eq 2 ] || fail "--days $days was not refused"
    grep -q '^korvalis: --days wants' "$E2E_SCRATCH/err" || fail "--days $days said: $(cat "$E2E_SCRATCH/err")"
    [ ! -s "$E2E_SCRATCH/out" ] || fail "--days $days wrote to standard output"
done

echo "PASSED"
