#!/usr/bin/env bash
# The remaining dialog keys at J2000.0 (2000-01-01 12:00:00 UT) for the U.S.
# Naval Observatory: F8 precesses the star table to B1950, F2 writes an
# ephemeris file, SHIFT-F3 sets an alarm, ALT-F6 the local conditions, F6 a
# manual site, F10 the navigation functions, ALT-F10 enables ICE, and ALT-F9,
# SHIFT-F9, F9 and ALT-F3 hand the terminal to outside programs (stand-ins on
# PATH that note they ran). The next start finds the settings again.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

mkdir -p "$E2E_SCRATCH/bin"
for program in HWTIMSET ICE; do
    printf '#!/bin/sh\necho "%s ran in $(pwd)" >> "%s/ran.log"\n' "$program" "$E2E_SCRATCH" > "$E2E_SCRATCH/bin/$program"
    chmod +x "$E2E_SCRATCH/bin/$program"
done
# The preset command of SHIFT-F9 comes from line 6 of the settings file.
cat > "$E2E_SCRATCH/KORVALIS.INI" <<INI
" USNO, Washington, DC ",-77.066667,38.921667,0,0
1,2,3,4,5,0,1,1,1
9117,01-01-2000 00:00:00
"$E2E_SCRATCH","$E2E_SCRATCH","./KORVALIS.CC1","./KORVALIS.CTY","./KORVALIS.MPC",0
0,0,0,-1
"echo PRESET ran >> $E2E_SCRATCH/ran.log",92
0,0,0,0,0,0
"",0,0,100000
0,0
0
INI

wait_for_log() { e2e_wait_for_log "$1" "$E2E_SCRATCH/ran.log"; }

export E2E_TZ=EST5
e2e_start_shell
e2e_keys 'PATH="$PWD/bin:$PATH"; export PATH' Enter
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_freeze_at_j2000

# F8 to B1950: Vega's J2000.0 place (18h36m56.336s, +38d47'01.28") carried
# back with its proper motion and the IAU 1976 precession gives 18h35m14.73s,
# +38d44'09.8" (computed apart from the program with the rigorous formulae).
e2e_keys F8
e2e_wait_for 'SET STAR DATABASE EPOCH' 3
e2e_wait_for 'Standard Epoch J2000\.0' 2
e2e_keys y
e2e_wait_for 'Enter new Epoch or RETURN:' 3
e2e_keys B1950 Enter
e2e_wait_gone 'SET STAR DATABASE EPOCH'
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F1
e2e_keys Vega Enter
e2e_wait_for 'EQUATORIAL COORDINATES \[B1950\.0\]' 3
e2e_wait_for 'RIGHT ASCENSION: +18:35:14\.7' 2
e2e_wait_for 'DECLINATION: +38.44.09\.[6-9]' 2
# RETURN at the epoch prompt puts the table back to J2000.0.
e2e_keys F8
e2e_wait_for 'Standard Epoch B1950\.0' 3
e2e_keys y
e2e_wait_for 'Enter new Epoch or RETURN:' 3
e2e_keys Enter
e2e_wait_gone 'SET STAR DATABASE EPOCH'
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F1
e2e_keys Vega Enter
e2e_wait_for 'EQUATORIAL COORDINATES \[J2000\.0\]' 3
e2e_wait_for 'RIGHT ASCENSION: +18:36:56\.3' 2

# F2: three one-day steps of Vega to a file, as UTF-8 text with CR LF.
e2e_keys F2
e2e_wait_for 'SET TARGET EPHEMERIS PARAMETERS' 3
e2e_wait_for 'Enter ephemeris EPOCH \[1\]:' 2
e2e_keys Enter
e2e_wait_for 'Enter INTERVAL \[1 day\]:' 2
e2e_keys Enter
e2e_wait_for 'Enter NUMBER of intervals \[10\]:' 2
e2e_keys 3 Enter
e2e_wait_for "Press 'F' for disk FILE" 2
e2e_keys f
e2e_wait_for 'Enter FILENAME \[KORVALIS\.EPH\]:' 2
e2e_keys vega.eph Enter
e2e_wait_gone 'SET TARGET EPHEMERIS PARAMETERS'
e2e_wait_for 'Vega \]' 5
ephemeris="$E2E_SCRATCH/vega.eph"
[ -f "$ephemeris" ] || e2e_fail "no vega.eph: $(ls "$E2E_SCRATCH")"
grep -q 'KORVALIS EPHEMERIS FOR: 49 ♦ α Lyrae ♦ Vega' "$ephemeris" || e2e_fail "no title in vega.eph: $(head -3 "$ephemeris")"
# Each line is what the tracking display shows at the step's instant: the
# apparent place of date, 18:36:54.07 +38d47'04.76" at J2000.0 (the Julian
# Date is UT1's, 0.35 s after 12h UTC).
grep -q "^01 JAN 2000  12:00:00   2451545\.000004  18:36:54\.07   38°47'04\.76\"  0\.03"$'\r''$' "$ephemeris" \
    || e2e_fail "the first step of vega.eph is not J2000.0: $(cat -A "$ephemeris" | head -6)"
