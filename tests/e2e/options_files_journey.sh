#!/usr/bin/env bash
# ALT-F10's zone correction, calendar flag, file names and paths and preset
# command at J2000.0 for the U.S. Naval Observatory (the default site), each
# seen where it acts: the zone in the clock panel and UT, the calendar rule of
# 1752, a missing city file, a catalog and a minor-planet file of our own,
# the ephemeris file in the new program path, SHIFT-F9. Then ALT-F9 with FA
# (a stand-in in its own directory reads FA.DFT there), the failure path of a
# missing FA directory, and a second start that finds the settings again.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

scratch="$E2E_SCRATCH"
mkdir -p "$scratch/Sky" "$scratch/FaDisk" "$scratch/bin"
# Two stand-ins for the Floppy Almanac: the one on its own disk copies the
# defaults file it finds there into the log; the one on PATH only says it ran.
printf '#!/bin/sh\n{ echo "FA99 from the FA disk ran in $(pwd -P)"; cat FA.DFT; } >> "%s/ran.log"\n' \
    "$scratch" > "$scratch/FaDisk/FA99"
printf '#!/bin/sh\necho "FA99 from PATH ran in $(pwd -P)" >> "%s/ran.log"\n' "$scratch" > "$scratch/bin/FA99"
chmod +x "$scratch/FaDisk/FA99" "$scratch/bin/FA99"

# A star catalog of one 46-byte record (little-endian): designation, name and
# number, RA 6h in milliseconds of time, Dec +10 deg in 1/100", no proper
# motion, magnitude 1.50.
little_endian() {
    local value=$1 bytes=$2 i out=""
    for ((i = 0; i < bytes; i++)); do out+=$(printf '\\x%02x' $(((value >> (8 * i)) & 255))); done
    printf "$out"
}
{
    printf 'ZET  TSTKORVSTAR+10 0001'
    little_endian 21600000 4
    little_endian 3600000 4
    little_endian 0 4
    little_endian 0 4
    little_endian 0 4
    little_endian 150 2
} > "$scratch/Sky/Bright.cc2"

wait_for_log() { e2e_wait_for_log "$1" "$scratch/ran.log"; }
# F6 of the options screen, RETURN at every step: each shows its value.
check_file_names() {
    e2e_keys F6
    e2e_wait_for '\| KORVALIS PATH: \./Sky/ ' 3
    e2e_keys Enter
    e2e_wait_for '\| FA Path: \./FaDisk/ ' 3
    e2e_keys Enter
    e2e_wait_for '\| Star Catalog:  \./Sky/Bright\.cc2 ' 3
    e2e_keys Enter
    e2e_wait_for '\| Minor Planet:  \./Sky/Minor\.Mpc ' 3
    e2e_keys Enter
    e2e_wait_for '\| City File:     \./Sky/Cities\.Cty ' 3
    e2e_keys Enter
    e2e_wait_for 'RETURN = Resume program operation' 3
}

# ALT-F10 F6 with only the FA path changed, from ./$1/ to ./$2/.
change_fa_path() {
    e2e_keys M-F10
    e2e_wait_for 'SET PROGRAM OPTIONS' 3
    e2e_keys F6
    e2e_wait_for '\| KORVALIS PATH: \./Sky/ ' 3
    e2e_keys Enter
    e2e_wait_for "\\| FA Path: \\./$1/ " 3
    e2e_keys "./$2/" Enter
    local label
    for label in 'Star Catalog:  ' 'Minor Planet:  ' 'City File:     '; do
        e2e_wait_for "\\| $label" 3
        e2e_keys Enter
    done
    e2e_wait_for 'RETURN = Resume program operation' 3
    e2e_keys Enter
    e2e_wait_gone 'SET PROGRAM OPTIONS'
}

export E2E_TZ=EST5
e2e_start_shell
e2e_keys 'PATH="$PWD/bin:$PATH"; export PATH' Enter
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for '\[ USNO, Washington, DC \]' 2
e2e_daylight_by_hand
e2e_freeze_at_j2000
e2e_wait_for 'UTC -5\.0' 2
e2e_wait_for '12:00:00 .* 07:00:00' 2

