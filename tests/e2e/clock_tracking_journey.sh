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

# A small catalog: Sirius, Vega and Betelgeuse at J2000.0.
catalog_tool="$(dirname "$korvalis")/tools/korvalis-catalog"
cat > "$E2E_SCRATCH/stars.csv" <<'CSV'
alp CMa,SIRIUS,HR 2491,6.752481,-16.716116,-0.0547,-122.14,-1.46
alp Lyr,VEGA,HR 7001,18.615649,38.783692,0.0173,28.61,0.03
58 Ori,BETELGEU,HR 2061,5.919529,7.407064,0.0018,0.95,0.50
CSV
"$catalog_tool" "$E2E_SCRATCH/stars.csv" "$E2E_SCRATCH/KORVALIS.CC1" >/dev/null || { echo "FAILED: no catalog from $catalog_tool"; exit 1; }


export E2E_TZ=EST5
e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for '\[ TEST OBSERVATORY \]' 2
e2e_wait_for '-77.04.00\.00" W Longitude' 2
e2e_wait_for '38.55.18\.00" N Latitude' 2

# F3: the time with U is UT; the date DD,MM,YYYY makes the time count.
e2e_freeze_at_j2000
# JD of 2000 January 1.5 UT is 2451545.0 (the J2000.0 epoch). GMST at that
# instant is 18h41m50.548s (280.46061837 degrees, the IAU 1982 expression);
# LMST is 5h08m16s less (77.066667 degrees / 15), 13h33m34.5s; local zone time
# is UT - 5 h and the local mean solar time UT - 5h08m16s.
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
# The Julian Dates are UT1's, 0.35 s after the clock's 12h UTC (4e-6 days).
e2e_keys 7
e2e_wait_for 'JULIAN DATE INFORMATION' 3
e2e_wait_for 'MJD Julian Date  1858 NOV 17\.0     51544\.500004' 2
e2e_wait_for 'DJD Julian Date  1900 JAN  0\.5     36525\.000004' 2
e2e_wait_for 'TJD Julian Date  1968 MAY 23\.0     11544\.500004' 2
e2e_wait_for 'J2000\.000000' 2
e2e_wait_for 'B2000\.001278' 2
e2e_wait_for 'Saturday' 2


# Display 8, page 0: TAI - UTC 32 s; Delta T for 2000 is 63.83 s (the
# delta_t unit tests); GMST 18h41m50.548s and GAST 0.8537 s less (equation of
# the equinoxes at J2000.0: cos 23.44 deg x -13.96").
e2e_keys 8
e2e_wait_for 'PRECISION TIME DISPLAY #1' 3
# The clock's 12h UTC is UT1 12:00:00.3537: GMST 0.3547 s later, 18:41:50.903.
e2e_wait_for 'GMST Grnwich Mean Sidereal Time: 18:41:50\.903' 2
e2e_wait_for 'GAST Grnwich App\. Sidereal Time: 18:41:50\.04' 2
e2e_keys 8
e2e_wait_for 'PRECISION TIME DISPLAY #2' 3
e2e_wait_for 'Delta T  \(TDT/ET-UT\): +0:01:03\.8' 2
e2e_wait_for 'Delta AT \(TAI-UT\): +0:00:32\.0000' 2
e2e_wait_for 'LMST Local Mean Sidereal Time: +13:33:34\.9' 2
# Page 2: the mean obliquity of J2000.0 is 23d26'21.448" (IAU 1976).
e2e_keys PPage
e2e_wait_for 'PRECISION DATA DISPLAY #1' 3
e2e_wait_for 'Mean Obliquity of Ecliptic: +23.26.21\.45"' 2
e2e_wait_for 'Equation of Equinoxes \(secs\): -0\.853' 2
# Page 3: the Sun's apparent declination at J2000.0 is -23.033 deg by the
# almanac's low-precision formula (-23d02'00", within its 0.01 deg).
e2e_keys 8
e2e_wait_for 'PRECISION DATA DISPLAY #2' 3
e2e_wait_for 'SUN Apparent Declination: +-23.01.5[0-9]' 2
e2e_wait_for 'SUN Apparent Rt\. Ascension: +18:45:0[5-9]' 2
# Page 6 (PgDn from page 0), the lunar page: at 2000 January 1.5 the Moon was
# a waning crescent, 23 % lit, and the next new moon came on 6 January at
# 18:13:39 UT, 13:14 EST (PyEphem 4.1.4).
e2e_keys Home
e2e_wait_for 'PRECISION TIME DISPLAY #1' 3
e2e_keys NPage
e2e_wait_for 'LUNAR DATA' 3
e2e_wait_for 'Phase: Waning Crescent' 2
e2e_wait_for 'Illuminated: +23\.0%' 2
e2e_wait_for 'New +06 JAN 13:14' 2
# Page 5 (PgDn once more): Washington on 1 January rises about 07:2x and
# sets 16:5x EST (the rise-set unit tests).
e2e_keys NPage
e2e_wait_for 'SOLAR RISE/SET & TWILIGHT' 3
e2e_wait_for 'Sunrise/Sunset: +07:2[0-9]\.[0-9] +16:5[0-9]\.[0-9]' 2
e2e_wait_for 'Saturday, 01 JAN 2000' 2
e2e_wait_for 'Calculations for: +TEST OBSERVATORY' 2

