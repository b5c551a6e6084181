#!/usr/bin/env bash
# ALT-F10's options and F10's navigation at J2000.0 for the U.S. Naval
# Observatory (the default site): the daylight flag moves the zone to -4
# without touching the computer clock, the colour flag redraws everything,
# a navigation fix moves the observer, N shows display 12, the simulation and
# clock keys run the frozen instant; then the options are found again.
korvalis="$1"
. "$(dirname "$0")/lib.sh"


export E2E_TZ=EST5
e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for '\[ USNO, Washington, DC \]' 2
e2e_daylight_by_hand
e2e_freeze_at_j2000

# ALT-F10 F1: daylight time; "n" leaves the computer clock alone. The zone is
# -5 + 1 = -4 and the legend EDT (the zone naming rules); F1 again goes back.
e2e_keys M-F10
e2e_wait_for 'SET PROGRAM OPTIONS' 3
e2e_wait_for 'F1 = DAYLIGHT FLAG: +\[OFF\]' 2
e2e_keys F1
e2e_wait_for 'F1 = DAYLIGHT FLAG: +\[ON\]' 2
e2e_keys Enter
e2e_wait_for 'keeping UTC' 3
e2e_keys n
e2e_wait_for 'EDT = EASTERN DAYLIGHT TIME  Zone R' 3
e2e_wait_for 'UTC -4\.0' 2
# The frozen local time stays 07:00 and UT is derived from it again: 11:00.
e2e_wait_for '11:00:00 .* 07:00:00' 2
# F1 steps by hand ON -> automatic (January: off by the rule) -> the site's
# zone (America/New_York: standard time) -> by hand OFF.
e2e_keys M-F10
e2e_wait_for 'F1 = DAYLIGHT FLAG: +\[ON\]' 3
e2e_keys F1
e2e_wait_for 'F1 = DAYLIGHT FLAG: +\[AUTO OFF\]' 2
e2e_keys F1
e2e_wait_for 'F1 = DAYLIGHT FLAG: +\[TZ OFF\]' 2
e2e_keys F1
e2e_wait_for 'F1 = DAYLIGHT FLAG: +\[OFF\]' 2
e2e_keys Enter
e2e_wait_for 'keeping UTC' 3
e2e_keys n
e2e_wait_for 'EST = EASTERN STANDARD TIME  Zone R' 3
e2e_wait_for 'UTC -5\.0' 2
e2e_wait_for '2451545\.000000' 2

# F3 steps the colour flag; F4 the ICE/FA flag through FA and back to off.
e2e_keys M-F10
e2e_wait_for 'SET PROGRAM OPTIONS' 3
e2e_keys F3
e2e_wait_for 'F3 = COLOR FLAG: +\[RED\]' 2
e2e_keys F4
e2e_wait_for '\[1=ICE Enabled\]' 2
e2e_keys F4
e2e_wait_for '\[2=FA Enabled\]' 2
e2e_keys F4
e2e_wait_for '\[0=ICE/FA Disabled\]' 2
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_wait_for 'F1=HELP ESC=QUIT +Clocks OFF' 3

# F10 F10: the computer clock's UT offset, 0 hours.
e2e_keys F10
e2e_wait_for 'KORVALIS NAVIGATION INFORMATION' 3
e2e_keys F10
e2e_wait_for 'Enter UT TIME ZONE OFFSET \(hours\):' 3
e2e_keys 0 Enter
e2e_wait_for 'F2 = Set current NAVIGATION DATA' 3
# F2: a fix at 40 E, 40 N, 2000-01-01 12:00 UT, at rest, no drift.
e2e_keys F2
e2e_wait_for 'Current Navigation Data are INVALID!' 3
e2e_keys Space
e2e_wait_for 'Enter LONGITUDE \(W = negative\):' 3
e2e_keys 40 Enter
e2e_wait_for 'Enter LATITUDE  \(S = negative\):' 2
e2e_keys 40 Enter
e2e_wait_for 'Enter Position Time \(HMS\):' 3
e2e_keys 12:00:00 Enter
e2e_wait_for 'Enter Position Date \(DMY\):' 2
e2e_keys 1,1,2000 Enter
e2e_wait_for 'Enter new COURSE \(true\):' 3
e2e_keys 0 Enter
e2e_wait_for 'SPEED' 2
e2e_keys 0 Enter
e2e_wait_for 'Enter new DRIFT DIRECTION:' 3
e2e_keys 0 Enter
e2e_keys 0 Enter
e2e_wait_for 'The current NAVIGATIONAL DATA are:' 3
e2e_wait_for 'Nav POSITION DATE: +01-01-2000' 2
e2e_keys Enter
e2e_wait_gone 'KORVALIS NAVIGATION INFORMATION'
# The observer now stands on the fix, in eastern Turkey: the zone of its
# towns (Europe/Istanbul, UTC+2 in January 2000, not the +3 of the
# longitude), and the local-coordinates window shows the new place.
e2e_wait_for 'UTC \+2\.0' 3
e2e_wait_for '40.00.00\.00" E Longitude' 3
e2e_wait_for '40.00.00\.00" N Latitude' 2
# N: display 12; N again: the position in big digits.
e2e_keys n
e2e_wait_for 'Data relative to:' 3
e2e_wait_for 'LONGITUDE: +40.00.00\.00"' 2
e2e_wait_for 'No DESTINATION/WAYPOINT DATA entered' 2
e2e_keys n
e2e_wait_gone 'Data relative to:'
e2e_wait_for 'KORVALIS NAVIGATION INFORMATION' 2
# F10 F1 shows the data again.
e2e_keys F10
e2e_wait_for 'KORVALIS NAVIGATION INFORMATION' 3
e2e_keys F1
e2e_wait_for 'Nav LONGITUDE: +40.00.00\.00"' 3
e2e_keys Enter
e2e_wait_gone 'Nav LONGITUDE'

# ALT-F4: simulation runs from the frozen instant; ALT-F4 again stops it;
# F4 then turns the clocks on.
e2e_keys M-F4
e2e_wait_for 'F1=HELP ESC=QUIT +SIMULATION' 3
e2e_wait_for '12:00:0[1-9]' 4
e2e_keys M-F4
e2e_wait_for 'Clocks OFF' 3
e2e_keys F4
e2e_wait_for 'Clocks  ON' 3

e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5
settings="$E2E_SCRATCH/KORVALIS.INI"
sed -n 7p "$settings" | grep -Eq '^[1-3],' || e2e_fail "the navigation state was not saved: $(sed -n 7p "$settings")"
sed -n 8p "$settings" | grep -q ',0$' || e2e_fail "the UT offset was not saved: $(sed -n 8p "$settings")"

# The next start: the red colour option and the navigation fix come back.
e2e_keys clear Enter
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_keys M-F10
e2e_wait_for 'F3 = COLOR FLAG: +\[RED\]' 3
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_keys F10
e2e_wait_for 'KORVALIS NAVIGATION INFORMATION' 3
e2e_keys F1
e2e_wait_for 'Nav LONGITUDE: +40.00.00\.00"' 3
e2e_keys Enter
e2e_wait_gone 'Nav LONGITUDE'
e2e_keys Escape
e2e_wait_for 'e2e\$' 5
echo "options and navigation journey passed"
