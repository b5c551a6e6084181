#!/usr/bin/env bash
# F10's destination, star sights and visible stars at J2000.0 for the U.S.
# Naval Observatory (the default site), then at sea east of Hawaii: without
# the UT offset only F5 works and F4 is refused; with it a fix at 150 W 20 N
# gives distance and chart course to Honolulu on display 12; three star
# sights put the vessel at 150 20' W 20 15' N (one prompt naming no table
# star is refused on the way); accepting moves the observer there, F5 then
# lists the stars of that sky, and the destination becomes the observatory
# by its code and is cancelled.
#
# Reference values were worked independently of the program: great-circle
# distance by the haversine formula and the plane-chart course
# atan2(d-longitude, d-latitude); star places from the navigational table's
# J2000 positions and proper motions with IAU 1976 precession, the main terms
# of IAU 1980 nutation, annual aberration and IAU 1982 sidereal time (as set
# out in Meeus, Astronomical Algorithms, ch. 12, 21-23 and 25, with Delta T
# 63.8 s); dip 0.0293 sqrt(92 m) = 16.86' and refraction
# P / ((273 + T) tan H) x 7.888888e-05 rad at 20 C, 1010 mb (the observer's
# elevation and the default air), added to or, for a sextant reading, solved
# back from the true altitude.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

# Tolerances for a fix and for the altitudes and azimuths of the star list.
fix_tolerance_minutes=0.25
corrected_altitude_tolerance_minutes=0.1
list_tolerance_degrees=0.15


# The first screen line that matches the pattern.
screen_line() { e2e_screen | grep -E -m1 -- "$1"; }

# Every angle (-DDD°MM'SS.SS") on the standard input, in degrees, one a
# line. A terminal without a UTF-8 locale shows the degree sign as "o".
angles_in() {
    awk '{ while (match($0, /-?[0-9]+(°|o)[0-9][0-9]\x27[0-9]+\.[0-9]+"/)) {
               t = substr($0, RSTART, RLENGTH); $0 = substr($0, RSTART + RLENGTH)
               sign = (t ~ /^-/) ? -1 : 1
               gsub(/°|o|-|\x27|"/, " ", t); split(t, f, " ")
               printf "%.8f\n", sign * (f[1] + f[2] / 60 + f[3] / 3600) } }'
}

# The first angle that follows the pattern on the first line it matches.
angle_after() {
    local angle
    angle="$(screen_line "$1" | sed -E "s/.*$1//" | angles_in | head -1)"
    echo "${angle:-none}"
}

# The angle just before the pattern (the local-coordinates window, whose
# rows the navigation window may share).
angle_before() {
    local angle
    angle="$(screen_line "$1" | sed -E "s/$1.*//" | angles_in | tail -1)"
    echo "${angle:-none}"
}

# Fails unless |value - expected| <= tolerance.
expect_near() {
    local what="$1" value="$2" expected="$3" tolerance="$4"
    awk -v v="$value" -v e="$expected" -v t="$tolerance" \
        'BEGIN { if (v == "none" || v == "") exit 1; d = v - e; if (d < 0) d = -d; exit !(d <= t) }' ||
        e2e_fail "$what is $value, expected $expected within $tolerance"
}

# One entry of the visible-star list: the altitude and azimuth of the star
# with the given number (left or right column), or "none". The window's
# sides and the line between the columns may show as "|".
listed_star() {
    e2e_screen | sed -n '5,14p' | sed -E 's/│|\|/\n/g' |
        awk -v n="$1" '{ gsub(/°|o/, " ") } $1 == n && NF >= 4 { print $2, $3; found = 1; exit }
                       END { if (!found) print "none" }'
}

expect_listed() {
    local star="$1" altitude="$2" azimuth="$3" seen
    seen="$(listed_star "$star")"
    [ "$seen" = none ] && e2e_fail "star $star is not in the list"
    expect_near "the altitude of star $star" "${seen% *}" "$altitude" "$list_tolerance_degrees"
    expect_near "the azimuth of star $star" "${seen#* }" "$azimuth" "$list_tolerance_degrees"
}

expect_not_listed() {
    [ "$(listed_star "$1")" = none ] || e2e_fail "star $1 is in the list: $(listed_star "$1")"
}

export E2E_TZ=EST5
e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for '\[ USNO, Washington, DC \]' 3
e2e_freeze_at_j2000

