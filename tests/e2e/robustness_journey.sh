#!/usr/bin/env bash
# KORVALIS stays correct under what a terminal does to it: a burst of keys
# faster than the once-a-second passes, resizes below 80 x 25 and back (keys
# pressed while it is too small still count; a dialog comes back whole), and
# the terminal closed under it, in the main loop and inside a dialog: each
# time the program ends at once, as ESC ends it, with its settings written.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

settings="$E2E_SCRATCH/KORVALIS.INI"

# Closes the terminal (the tmux session and its pseudo-terminal) under the
# running program; it must end and write its settings.
close_terminal_under_it() {
    local what="$1" pid
    pid="$(e2e_program_pid)"
    [ -n "$pid" ] || e2e_fail "no KORVALIS process to close the terminal under ($what)"
    rm -f "$settings"
    tmux_ kill-session -t e2e
    e2e_wait_for_end "$pid" "its terminal was closed"
    [ -f "$settings" ] || { echo "FAILED: no KORVALIS.INI written when the terminal closed $what"; exit 1; }
    [ "$(wc -l < "$settings")" -eq 13 ] || { echo "FAILED: KORVALIS.INI cut short ($what): $(cat "$settings")"; exit 1; }
}

resize() { tmux_ resize-window -t e2e -x "$1" -y "$2"; }

e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_wait_for 'UTC JULIAN DAY' 2

# Forty display keys at once, the last one 4 (9 is left out: it asks for a
# body): every one is taken in order and the display of the last one stays.
e2e_keys '0123456780123456780123456780123456781234'
e2e_wait_for 'GMST = GREENWICH MEAN SIDEREAL TIME' 5
e2e_expect_absent 'JULIAN DATE INFORMATION'
# The program still answers at once afterwards.
e2e_keys 7
e2e_wait_for 'JULIAN DATE INFORMATION' 3

# Too narrow, too low, both, down to 20 x 5: each time the request to
# enlarge, whole; a key pressed meanwhile acts on nothing the user cannot
# see, and the screen comes back whole.
for size in "79 25" "80 24" "70 20" "20 5"; do
    resize $size
    e2e_wait_for "it is ${size% *} x ${size#* }\\)" 3
    e2e_wait_for 'Please enlarge' 1
    e2e_wait_for '80 x 25' 1
    e2e_expect_absent 'UTC JULIAN DAY'
done
e2e_keys 3 F3
resize 80 25
e2e_wait_for 'JULIAN DATE INFORMATION' 3
e2e_expect_absent 'LMST = LOCAL MEAN SIDEREAL TIME'
e2e_expect_absent 'ENTER'
e2e_keys 3
e2e_wait_for 'LMST = LOCAL MEAN SIDEREAL TIME' 3
e2e_wait_for 'F1=HELP ESC=QUIT +Clocks  ON' 2
e2e_wait_for 'UTC JULIAN DAY' 2
e2e_wait_for 'INT TIMER' 2
# Larger than 80 x 25 is as good as 80 x 25.
resize 100 30
e2e_wait_for 'LMST = LOCAL MEAN SIDEREAL TIME' 3
e2e_expect_absent 'Please enlarge'
resize 80 25

# Shrunk and grown again inside a dialog: the dialog comes back and answers.
e2e_keys F6
e2e_wait_for 'Enter CITY NAME to search for in CITY FILE:' 3
resize 60 20
e2e_wait_for 'Please enlarge the terminal' 3
resize 80 25
e2e_wait_for 'Enter CITY NAME to search for in CITY FILE:' 3
e2e_wait_for 'Enter desired name:' 2
e2e_keys Escape
e2e_wait_for 'UTC JULIAN DAY' 3

# The terminal closed under the main loop.
close_terminal_under_it "in the main loop"

# The terminal closed while a dialog waits for a line.
e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_keys F6
e2e_wait_for 'Enter desired name:' 3
close_terminal_under_it "inside the city dialog"
echo "robustness journey passed"