grep -q '^03 JAN 2000  12:00:00   2451547\.000004' "$ephemeris" || e2e_fail "no third step: $(cat "$ephemeris")"
# After F2 the instant and the display are as before.
e2e_wait_for '2451545\.000000' 3

# SHIFT-F3 sets an alarm; the alarm counts down on the computer's clock, so it
# is set twelve hours away from the wall clock's hour and cannot ring during
# the journey. A shows the time left to it.
alarm_hour=$(( (10#$(TZ=EST5 date +%H) + 12) % 24 ))
alarm_text=$(printf '%02d:30:00' "$alarm_hour")
e2e_keys S-F3
e2e_wait_for 'Enter ALARM or TIMER time:' 3
e2e_keys "$alarm_text" Enter
e2e_wait_gone 'Enter ALARM or TIMER time:'
e2e_wait_for "\\|  $alarm_text +[0-9]{2}:[0-9]{2}:[0-9]{2}  \\|" 3
e2e_keys a
e2e_wait_for 'TIME TO PRESET ALARM' 3

# ALT-F6: 100 m (328.1 ft), 10 C (50 F), 1000 mb (29.53 inches of mercury).
e2e_keys M-F6
e2e_wait_for 'SET LOCAL CONDITIONS' 3
e2e_wait_for 'Current ELEVATION: +92\.0 m   = +301\.8 ft' 2
e2e_keys 100 Enter
e2e_wait_for 'Enter TEMPERATURE' 2
e2e_keys 10 Enter
e2e_wait_for 'Enter PRESSURE' 2
e2e_keys 1000 Enter
e2e_wait_for 'Current PRESSURE: +1000 mb  = +29\.53"' 2
e2e_wait_for 'Curent TEMPERATURE: +10\.0 .C  = +50\.0 .F' 2
e2e_keys Enter
e2e_wait_gone 'SET LOCAL CONDITIONS'
e2e_wait_for '\[ 100\.0 m \]' 3

# F10, F10: the computer clock's UT offset (0 h) opens the navigation
# functions; F5 lists the navigational stars between 15 and 80 degrees.
e2e_keys F10
e2e_wait_for 'KORVALIS NAVIGATION INFORMATION' 3
e2e_keys F10
e2e_wait_for 'Enter UT TIME ZONE OFFSET \(hours\):' 3
e2e_keys 0 Enter
e2e_wait_for 'F2 = Set current NAVIGATION DATA' 3
# Vega (49) is listed where the tracking display put it: 33.1 deg high at
# azimuth 64.1 (with the 100 m dip it is a little higher than 33.12).
e2e_keys F5
e2e_wait_for 'USNO STARS: 15. < ALTITUDE < 80.' 5
e2e_wait_for '\| 49  33\.[12]. +64\.1.  0\.0 \|' 2
e2e_keys Enter
e2e_wait_gone 'USNO STARS'
e2e_keys Enter
e2e_wait_gone 'KORVALIS NAVIGATION INFORMATION'

# ALT-F10, F4: ICE enabled; ALT-F9 then writes ICE.DFT in the ICE/FA path
# and starts ICE there.
e2e_keys M-F10
e2e_wait_for 'SET PROGRAM OPTIONS' 3
e2e_keys F4
e2e_wait_for '\[1=ICE Enabled\]' 2
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_keys M-F9
wait_for_log "ICE ran in $E2E_SCRATCH"
[ -f "$E2E_SCRATCH/ICE.DFT" ] || e2e_fail "no ICE.DFT: $(ls "$E2E_SCRATCH")"
e2e_wait_for 'Clocks OFF' 5

# SHIFT-F9 runs the preset command; ALT-F3 runs HWTIMSET from PATH.
e2e_keys S-F9
wait_for_log 'PRESET ran'
e2e_wait_for 'Clocks OFF' 5
e2e_keys M-F3
wait_for_log 'HWTIMSET ran'

# E with no KORVAFON in the program directory says so on the screen.
e2e_keys e
e2e_wait_for "KORVAFON not found in $E2E_SCRATCH/" 3
e2e_keys Enter
e2e_wait_gone 'KORVAFON not found'
e2e_wait_for 'Clocks OFF' 3

# F9: the prompt stays on the screen the shell gets; EXIT comes back.
e2e_keys F9
e2e_wait_for 'Enter exit to return to KORVALIS' 3
e2e_wait_for 'e2e\$' 3
e2e_keys 'echo SHELL-$((6*7))' Enter
e2e_wait_for 'SHELL-42' 3
e2e_keys exit Enter
e2e_wait_for 'Clocks OFF' 5
e2e_wait_for '2451545\.000000' 2

e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5

# The next start: ICE still enabled, the preset command and the elevation kept.
e2e_keys clear Enter
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for '\[ 100\.0 m \]' 2
grep -q '^"echo PRESET ran' <(sed -n 6p "$E2E_SCRATCH/KORVALIS.INI") || e2e_fail "the preset command was lost: $(sed -n 6p "$E2E_SCRATCH/KORVALIS.INI")"
e2e_keys M-F10
e2e_wait_for '\[1=ICE Enabled\]' 3
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_keys Escape
e2e_wait_for 'e2e\$' 5
echo "outside programs journey passed"