# F10 without the UT offset: only F5 is offered, F4 is refused with caution
# 61 and the menu comes back.
e2e_keys F10
e2e_wait_for 'KORVALIS NAVIGATION INFORMATION' 3
e2e_wait_for 'you must set a UT OFFSET with F10' 3
e2e_expect_absent 'F4 = Set current STAR SIGHT DATA'
e2e_keys F4
e2e_wait_for 'Must set UT ZONE OFFSET' 3
e2e_keys Enter
e2e_wait_gone 'Must set UT ZONE OFFSET'
e2e_wait_for 'Select function or press RETURN to cancel:' 3

# F5 at the USNO, 07:00 EST: Regulus low in the west-south-west, Dubhe high
# in the north-west; Capella (8.9 degrees) and Procyon (4.9) are too low.
e2e_keys F5
e2e_wait_for 'USNO STARS: 15. < ALTITUDE < 80.' 5
e2e_wait_for 'Press RETURN to continue \.\.\.' 3
expect_listed 26 37.613 253.718
expect_listed 27 58.042 327.346
expect_not_listed 12
expect_not_listed 20
e2e_keys Enter
e2e_wait_gone 'USNO STARS'

# F10 F10: a UT offset of 0 hours turns the entries on; the full menu follows.
e2e_keys F10
e2e_wait_for 'KORVALIS NAVIGATION INFORMATION' 3
e2e_keys F10
e2e_wait_for 'Enter UT TIME ZONE OFFSET \(hours\):' 3
e2e_keys 0 Enter
e2e_wait_for 'F4 = Set current STAR SIGHT DATA' 3
# F2: the dead-reckoning fix at 150 W, 20 N, 2000-01-01 12:00 UT, at rest.
e2e_keys F2
e2e_wait_for 'Current Navigation Data are INVALID!' 3
e2e_keys Space
e2e_wait_for 'Enter LONGITUDE \(W = negative\):' 3
e2e_keys -- -150 Enter
e2e_wait_for 'Enter LATITUDE  \(S = negative\):' 3
e2e_keys 20 Enter
e2e_wait_for 'Enter Position Time \(HMS\):' 3
e2e_keys 12:00:00 Enter
e2e_wait_for 'Enter Position Date \(DMY\):' 3
e2e_keys 1,1,2000 Enter
e2e_wait_for 'Enter new COURSE \(true\):' 3
e2e_keys 0 Enter
e2e_wait_for 'SPEED' 3
e2e_keys 0 Enter
e2e_wait_for 'Enter new DRIFT DIRECTION:' 3
e2e_keys 0 Enter
e2e_keys 0 Enter
e2e_wait_for 'The current NAVIGATIONAL DATA are:' 3
e2e_wait_for 'Nav LONGITUDE: +-150.00.00\.00"' 3
e2e_keys Enter
e2e_wait_gone 'KORVALIS NAVIGATION INFORMATION'
e2e_wait_for '150.00.00\.00" W Longitude' 3
e2e_wait_for '20.00.00\.00" N Latitude' 3

# F10 F3: Honolulu as the destination, by typed coordinates.
e2e_keys F10
e2e_wait_for 'F3 = Set current DESTINATION DATA' 3
e2e_keys F3
e2e_wait_for '\(No DESTINATION/WAYPOINT DATA entered\)' 3
e2e_wait_for 'Enter DESTINATION NAME:' 3
e2e_keys Honolulu Enter
e2e_wait_for 'Enter LONGITUDE \(W = negative\):' 3
e2e_keys -- -157,52 Enter
e2e_wait_for 'Enter LATITUDE  \(S = negative\):' 3
e2e_keys 21,18 Enter
e2e_wait_gone 'KORVALIS NAVIGATION INFORMATION'
# N: display 12. From 150 W 20 N to 157 52' W 21 18' N the great circle is
# 448.4537 nm = 832.0276 km = 516.4182 statute miles (haversine), the chart
# course atan2(-7 52', 1 18') = 279 23' 00.8".
e2e_keys n
e2e_wait_for 'Data relative to: HONOLULU' 3
e2e_wait_for 'LONGITUDE: +-157.52.00\.00"' 3
e2e_wait_for 'DISTANCE: +448\.45 nm +832\.03 km' 3
e2e_wait_for '516\.42 mi' 3
e2e_wait_for 'Chart COURSE: +279.23.00\.[78][0-9]"' 3
e2e_keys n
e2e_wait_gone 'Data relative to:'