# P, 5: Jupiter; on 2000 January 1.5 it stood at RA 1h35m, Dec +8.6 deg,
# 4.62 AU from the Earth (the planet-position unit tests).
e2e_keys p
e2e_wait_for 'Enter PLANET NAME/NUMBER:' 3
e2e_keys 5 Enter
e2e_wait_for 'JUPITER Position Data' 3
e2e_wait_for 'Apparent Right Ascen \[J2000\.0\]: +1:35:2[0-9]' 2
e2e_wait_for 'Geocentric Distance \(AU\): +4\.621' 2
# Up and Down step the body on display 9: Saturn after Jupiter, and back.
e2e_keys Up
e2e_wait_for 'SATURN Position Data' 3
e2e_keys Down
e2e_wait_for 'JUPITER Position Data' 3
e2e_keys 0
e2e_wait_for 'JUPITER \(Automatic\)' 3

# P, X with no minor-planet catalog: caution 32 names the file, and the
# choice is asked again; H then takes comet Halley (the display stays 0).
e2e_keys p
e2e_wait_for 'Enter PLANET NAME/NUMBER:' 3
e2e_keys X
e2e_wait_for 'KORVALIS\.MPC:' 3
e2e_wait_for 'File not found!' 2
e2e_keys Enter
e2e_wait_gone 'File not found!'
e2e_wait_for 'Enter PLANET NAME/NUMBER:' 2
e2e_keys H
e2e_wait_for 'Comet HALLEY \(Automatic\)' 3

# F5 F1 Vega: the star table gives RA 18h36m56.3s, Dec +38d47'01" (J2000.0);
# the hour angle is LMST - RA = 13:33:34.5 - 18:36:56.3 + 24 h = 18:56:38.2.
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F1
e2e_keys Vega Enter
e2e_wait_for 'Vega \]' 3
e2e_wait_for 'RIGHT ASCENSION: +18:36:56\.3' 2
e2e_wait_for 'DECLINATION: +38.47.01' 2
e2e_wait_for 'HOUR ANGLE \(hours\): +18:56:38' 2
# F5 F2: the table star nearest to where Vega is seen (33d07' high at
# azimuth 64d04', the values above) is Vega.
e2e_keys Home
e2e_wait_for 'Polaris' 3
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F2
e2e_wait_for 'Locate nearest USNO Standard Navigation Star' 3
e2e_keys 33.12 Enter
e2e_wait_for 'Enter AZIMUTH \(degrees\):' 2
e2e_keys 64.07 Enter
e2e_wait_for 'Vega \]' 3

