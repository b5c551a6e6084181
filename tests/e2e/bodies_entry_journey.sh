#!/usr/bin/env bash
# Things typed in by hand at J2000.0 for the U.S. Naval Observatory (the
# default site): an orbit typed at P, Z (first refused for want of a
# semi-major axis, then completed from the defaults it left) that follows
# Pluto; a destination typed at SHIFT-F6, seen on the navigation display
# while the observer stays where it was; and the Julian-only calendar flag,
# which F4 puts back to Gregorian when the clocks start.
korvalis="$1"
. "$(dirname "$0")/lib.sh"


# The UTC dates of the computer clock from half a minute before to half a
# minute after (a step may cross midnight); Julian-calendar dates lie 13 days
# earlier between 1900 March and 2100 February.
utc_dates() {
    local shift="$1"
    echo "$(date -u -d "$shift 30 seconds ago" +%d-%m-%Y)|$(date -u -d "$shift" +%d-%m-%Y)|$(date -u -d "$shift 30 seconds" +%d-%m-%Y)"
}

# The local-coordinates window of the default observer.
expect_observer_at_usno() {
    e2e_wait_for '\[ USNO, Washington, DC \]' 3
    e2e_wait_for '-77.04.00\.00" W Longitude' 2
    e2e_wait_for '38.55.18\.00" N Latitude' 2
    e2e_wait_for '\[ 92\.0 m \]' 2
    e2e_wait_for 'UTC -5\.0' 2
}

# F4 with the Julian calendar: the clocks start, caution 28 puts the flag
# back to 1, the date is today's in the Gregorian calendar again, and ALT-F10
# (left open for the caller) shows the flag at 1.
start_clocks_with_julian_calendar() {
    local today
    e2e_keys F4
    e2e_wait_for 'CALENDAR FLAG restored to' 3
    e2e_wait_for '1 = Gregorian @ 1582!' 2
    e2e_wait_for '\[28\]' 2
    today="$(utc_dates now)"
    e2e_keys Enter
    e2e_wait_gone 'CALENDAR FLAG restored to'
    e2e_wait_for 'Clocks  ON' 3
    e2e_wait_for "($today)\|" 3
    e2e_keys M-F10
    e2e_wait_for 'F5 = CALENDAR FLAG: +\[1=Gregorian @ 1582\]' 3
}

export E2E_TZ=EST5
e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
expect_observer_at_usno
# The places below are the classic theory's: a first run starts precise, and
# F7 of the options screen turns it to classic.
e2e_keys M-F10
e2e_wait_for 'F7 = THEORY: +\[PRECISE\]' 3
e2e_keys F7
e2e_wait_for 'F7 = THEORY: +\[CLASSIC\]' 3
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_freeze_at_j2000

# P, 9: Pluto from its mean elements. The independent ephemeris of the
# planet-position unit tests puts it at 16h45m40s, -11d23'39" at this
# instant; the mean elements (Delta T 63.83 s) give 16h45m38.00s,
# -11d23'38.645" (either last digit) and 31.0714201 AU, within the 1.5' the
# unit test allows them. P from the tracking display (0) stays there.
e2e_keys 0
e2e_wait_for 'EQUATORIAL COORDINATES \[J2000\.0\]:' 3
e2e_keys p
e2e_wait_for 'Enter PLANET NAME/NUMBER:' 3
e2e_keys 9
e2e_wait_for 'Planet #9 . PLUTO \(Automatic\)' 3
e2e_wait_for 'RIGHT ASCENSION: +16:45:38\.00' 2
e2e_wait_for 'DECLINATION: +-11.23.38\.6[45]"' 2
e2e_keys 9
e2e_wait_for 'PLUTO Position Data' 3
e2e_wait_for 'Geocentric Distance \(AU\): +31\.0714201' 2