# ALT-F10 F2: 1.13 goes to the nearest quarter hour, 1.25 (the options
# screen's rounding rule; the same case is in its unit tests).
e2e_keys M-F10
e2e_wait_for 'SET PROGRAM OPTIONS' 3
e2e_wait_for 'F2 = ZONE CORRECTION: +\[0\.00\]' 2
e2e_keys F2
e2e_wait_for 'Enter new ZONE CORRECTION or press RETURN' 3
e2e_keys 1.13 Enter
e2e_wait_for 'F2 = ZONE CORRECTION: +\[1\.25\]' 3
# F4 twice: FA; F5: the Gregorian calendar from 1752.
e2e_keys F4
e2e_wait_for '\[1=ICE Enabled\]' 2
e2e_keys F4
e2e_wait_for '\[2=FA Enabled\]' 2
e2e_keys F5
e2e_wait_for '\[2=Gregorian @ 1752\]' 2

# F6: the names keep the case they are typed in; a catalog that is not CCn is
# refused with caution 29 and asked for again with the old name shown.
e2e_keys F6
e2e_wait_for '\| KORVALIS PATH: \. ' 3
e2e_keys ./Sky/ Enter
e2e_wait_for '\| FA Path: \. ' 3
e2e_keys ./FaDisk/ Enter
e2e_wait_for '\| Star Catalog:  \./KORVALIS\.CC1 ' 3
e2e_keys ./Sky/Bright.DAT Enter
e2e_wait_for 'Illegal Catalog Filetype!' 3
e2e_wait_for "Filetype must be 'CCn'" 2
e2e_keys Enter
e2e_wait_gone 'Illegal Catalog Filetype!'
e2e_wait_for '\| Star Catalog:  \./KORVALIS\.CC1 ' 3
e2e_wait_gone 'Bright\.DAT'
e2e_keys ./Sky/Bright.cc2 Enter
e2e_wait_for '\| Minor Planet:  \./KORVALIS\.MPC ' 3
e2e_keys ./Sky/Minor.Mpc Enter
e2e_wait_for '\| City File:     \./KORVALIS\.CTY ' 3
e2e_keys ./Sky/Cities.Cty Enter
e2e_wait_for 'RETURN = Resume program operation' 3
# F9: the preset command, shown below its line as typed.
e2e_keys F9
e2e_wait_for 'Enter desired shell command \(RETURN=Cancel\):' 3
e2e_keys 'echo Preset-Ran > Sky/Preset.Log' Enter
e2e_wait_for '^\|       echo Preset-Ran > Sky/Preset\.Log ' 3
check_file_names
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'

# The zone is INT((-77.07 + 7.5) / 15) + 1.25 = -3.75 h: "UTC -3.75" and the
# legend of the nearest whole zone, -4 (Atlantic, letter Q). The frozen
# instant keeps its UT, 12:00, and its local time moves to 08:15; F3 then
# freezes local 07:00: UT 10:45, JD 2451545 - 1.25/24.
e2e_wait_for 'UTC -3\.75' 3
e2e_wait_for 'AST = ATLANTIC STANDARD TIME  Zone Q' 2
e2e_wait_for '12:00:00 .* 08:15:00' 2
e2e_keys F3
e2e_wait_for 'Enter TIME \(RETURN to skip\):' 3
e2e_keys '07:00:00' Enter
e2e_wait_for 'Enter DATE \(RETURN to skip\):' 3
e2e_keys '1,1,2000' Enter
e2e_wait_for '10:45:00 .* 07:00:00' 2
e2e_wait_for '2451544\.947917' 2
# Display 7 names the calendar rule: GB/US, and the UT day 1 + 10.75/24.
e2e_keys 7
e2e_wait_for 'JULIAN DATE INFORMATION' 3
e2e_wait_for 'GB/US Calendar Date: +2000 JAN  1\.447917' 2
# Under that rule 5 September 1752 never was: caution 24; the instant stays.
e2e_keys F3
e2e_wait_for 'Enter TIME \(RETURN to skip\):' 3
e2e_keys Enter
e2e_wait_for 'Enter DATE \(RETURN to skip\):' 3
e2e_keys 5,9,1752 Enter
e2e_wait_for 'Check CALENDAR FLAG\.' 3
e2e_wait_for '\[24\]' 2
e2e_keys Enter
e2e_wait_gone 'Check CALENDAR FLAG\.'
e2e_wait_for 'F1=HELP ESC=QUIT +Clocks OFF' 3
e2e_wait_for '2451544\.947917' 2