# F5 F3, F4 and F5 search the catalog built here by korvalis-catalog.
# Sirius: 6.752481 h = 6h45m08.93s, -16.716116 deg = -16d42'58.02".
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F3
e2e_wait_for 'Enter CATALOG NAME/NUMBER:' 3
e2e_keys SIRIUS Enter
e2e_wait_for 'ALP CMA . SIRIUS . HR 2491' 3
e2e_wait_for 'RIGHT ASCENSION: +6:45:08\.93' 2
e2e_wait_for 'DECLINATION: +-16.42.58\.02"' 2
# The point 18h36m, +38.8 is 0.18 deg from Vega: 56.33 s of RA (0.2347 deg)
# times cos 38.8 is 0.1829 deg, and 0.0163 deg of declination.
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F4
e2e_wait_for 'Enter RIGHT ASCENSION \(hours\):' 3
e2e_keys 18:36 Enter
e2e_wait_for 'Enter DECLINATION \(degrees\):' 2
e2e_keys 38.8 Enter
e2e_wait_for 'Show nearby star list \[Y/n\]:' 2
e2e_keys y
e2e_wait_for ' 2  0\.18 18:36:56\.33 +38.47.01\.29" +0\.0' 3
e2e_keys Enter
e2e_wait_for 'ALP LYR . VEGA . HR 7001' 3
# F5 F5: where Vega is seen, the nearest catalog star is Vega again.
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F5
e2e_wait_for 'Enter ALTITUDE \(degrees\):' 3
e2e_keys 33.12 Enter
e2e_wait_for 'Enter AZIMUTH \(degrees\):' 2
e2e_keys 64.07 Enter
e2e_wait_for 'Show nearby star list \[Y/n\]:' 2
e2e_keys n
e2e_wait_for 'ALP LYR . VEGA . HR 7001' 3
# F5 F6: a target typed by hand.
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F6
e2e_wait_for 'Enter RIGHT ASCENSION:' 3
e2e_keys 5:55:10.31 Enter
e2e_wait_for 'Enter DECLINATION \(S=neg\):' 2
e2e_keys 7,24,25.4 Enter
e2e_wait_for 'Enter RA Proper Motion:' 2
e2e_keys Enter
e2e_wait_for 'Enter DEC Proper Motion:' 2
e2e_keys Enter
e2e_wait_for 'Enter TARGET NAME:' 2
e2e_keys 'my star' Enter
e2e_wait_for 'MY STAR' 3
e2e_wait_for 'RIGHT ASCENSION: +5:55:10\.31' 2
e2e_wait_for 'DECLINATION: +7.24.25\.40"' 2

# ALT-F5 loads Polaris (table: 2h31m48.70s, +89d15'50.7"); ALT-F7 shows the
# navigator's angles: SHA = 360 - 15 x RA = 322d02'49.5"; GHA = GAST - RA =
# 18h41m49.694s - 2h31m48.70s = 16h10m00.99s = 242d30'14.9" at 12h UT1, and
# 5.3" more at the clock's 12h UTC (UT1 0.3537 s later).
e2e_keys M-F5
e2e_wait_for 'Ursae Minoris . Polaris' 3
e2e_wait_for 'RIGHT ASCENSION: +2:31:48\.70' 2
e2e_keys M-F7
e2e_wait_for 'SIDEREAL HR ANGLE   \[SHA\]: +322.02.49\.[3-6]' 3
e2e_wait_for 'GREENWICH HR ANGLE  \[GHA\]: +242.30.20\.' 2
e2e_keys M-F7
e2e_wait_for 'RIGHT ASCENSION: +2:31:48\.70' 3

# A with no alarm set goes back; T, S, Z drive the interval timer; N with
# navigation disabled shows caution 60.
e2e_keys t
e2e_wait_for 'INTERVAL TIMER  \(S=Start/Stop, Z=Reset\)' 3
e2e_wait_for 'TIMER IS HOLDING' 2
e2e_keys s
e2e_wait_gone 'TIMER IS HOLDING'
e2e_keys s
e2e_wait_for 'TIMER IS HOLDING' 3
e2e_keys z
e2e_wait_for 'INT TIMER' 2
e2e_keys n
e2e_wait_for 'NAVIGATION mode disabled;' 3
e2e_keys Enter
e2e_wait_gone 'NAVIGATION mode disabled;'
e2e_keys a
e2e_wait_for 'INTERVAL TIMER' 3

echo "clock and tracking journey passed"