# P, Z: Pluto's elements of this instant (ecliptic and equinox of J2000.0,
# which is also the date, so nothing is precessed), all but the semi-major
# axis. Without it the orbit has no daily motion: the page only offers to
# cancel, RETURN does not accept, and SPACE leaves body 9 as the comet.
e2e_keys p
e2e_wait_for 'Enter PLANET NAME/NUMBER:' 3
e2e_keys Z
e2e_wait_for 'ENTER ORBITAL DATA' 3
e2e_wait_for 'Press RETURN to leave an entry unchanged\.' 2
e2e_wait_for 'Object Name: ' 2
e2e_keys 'typed pluto' Enter
e2e_wait_for 'Ecliptic Epoch: +J2000' 2
e2e_keys Enter
e2e_wait_for 'Elements Date \(D,M,Y\):' 2
e2e_keys '1.5,1,2000' Enter
e2e_wait_for "Enter 'T' for T = Perihelion Date:" 2
e2e_keys m
e2e_wait_for 'M  Mean Anomaly: ' 2
e2e_keys 14.860125 Enter
e2e_wait_for 'w  Argument of Perihelion:' 2
e2e_keys 113.764979 Enter
e2e_wait_for 'Long of Ascending Node:' 2
e2e_keys 110.303937 Enter
e2e_wait_for 'i  Inclination:' 2
e2e_keys 17.140012 Enter
e2e_wait_for 'e  Eccentricity:' 2
e2e_keys 0.2488273 Enter
e2e_wait_for 'a  Semi-Major Axis:' 2
e2e_keys Enter
e2e_wait_for 'B  Std Blue Mag @ 1AU:' 2
e2e_keys 15 Enter
e2e_wait_for 'MANUAL ORBITAL PARAMETERS' 3
e2e_wait_for 'Press SPACE to cancel: ' 2
e2e_wait_for 'Object Name: +TYPED PLUTO' 2
e2e_expect_absent 'ACCEPT'
e2e_keys Enter Space
e2e_wait_for 'HALLEY Position Data' 3
e2e_expect_absent 'Manual Data'

# P, Z again: the values of the first entry come back as the defaults, so
# RETURN keeps them and only the axis is typed (the mean elements' 39.48212
# AU). The page then shows the orbit: n = 0.985609 / a^1.5 = 0.00397287 deg a
# day, so the perihelion nearest t0 is 14.860125 / n = 3740.40 days before,
# JD 2447804.596 = 1989 October 5.0961; q = (1 - e) a = 29.65789068 AU.
e2e_keys p
e2e_wait_for 'Enter PLANET NAME/NUMBER:' 3
e2e_keys Z
e2e_wait_for 'Object Name: +TYPED PLUTO' 3
e2e_keys Enter
e2e_wait_for 'Ecliptic Epoch: +J2000' 2
e2e_keys Enter
e2e_wait_for 'Elements Date \(D,M,Y\): +01\.5000 JAN 2000' 2
e2e_keys Enter
e2e_wait_for "Enter 'T' for T = Perihelion Date:" 2
e2e_keys Enter
e2e_wait_for 'M  Mean Anomaly: +14.51.36\.45"' 2
e2e_keys Enter
e2e_wait_for 'w  Argument of Perihelion: +113.45.53\.92"' 2
e2e_keys Enter
e2e_wait_for 'Long of Ascending Node: +110.18.14\.17"' 2
e2e_keys Enter
e2e_wait_for 'i  Inclination: +17.08.24\.04"' 2
e2e_keys Enter
e2e_wait_for 'e  Eccentricity: +0\.24882730' 2
e2e_keys Enter
e2e_wait_for 'a  Semi-Major Axis: ' 2
e2e_keys 39.48212 Enter
e2e_wait_for 'B  Std Blue Mag @ 1AU: +15\.00' 2
e2e_keys Enter
e2e_wait_for 'MANUAL ORBITAL PARAMETERS' 3
e2e_wait_for 'Object Name: +TYPED PLUTO' 2
e2e_wait_for 'Ecliptic Epoch: +J2000\.0' 2
e2e_wait_for 'Orbital Elements Date: +01\.5000 JAN 2000' 2
e2e_wait_for 'a  Semi-Major Axis: +39\.48212000 AU' 2
e2e_wait_for 'T  Nearest Perihelion Date: +05\.0961 OCT 1989' 2
e2e_wait_for 'B  Std Blue Magnitude @ 1AU: +15\.00' 2
e2e_wait_for 'Press RETURN to ACCEPT, SPACE to cancel: ' 2
e2e_keys Enter
# The typed orbit is Pluto's own: the place agrees with the mean elements'
# to the hundredth of a second of time. The rest is the typed values' own
# (rounded to the digits typed; the check values are what the program's
# orbit and place functions give for exactly those elements): Dec
# -11d23'38.67", 31.0714228 AU from the Earth, 30.2303346 AU from the Sun
# (at UT1 0.35 s after the clock's 12h UTC).
e2e_wait_for 'TYPED PLUTO Position Data' 3
e2e_wait_for 'Osculating elements as of 01\.5000 JAN 2000' 2
e2e_wait_for 'Heliocentric Radius \(AU\): +30\.2303346' 2
e2e_wait_for 'Geocentric Distance \(AU\): +31\.0714228' 2
e2e_wait_for 'Apparent Right Ascen \[J2000\.0\]: +16:45:38\.00' 2
e2e_wait_for 'Apparent Declination \[J2000\.0\]: +-11.23.38\.67"' 2
# B + 5 log10(r x Delta / sqrt k): 15 + 14.86 for a phase this small.
e2e_wait_for 'Blue Photographic Magnitude \[B\]: 29\.86' 2
e2e_keys 9
e2e_wait_for 'TYPED PLUTO Orbital Data' 3
e2e_wait_for 'q Perihelion Distance \(AU\): +29\.65789068' 2
e2e_wait_for 'T Perihelion Date: +05\.0961 OCT 1989' 2
e2e_wait_for '\[B = 15\.00\]' 2
# Display 0 tracks it: the hour angle is LMST - RA = 13:33:34.9 - 16:45:38.0
# + 24 h = 20:47:56.9 (LMST of UT1, 0.35 s after the clock's 12h UTC).
e2e_keys 0
e2e_wait_for 'TYPED PLUTO \(Manual Data\)' 3
e2e_wait_for 'RIGHT ASCENSION: +16:45:38\.00' 2
e2e_wait_for 'DECLINATION: +-11.23.38\.67"' 2
e2e_wait_for 'HOUR ANGLE \(hours\): +20:47:56\.9' 2
e2e_wait_for 'BMag = 29\.86' 2

