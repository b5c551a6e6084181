#!/usr/bin/env bash
# korvalis --ephemeris as a script runs it: no terminal, a week of Jupiter
# at 21h local in CSV read by Python's csv module and in JSON read by its
# json module, the same steps in both, and the refusals of a wrong target
# (status 2) and of a missing catalog (status 1).
korvalis="$1"
. "$(dirname "$0")/lib.sh"

fail() { echo "FAILED: $*"; exit 1; }

dir="$E2E_SCRATCH/files"
mkdir -p "$dir"
cp "$(dirname "$korvalis")/KORVALIS.CTY" "$dir/"

week=(--ephemeris jupiter --city "Berlin, DE" --start 2027-01-05T21:00 --step 1D --count 7)
e2e_one_shot_done "$dir" "${week[@]}" --format csv
cp "$E2E_SCRATCH/out" "$E2E_SCRATCH/week.csv"
e2e_one_shot_done "$dir" "${week[@]}" --format json
cp "$E2E_SCRATCH/out" "$E2E_SCRATCH/week.json"
python3 - "$E2E_SCRATCH/week.csv" "$E2E_SCRATCH/week.json" <<'PY' || fail "the week of Jupiter"
import csv, json, sys
rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))
objects = [json.loads(line) for line in open(sys.argv[2], encoding='utf-8')]
assert len(rows) == 7 and len(objects) == 7, (len(rows), len(objects))
assert list(rows[0]) == ['utc', 'jd_ut', 'ra_of_date_h', 'dec_of_date_deg', 'ra_j2000_h', 'dec_j2000_deg',
                         'altitude_deg', 'azimuth_deg', 'magnitude', 'distance_au'], list(rows[0])
for day, (row, obj) in enumerate(zip(rows, objects)):
    # 21h in Berlin in January is 20h UTC.
    assert row['utc'] == '2027-01-%02dT20:00:00Z' % (5 + day), row['utc']
    assert obj['utc'] == row['utc']
    for name in ('ra_of_date_h', 'dec_of_date_deg', 'altitude_deg', 'azimuth_deg', 'distance_au'):
        assert isinstance(obj[name], float) and abs(obj[name] - float(row[name])) < 1e-9, (name, obj[name], row[name])
    assert 9.0 < float(row['ra_of_date_h']) < 10.5, row
    assert 4.0 < float(row['distance_au']) < 5.0, row
    assert 0.0 <= float(row['azimuth_deg']) < 360.0, row
PY

e2e_one_shot "$dir" --ephemeris vulcan
[ $? -eq 2 ] || fail "an unknown target: status not 2"
grep -qF "korvalis: no target 'vulcan'" "$E2E_SCRATCH/err" || fail "unknown target said: $(cat "$E2E_SCRATCH/err")"
grep -q '^Usage: korvalis \[DIR\]' "$E2E_SCRATCH/err" || fail "no usage line after an unknown target"

e2e_one_shot "$dir" --ephemeris mp:1
[ $? -eq 1 ] || fail "a missing minor planet catalog: status not 1"
grep -qF "KORVALIS.MPC" "$E2E_SCRATCH/err" || fail "the missing catalog was not named: $(cat "$E2E_SCRATCH/err")"
[ ! -s "$E2E_SCRATCH/out" ] || fail "a failure wrote to standard output"
echo "ephemeris command journey: passed"

# The text table streams as CSV does: the heading of a million rows of the
# Moon comes at once, and the program ends with the pipe (it would take
# minutes to compute them all).
for format in text csv; do
    start=$(date +%s)
    first="$(timeout 60 "$korvalis" "$dir" --ephemeris moon --site 13.4,52.5 --count 1000000 --format "$format" | head -n 1)"
    elapsed=$(( $(date +%s) - start ))
    case "$format" in
        text) [[ "$first" == UTC*"JD (UT)"*"Distance (AU)" ]] || fail "the text heading: '$first'" ;;
        csv) [ "$first" = "utc,jd_ut,ra_of_date_h,dec_of_date_deg,ra_j2000_h,dec_j2000_deg,altitude_deg,azimuth_deg,magnitude,distance_au" ] \
            || fail "the CSV heading: '$first'" ;;
    esac
    [ "$elapsed" -lt 30 ] || fail "--format $format | head -1 took $elapsed s"
done