# F6 looks in the new city file, which is missing: caution 13, site unchanged.
e2e_keys F6
e2e_wait_for 'SET LOCAL COORDINATES' 3
e2e_wait_for '\./Sky/Cities\.Cty' 2
e2e_keys Paris Enter
e2e_wait_for 'City file not found!' 3
e2e_wait_for '\[13\]' 2
e2e_keys Enter
e2e_wait_gone 'City file not found!'
e2e_wait_for '\[ USNO, Washington, DC \]' 3
e2e_wait_for 'UTC -3\.75' 2

# P X opens the new minor-planet file, missing: caution 32 names it as typed.
e2e_keys p
e2e_wait_for 'PLANET SELECTION' 3
e2e_keys x
e2e_wait_for '\| \./Sky/Minor\.Mpc: +\|' 3
e2e_wait_for 'File not found!' 2
e2e_wait_for '\[32\]' 2
e2e_keys Enter
e2e_wait_gone 'File not found!'
# There is no way out but a body: H, the comet.
e2e_wait_for 'PLANET SELECTION' 3
e2e_keys h
e2e_wait_gone 'PLANET SELECTION'
e2e_wait_for 'HALLEY Position Data' 3

# F5 F3 searches the new catalog: its one record becomes the target, at the
# place the record holds; the hour angle is LMST 12:18:22 (the panel) - 6h.
e2e_keys F5
e2e_wait_for 'SET TARGET COORDINATES' 3
e2e_keys F3
e2e_wait_for 'Enter CATALOG NAME/NUMBER:' 3
e2e_keys korvstar Enter
e2e_wait_for 'C1 . ZET TST . KORVSTAR . \+10 0001' 5
e2e_wait_for 'RIGHT ASCENSION: +6:00:00\.00' 2
e2e_wait_for 'DECLINATION: +10.00.00\.00"' 2
e2e_wait_for 'HOUR ANGLE \(hours\): +6:18:22\.5' 2
e2e_wait_for 'VMag = +1\.50' 2
e2e_wait_for 'RIGHT ASCENSION: +6:00:00\.45' 2

# F2 to a file with the default name: KORVALIS.EPH in the new program path,
# its one line the apparent place the tracking display shows.
e2e_keys F2
e2e_wait_for 'SET TARGET EPHEMERIS PARAMETERS' 3
e2e_wait_for 'Enter ephemeris EPOCH \[1\]:' 2
e2e_keys Enter
e2e_wait_for 'Enter INTERVAL \[1 day\]:' 2
e2e_keys Enter
e2e_wait_for 'Enter NUMBER of intervals \[10\]:' 2
e2e_keys 1 Enter
e2e_wait_for "Press 'F' for disk FILE" 2
e2e_keys f
e2e_wait_for 'Enter FILENAME \[KORVALIS\.EPH\]:' 2
e2e_keys Enter
e2e_wait_gone 'SET TARGET EPHEMERIS PARAMETERS'
e2e_wait_for 'KORVSTAR' 5
ephemeris="$scratch/Sky/KORVALIS.EPH"
[ -f "$ephemeris" ] || e2e_fail "no KORVALIS.EPH in Sky: $(ls -R "$scratch")"
[ -f "$scratch/KORVALIS.EPH" ] && e2e_fail "KORVALIS.EPH went to the start directory"
grep -q "^01 JAN 2000  10:45:00   2451544\.947921   6:00:00\.45    9°59'53\.38\"  1\.50"$'\r''$' "$ephemeris" \
    || e2e_fail "the step of KORVALIS.EPH is not the place shown: $(cat -A "$ephemeris")"

# SHIFT-F9 runs the preset command as typed.
e2e_keys S-F9
for _ in $(seq 50); do
    grep -q '^Preset-Ran$' "$scratch/Sky/Preset.Log" 2>/dev/null && break
    sleep 0.1
done
grep -q '^Preset-Ran$' "$scratch/Sky/Preset.Log" 2>/dev/null || e2e_fail "the preset command did not run: $(ls "$scratch/Sky")"
e2e_wait_for 'F1=HELP ESC=QUIT +Clocks OFF' 5
e2e_wait_for 'KORVSTAR' 3