# SHIFT-F6: the destination typed by hand. -76,4 and 39,55,18 are one degree
# east and north of the observer; a latitude of 95 is refused (caution 3) and
# asked again; a name of 24 characters keeps 22, in capitals; Y appends it
# to the city file.
e2e_keys S-F6
e2e_wait_for 'SET DESTINATION COORDINATES' 3
e2e_wait_for "Enter '\*' to set DESTINATION = LOCAL\." 2
e2e_wait_for 'Enter desired name:' 2
e2e_keys Enter
e2e_wait_for 'Current DEST NAME:' 3
e2e_wait_for 'Enter new LONGITUDE \(W=neg\):' 2
e2e_keys -- -76,4 Enter
e2e_wait_for 'Current LONGITUDE: +-76.04.00\.00"' 2
e2e_wait_for 'Enter new LATITUDE  \(S=neg\):' 2
e2e_keys 95 Enter
e2e_wait_for 'Illegal Latitude!' 3
e2e_keys Enter
e2e_wait_gone 'Illegal Latitude!'
e2e_wait_for 'Enter new LATITUDE  \(S=neg\):' 2
e2e_keys 39,55,18 Enter
e2e_wait_for 'Current LATITUDE: +39.55.18\.00"' 2
e2e_wait_for 'Enter DESTINATION NAME:' 2
e2e_keys 'harbour light of the bay' Enter
e2e_wait_for 'Current DEST NAME: +HARBOUR LIGHT OF THE B ' 2
e2e_wait_for 'Append data to file \[y,N\]:' 2
e2e_keys y
e2e_wait_gone 'SET DESTINATION COORDINATES'
# The observer and all that follows it are as they were.
expect_observer_at_usno
e2e_wait_for 'TYPED PLUTO \(Manual Data\)' 2
e2e_wait_for 'HOUR ANGLE \(hours\): +20:47:56\.9' 2
city_file="$E2E_SCRATCH/KORVALIS.CTY"
[ "$(cat "$city_file")" = "$(printf '"HARBOUR LIGHT OF THE B",-76.066667,39.921667,0\r')" ] ||
    e2e_fail "the city file holds: $(od -c "$city_file")"