# F10 F4: an index error of +2' and three sights from the true position
# 150 20' W, 20 15' N (sextant altitudes from the reference above, with the
# refraction, the dip and the index error added back):
#   Regulus (26) 12:00 UT, true 67 21' 26.08", sextant 67 40.69'
#   Sirius  (18) 12:04 UT, true 42 50' 01.17", sextant 43 09.89'
#   Dubhe   (27) 12:08 UT, true 42 22' 14.84", sextant 42 42.13'
e2e_keys F10
e2e_wait_for 'F4 = Set current STAR SIGHT DATA' 3
e2e_keys F4
e2e_wait_for 'Celestial Navigation requires observed data' 3
e2e_keys Enter
e2e_wait_for 'Enter Index Error:' 3
e2e_keys 2 Enter
e2e_wait_for 'Enter Height of Eye \(metres\):' 3
e2e_keys Enter
e2e_wait_for 'Enter STAR NAME or STAR NUMBER:' 3
e2e_wait_for 'Press RETURN if no more star sights\.' 3
e2e_wait_for 'or SUN, MOON, VENUS, MARS, JUPITER, SATURN' 3
e2e_keys Regulus Enter
e2e_wait_for 'USNO Star #26 .*Regulus' 3
e2e_wait_for 'Enter UT TIME for StarSight #1:' 3
e2e_keys 12:00:00 Enter
e2e_wait_for 'Enter Sextant Altitude \[Hs\]:' 3
e2e_keys 67,40.69 Enter
# Star 99 is no table star: caution 12, then the sight is not taken and the
# prompt asks again for sight 2.
e2e_wait_for 'Enter STAR NAME or STAR NUMBER:' 3
e2e_keys 99 Enter
e2e_wait_for 'not found\. Try again!' 3
e2e_keys Enter
e2e_wait_for 'No USNO star selected: that sight is not taken\.' 3
e2e_wait_for 'Enter STAR NAME or STAR NUMBER:' 3
e2e_keys 18 Enter
e2e_wait_for 'USNO Star #18 .*Sirius' 3
e2e_wait_for 'Enter UT TIME for StarSight #2:' 3
e2e_keys 12:04:00 Enter
e2e_wait_for 'Enter Sextant Altitude \[Hs\]:' 3
e2e_keys 43,9.89 Enter
e2e_wait_for 'Enter STAR NAME or STAR NUMBER:' 3
e2e_keys Dubhe Enter
e2e_wait_for 'USNO Star #27 .*Dubhe' 3
e2e_wait_for 'Enter UT TIME for StarSight #3:' 3
e2e_keys 12:08:00 Enter
e2e_wait_for 'Enter Sextant Altitude \[Hs\]:' 3
e2e_keys 42,42.13 Enter
e2e_wait_for 'Enter STAR NAME or STAR NUMBER:' 3
e2e_keys Enter
e2e_wait_for 'The sextant altitudes have been corrected to:' 10
e2e_wait_for 'Press RETURN to ACCEPT the calculated posi-' 3
e2e_expect_absent 'did not settle|parallel'
# The quality of the fix: three lines through it within a tenth of a mile,
# their standard deviation and the 95 % ellipse.
e2e_wait_for 'Resid\. nm: +0\.[01][TA ] +0\.[01][TA ] +0\.[01][TA ]' 3
e2e_wait_for 'SD 0\.[0-9]+ nm, 95% ellipse [0-9.]+ x [0-9.]+ nm [01][0-9]{2}' 3
altitude_tolerance="$(awk -v m=$corrected_altitude_tolerance_minutes 'BEGIN { print m / 60 }')"
expect_near 'the corrected altitude of Regulus' "$(angle_after '1 #26')" 67.35724 "$altitude_tolerance"
expect_near 'the corrected altitude of Sirius' "$(angle_after '2 #18')" 42.83366 "$altitude_tolerance"
expect_near 'the corrected altitude of Dubhe' "$(angle_after '3 #27')" 42.37079 "$altitude_tolerance"
fix_tolerance="$(awk -v m=$fix_tolerance_minutes 'BEGIN { print m / 60 }')"
fix_longitude="$(angle_after 'Nav LONGITUDE:')"
fix_latitude="$(angle_after 'Nav LATITUDE:')"
expect_near 'the fix longitude' "$fix_longitude" -150.333333 "$fix_tolerance"
expect_near 'the fix latitude' "$fix_latitude" 20.25 "$fix_tolerance"
# RETURN accepts: the observer stands on the new fix (and the display, left
# at the position in big digits, shows it).
e2e_keys Enter
e2e_wait_gone 'The sextant altitudes have been corrected to:'
e2e_wait_for '150.2[01].[0-9.]+" W Longitude' 3
e2e_wait_for '20.1[45].[0-9.]+" N Latitude' 3
e2e_wait_for 'UTC-10\.0' 3
expect_near 'the observer longitude' "$(angle_before ' W Longitude')" "$fix_longitude" 0.0001
expect_near 'the observer latitude' "$(angle_before ' N Latitude')" "$fix_latitude" 0.0001
# F10 F1 shows the moved fix, the time of the fix unchanged.
e2e_keys F10
e2e_wait_for 'Navigation functions available are:' 3
e2e_keys F1
e2e_wait_for 'Nav POSITION DATE: +01-01-2000' 3
e2e_wait_for 'Nav POSITION TIME: +12:00:00' 3
expect_near 'the navigation longitude' "$(angle_after 'Nav LONGITUDE:')" "$fix_longitude" 0.0001
expect_near 'the navigation latitude' "$(angle_after 'Nav LATITUDE:')" "$fix_latitude" 0.0001
e2e_keys Enter
e2e_wait_gone 'Nav LONGITUDE'

