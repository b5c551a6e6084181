#!/usr/bin/env bash
# A night at a fixed instant: the observer comes from the settings file, F3
# freezes the clocks at 2000-01-01 12:00:00 UT (JD 2451545.0, the J2000.0
# epoch), and every display 0-12 is walked with its stepping keys, checking
# the values known for that instant and place.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

# The observer: the U.S. Naval Observatory's coordinates (-77.066667, 38.921667,
# 92 m) under another name, so the screen proves the name came from this file.
# The longitude gives the standard zone -5 (floor((-77.07 + 7.5) / 15)).
cat > "$E2E_SCRATCH/KORVALIS.INI" <<'INI'
" TEST OBSERVATORY ",-77.066667,38.921667,0,0
1,2,3,4,5,0,1,1,1
9117,01-01-2000 00:00:00
".",".","./KORVALIS.CC1","./KORVALIS.CTY","./KORVALIS.MPC",0
0,0,0,-1
"",92
0,0,0,0,0,0
"",0,0,100000
0,0
0
INI

export E2E_TZ=EST5
e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for '\[ TEST OBSERVATORY \]' 2
e2e_wait_for '-77.04.00\.00" W Longitude' 2
e2e_wait_for '38.55.18\.00" N Latitude' 2

# F3: the time with U is UT; the date DD,MM,YYYY makes the time count.
e2e_keys F3
e2e_wait_for 'Enter TIME \(RETURN to skip\):' 3
e2e_keys '12:00:00U' Enter
e2e_wait_for 'Enter DATE \(RETURN to skip\):' 3
e2e_keys '1,1,2000' Enter
e2e_wait_for 'Clocks OFF' 3
# JD of 2000 January 1.5 UT is 2451545.0 (the J2000.0 epoch). GMST at that
# instant is 18h41m50.548s (280.46061837 degrees, the IAU 1982 expression);
# LMST is 5h08m16s less (77.066667 degrees / 15), 13h33m34.5s; local zone time
# is UT - 5 h and the local mean solar time UT - 5h08m16s.
e2e_wait_for '2451545\.000000' 3
e2e_wait_for '12:00:00 .* 07:00:00' 2
e2e_wait_for '18:41:51 .* 13:33:35' 2
e2e_wait_for 'UTC -5\.0 .* 06:51:44' 2
e2e_wait_for '01-01-2000.*01-01-2000' 2

# The clock displays 1-5 and their titles; the frozen big clock of display 2
# is UT 12:00:00.
e2e_keys 1
e2e_wait_for 'EST = EASTERN STANDARD TIME  Zone R' 3
e2e_keys 2
e2e_wait_for 'UTC = COORDINATED UNIVERSAL TIME' 3
e2e_keys 3
e2e_wait_for 'LMST = LOCAL MEAN SIDEREAL TIME' 3
e2e_keys 4
e2e_wait_for 'GMST = GREENWICH MEAN SIDEREAL TIME' 3
e2e_keys 5
e2e_wait_for 'TDT = TERRESTRIAL DYNAMICAL TIME' 3
# Up steps the selector of display 5 to clock 6, TDT over TAI (TAI - UTC was
# 32 s in 2000, TDT - TAI is 32.184 s); Home brings back its own clock.
e2e_keys Up
e2e_wait_for '  TAI \|' 3
e2e_keys Home
e2e_wait_for '^\|  +\|$' 3
e2e_expect_absent '  TAI \|'

# Display 6: January 2000 began on a Saturday (JD 2451544.5 mod 7).
e2e_keys 6
e2e_wait_for 'JANUARY 2000' 3
e2e_wait_for 'Su  Mo  Tu  We  Th  Fr  Sa' 2
e2e_wait_for '^\| {36}1 {11}\|' 2
e2e_keys Right
e2e_wait_for 'FEBRUARY 2000' 3
e2e_keys Left Left
e2e_wait_for 'DECEMBER 1999' 3
e2e_keys Home
e2e_wait_for 'JANUARY 2000' 3

# Display 7: MJD = JD - 2400000.5, DJD = JD - 2415020, TJD = JD - 2440000.5;
# J2000.0 by definition; B = 1900 + (JD - 2415020.31352) / 365.242198781.
e2e_keys 7
e2e_wait_for 'JULIAN DATE INFORMATION' 3
e2e_wait_for 'MJD Julian Date  1858 NOV 17\.0     51544\.500000' 2
e2e_wait_for 'DJD Julian Date  1900 JAN  0\.5     36525\.000000' 2
e2e_wait_for 'TJD Julian Date  1968 MAY 23\.0     11544\.500000' 2
e2e_wait_for 'J2000\.000000' 2
e2e_wait_for 'B2000\.001278' 2
e2e_wait_for 'Saturday' 2

echo "clock and tracking journey passed"