# F10: the computer clock keeps local time ('*' takes the zone, -5 h); a fix
# on the observer's own place ('*'), at rest. N then shows the destination:
# the great circle from the observer is 1.263603 deg = 75.82 nm (140.66 km,
# 87.31 statute miles); the plane-chart course atan2(1.0000003, 0.9999997)
# is 45d00'00.07" (the site's 6 decimals against the typed minutes).
e2e_keys F10
e2e_wait_for 'KORVALIS NAVIGATION INFORMATION' 3
e2e_keys F10
e2e_wait_for 'Enter UT TIME ZONE OFFSET \(hours\):' 3
e2e_keys '*'
e2e_wait_for 'F3 = Set current DESTINATION DATA' 3
e2e_keys F2
e2e_wait_for 'Current Navigation Data are INVALID!' 3
e2e_keys Space
e2e_wait_for 'Enter LONGITUDE \(W = negative\):' 3
e2e_keys '*' Enter
e2e_wait_for 'Enter new COURSE \(true\):' 3
e2e_keys 0 Enter
e2e_wait_for 'Enter new SPEED' 2
e2e_keys 0 Enter
e2e_wait_for 'Enter new DRIFT DIRECTION:' 3
e2e_keys 0 Enter
e2e_wait_for 'Enter new DRIFT SPEED' 2
e2e_keys 0 Enter
e2e_wait_for 'The current NAVIGATIONAL DATA are:' 3
e2e_wait_for 'Nav LONGITUDE: +-77.04.00\.00"' 2
e2e_wait_for 'Nav POSITION DATE: +01-01-2000' 2
e2e_keys Enter
e2e_wait_gone 'The current NAVIGATIONAL DATA are:'
e2e_keys n
e2e_wait_for 'Data relative to:  USNO, Washington, DC' 3
e2e_wait_for 'Data relative to:  HARBOUR LIGHT OF THE B' 2
e2e_wait_for 'LONGITUDE: +-76.04.00\.00"' 2
e2e_wait_for 'LATITUDE: +39.55.18\.00"' 2
e2e_wait_for 'DISTANCE: +75\.82 nm +140\.66 km' 2
e2e_wait_for '^\| +87\.31 mi' 2
e2e_wait_for 'Chart COURSE: +45.00.00\.07"' 2
# F10 F3 shows the same destination; RETURN through it keeps it.
e2e_keys F10
e2e_wait_for 'F3 = Set current DESTINATION DATA' 3
e2e_keys F3
e2e_wait_for 'Current DESTINATION DATA:' 3
e2e_wait_for 'NAME: +HARBOUR LIGHT OF THE B' 2
e2e_wait_for 'LONGITUDE: +-76.04.00\.00"' 2
e2e_wait_for 'LATITUDE: +39.55.18\.00"' 2
e2e_keys Enter
e2e_wait_for 'Enter LONGITUDE \(W = negative\):' 2
e2e_keys Enter
e2e_wait_for 'Enter LATITUDE  \(S = negative\):' 2
e2e_keys Enter
e2e_wait_gone 'Current DESTINATION DATA:'
e2e_wait_for 'Data relative to:  HARBOUR LIGHT OF THE B' 3
e2e_wait_for 'DISTANCE: +75\.82 nm' 2
expect_observer_at_usno

# ALT-F10 F5 F5: the calendar flag 1 -> 2 -> 0, Julian only. The clocks were
# OFF, so they stay OFF without caution 27; the frozen JD 2451545.0 is then
# 1999 December 19 of the Julian calendar.
e2e_keys M-F10
e2e_wait_for 'SET PROGRAM OPTIONS' 3
e2e_wait_for 'F5 = CALENDAR FLAG: +\[1=Gregorian @ 1582\]' 2
e2e_keys F5
e2e_wait_for 'F5 = CALENDAR FLAG: +\[2=Gregorian @ 1752\]' 2
e2e_keys F5
e2e_wait_for 'F5 = CALENDAR FLAG: +\[0=Julian ONLY\]' 2
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_wait_for '19-12-1999.*19-12-1999' 3
e2e_wait_for '2451545\.000000' 2
e2e_expect_absent 'Clocks must be SIMULATED'
e2e_wait_for 'Clocks OFF' 2
start_clocks_with_julian_calendar
# Julian only while the clocks run: caution 27 stops them, and today's date
# reads 13 days earlier. F4 then brings caution 28 and the running clock.
e2e_keys F5 F5
e2e_wait_for 'F5 = CALENDAR FLAG: +\[0=Julian ONLY\]' 2
julian_today="$(utc_dates '13 days ago')"
e2e_keys Enter
e2e_wait_for 'Clocks must be SIMULATED/' 3
e2e_wait_for 'OFF with Julian Calendar!' 2
e2e_keys Enter
e2e_wait_gone 'Clocks must be SIMULATED/'
e2e_wait_for 'Clocks OFF' 3
e2e_wait_for "($julian_today)\|" 3
start_clocks_with_julian_calendar
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'

e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5
echo "bodies and entries journey passed"
