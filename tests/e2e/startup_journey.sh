#!/usr/bin/env bash
# Start KORVALIS in a scratch directory, see the title and the main screen,
# switch the clocks off, quit, and find the shell's terminal usable again.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Astronomical Clock and Celestial Tracking Program' 5
e2e_wait_for 'Initializing data, please wait' 2
started=$(date +%s.%N)

e2e_wait_for 'KORVALIS Astronomical Clock +Version 9117' 10
shown=$(date +%s.%N)
awk -v a="$started" -v b="$shown" 'BEGIN { exit !(b - a >= 2.5) }' || e2e_fail "the title left after less than 3 seconds"
e2e_wait_for 'F1=HELP ESC=QUIT +Clocks  ON' 2
e2e_wait_for 'UTC JULIAN DAY' 2

e2e_keys F4
e2e_wait_for 'Clocks OFF' 3
e2e_keys F4
e2e_wait_for 'Clocks  ON' 3

e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5

# Echo and line mode are back: a typed command echoes and runs.
e2e_keys 'stty -a | tr " " "\n" | grep -Ex -- "-?(echo|icanon)" | tr "\n" " "; echo DONE-$((40+2))' Enter
e2e_wait_for 'DONE-42' 5
e2e_screen | grep -q -- '^echo icanon \|icanon echo' || e2e_screen | grep -Eq -- 'echo icanon|icanon echo' || e2e_fail "echo and line mode not restored"
e2e_screen | grep -Eq -- '-echo|-icanon' && e2e_fail "the terminal was left without echo or line mode"
echo "startup journey passed"
