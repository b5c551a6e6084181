#!/usr/bin/env bash
# The dialog keys and outside programs on the real binary: F6 picks a city from
# the city file, F7 steps the angle format, SHIFT-F6 copies the observer to the
# destination, E starts KORVAFON from the program directory; after ESC the next start finds the observer and format restored.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

# Stand-ins for the outside programs: each notes that it ran.
for program in KORVAFON HWTIMSET; do
    printf '#!/bin/sh\necho "%s ran" >> "%s/ran.log"\n' "$program" "$E2E_SCRATCH" > "$E2E_SCRATCH/$program"
    chmod +x "$E2E_SCRATCH/$program"
done
# Two records, lines ended by CR LF; Greenwich's longitude -.0015 deg is
# -0d00'05.40" (0.0015 x 3600 = 5.4").
printf '"Greenwich, England",-.0015,51.4769,46\r\n"Paris, France",2.3364,48.8364,67\r\n' > "$E2E_SCRATCH/KORVALIS.CTY"


export E2E_TZ=UTC
e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10

# F6: the search "par" finds the second record; SPACE-free RETURN accepts it.
e2e_keys F6
e2e_wait_for 'SET LOCAL COORDINATES' 3
e2e_wait_for 'Enter desired name:' 2
e2e_keys par Enter
e2e_wait_for 'CURRENT SELECTION: +Paris, France' 3
e2e_wait_for '\(    2\)' 2
e2e_keys Enter
e2e_wait_for '\[ Paris, France \]' 3
# 2.3364 deg = 2d20'11.04"; 48.8364 deg = 48d50'11.04"; the place is Paris's
# zone city, so the zone is Europe/Paris (the longitude alone would say 0).
e2e_wait_for '2.20.11\.04" E Longitude' 2
e2e_wait_for '48.50.11\.04" N Latitude' 2
e2e_wait_for 'UTC \+[12]\.0' 2

# F6 again: "/wich" matches anywhere in the name.
e2e_keys F6
e2e_wait_for 'Enter desired name:' 3
e2e_keys /wich Enter
e2e_wait_for 'CURRENT SELECTION: +Greenwich, England' 3
e2e_keys Enter
e2e_wait_for '\[ Greenwich, England \]' 3
e2e_wait_for '-0.00.05\.40" W Longitude' 2

# F7 steps the format 1 -> -1 (decimal degrees) -> 0 (degrees and minutes).
e2e_keys F7
e2e_wait_for '51\.476900. N Latitude' 3
e2e_keys F7
e2e_wait_for '51.28\.6140. N Latitude' 3

# F6 with RETURN: manual entry of a site, appended to the city file with Y.
# 2.2945 E, 48.8584 N (2d17'40.20", 48d51'30.24"), 35 m.
e2e_keys F6
e2e_wait_for 'Enter desired name:' 3
e2e_keys Enter
e2e_wait_for 'Enter new LONGITUDE \(W=neg\):' 3
e2e_keys 2.2945 Enter
e2e_wait_for 'Enter new LATITUDE  \(S=neg\):' 3
e2e_keys 48.8584 Enter
e2e_wait_for 'Enter new ELEVATION \(meters\):' 3
e2e_keys 35 Enter
e2e_wait_for 'Enter new LOCAL NAME:' 3
e2e_keys 'eiffel tower' Enter
e2e_wait_for 'Append data to file \[y,N\]:' 3
e2e_keys y
e2e_wait_for '\[ EIFFEL TOWER \]' 3
e2e_wait_for '\[ 35\.0 m \]' 2
grep -q '^"EIFFEL TOWER",2\.2945,48\.8584,35'$'\r''$' "$E2E_SCRATCH/KORVALIS.CTY" \
    || e2e_fail "the site was not appended: $(cat -A "$E2E_SCRATCH/KORVALIS.CTY")"
e2e_keys F6
e2e_wait_for 'Enter desired name:' 3
e2e_keys /wich Enter
e2e_wait_for 'CURRENT SELECTION: +Greenwich, England' 3
e2e_keys Enter
e2e_wait_for '\[ Greenwich, England \]' 3

# SHIFT-F6 with "*" sets the destination to the observer.
e2e_keys S-F6
e2e_wait_for 'SET DESTINATION COORDINATES' 3
e2e_keys '*' Enter
e2e_wait_gone 'SET DESTINATION COORDINATES'

# E starts KORVAFON from the program directory.
e2e_keys e
for _ in $(seq 50); do grep -q KORVAFON "$E2E_SCRATCH/ran.log" 2>/dev/null && break; sleep 0.1; done
grep -q 'KORVAFON ran' "$E2E_SCRATCH/ran.log" 2>/dev/null || e2e_fail "E did not start KORVAFON"
e2e_wait_for 'Clocks  ON' 3

# ALT-F9 with ICE/FA disabled: caution 50.
e2e_keys M-F9
e2e_wait_for 'ICE and FA are disabled!' 3
e2e_keys Enter
e2e_wait_gone 'ICE and FA are disabled!'

e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5
grep -q '^" Greenwich, England ",' "$E2E_SCRATCH/KORVALIS.INI" || e2e_fail "the observer was not saved: $(head -1 "$E2E_SCRATCH/KORVALIS.INI")"

# The next start shows the observer and the degrees-and-minutes format again.
e2e_keys clear Enter
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for '\[ Greenwich, England \]' 2
e2e_wait_for '51.28\.6140. N Latitude' 2
e2e_keys Escape
e2e_wait_for 'e2e\$' 5
echo "dialogs journey passed"