# ALT-F9 with FA at 2000-01-01 12:00 UT: the local date, 1 January 2000, takes
# FA's last year, 1999 (FA99). FA.DFT is written on the FA disk with the UT
# stamp YYMMDD.HHMMSS, the site and the zone -3.75 h to one decimal, and FA
# is started there and reads it.
e2e_freeze_at_j2000
e2e_wait_for '12:00:00 .* 08:15:00' 3
e2e_keys M-F9
wait_for_log "FA99 from the FA disk ran in $(cd "$scratch/FaDisk" && pwd -P)\$"
cat > "$scratch/expected.dft" <<'DFT'
Starting Date =    000101.120000
Latitude      =         38.921667
Longitude     =        -77.066667
Time Step     =          1.0000
Num of Pos'ns =          1.0
Time Zone     =         -3.8
DFT
diff "$scratch/expected.dft" "$scratch/FaDisk/FA.DFT" > /dev/null \
    || e2e_fail "FA.DFT is not as expected: $(diff "$scratch/expected.dft" "$scratch/FaDisk/FA.DFT")"
grep -q '^Starting Date =    000101\.120000$' "$scratch/ran.log" || e2e_fail "FA did not find FA.DFT: $(cat "$scratch/ran.log")"
[ -f "$scratch/FA.DFT" ] && e2e_fail "FA.DFT was written in the start directory"
grep -q 'from PATH' "$scratch/ran.log" && e2e_fail "the FA on PATH ran instead: $(cat "$scratch/ran.log")"
# The whole screen comes back.
e2e_wait_for 'F1=HELP ESC=QUIT +Clocks OFF' 5
e2e_wait_for 'C1 . ZET TST . KORVSTAR' 3
e2e_wait_for '2451545\.000000' 3
e2e_wait_for 'UTC -3\.75' 2

# A FA directory that is missing: caution 51 for FA.DFT, again for the change
# of directory, and FA is still started, where KORVALIS runs (here the one on
# PATH, as the start directory has none).
change_fa_path FaDisk NoDisk
e2e_keys M-F9
e2e_wait_for "Can't run Floppy Almanac:" 3
e2e_wait_for 'File FA\.DFT open error!' 2
e2e_wait_for '\[51\]' 2
e2e_keys Enter
e2e_wait_gone 'F1=HELP ESC=QUIT'
e2e_wait_for '\[51\]' 3
e2e_keys Enter
wait_for_log "FA99 from PATH ran in $(cd "$scratch" && pwd -P)\$"
e2e_wait_for 'F1=HELP ESC=QUIT +Clocks OFF' 5
e2e_wait_for '2451545\.000000' 3
[ -e "$scratch/NoDisk" ] && e2e_fail "the missing FA directory was made"
# The FA path back to its disk for the next start.
change_fa_path NoDisk FaDisk

e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5
settings="$scratch/KORVALIS.INI"
line() { sed -n "$1p" "$settings"; }
[ "$(line 1)" = '" USNO, Washington, DC ",-77.066667,38.921667,1.25,0' ] || e2e_fail "line 1 of the settings: $(line 1)"
[ "$(line 4)" = '"./Sky/","./FaDisk/","./Sky/Bright.cc2","./Sky/Cities.Cty","./Sky/Minor.Mpc",2' ] \
    || e2e_fail "line 4 of the settings: $(line 4)"
[ "$(line 6)" = '"echo Preset-Ran > Sky/Preset.Log",92' ] || e2e_fail "line 6 of the settings: $(line 6)"

# The next start: the zone correction acts at once, and the options screen
# shows every setting the file keeps. The calendar flag is not one of them,
# so it is back at its start value.
e2e_keys clear Enter
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for 'UTC -3\.75' 3
e2e_wait_for 'AST = ATLANTIC STANDARD TIME  Zone Q' 2
e2e_keys M-F10
e2e_wait_for 'SET PROGRAM OPTIONS' 3
e2e_wait_for 'F2 = ZONE CORRECTION: +\[1\.25\]' 2
e2e_wait_for 'F4 = ICE/FA FLAG: +\[2=FA Enabled\]' 2
e2e_wait_for 'F5 = CALENDAR FLAG: +\[1=Gregorian @ 1582\]' 2
e2e_wait_for '^\|       echo Preset-Ran > Sky/Preset\.Log ' 2
check_file_names
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5
echo "options and files journey passed"