# F10 F5 from the new position at 12:00 UT: Regulus high in the east,
# Pollux near the zenith, Canopus (11.6 degrees) too low.
e2e_keys F10
e2e_wait_for 'F5 = Select USNO Navigation Stars' 3
e2e_keys F5
e2e_wait_for 'USNO STARS: 15. < ALTITUDE < 80.' 5
e2e_wait_for 'Press RETURN to continue \.\.\.' 3
expect_listed 26 67.645 108.081
expect_listed 18 43.736 219.502
expect_listed 21 75.508 304.395
expect_not_listed 17
e2e_keys Enter
e2e_wait_gone 'USNO STARS'

# F10 F3 again: the Honolulu data are shown; "usno" (the first preset site's
# code) makes the observatory the destination. From the true position
# 150 20' W 20 15' N (the fix lies within a second of arc of it) the great
# circle to 77 04' 00" W 38 55' 18" N is 3881.0529 nm = 4469.2382 statute
# miles (haversine) and the chart course 75 42' 10.0".
e2e_keys F10
e2e_wait_for 'F3 = Set current DESTINATION DATA' 3
e2e_keys F3
e2e_wait_for 'Current DESTINATION DATA:' 3
e2e_wait_for 'NAME: +HONOLULU' 3
e2e_wait_for 'LONGITUDE: +-157.52.00\.00"' 3
e2e_keys usno Enter
e2e_wait_gone 'Current DESTINATION DATA:'
e2e_keys n
e2e_wait_for 'Data relative to: USNO, Washington, DC' 3
e2e_wait_for 'Chart COURSE:' 3
expect_near 'the distance to the USNO' "$(screen_line 'DISTANCE:' | sed -E 's/.*DISTANCE: +([0-9.]+) nm.*/\1/')" \
    3881.053 0.02
expect_near 'the statute miles to the USNO' "$(screen_line ' mi' | sed -E 's/.* ([0-9.]+) mi.*/\1/')" 4469.238 0.02
expect_near 'the chart course to the USNO' "$(angle_after 'Chart COURSE:')" 75.702770 \
    "$(awk 'BEGIN { print 1 / 3600 }')"
# SPACE + RETURN cancels the destination.
e2e_keys F10
e2e_wait_for 'F3 = Set current DESTINATION DATA' 3
e2e_keys F3
e2e_wait_for 'NAME: +USNO, Washington, DC' 3
e2e_keys Space Enter
e2e_wait_gone 'Current DESTINATION DATA:'
e2e_wait_for '\(No DESTINATION/WAYPOINT DATA entered\)' 3
e2e_expect_absent 'Chart COURSE:'
e2e_keys n
e2e_wait_gone 'Data relative to:'

e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5
echo "navigation sights journey passed"
