#!/usr/bin/env bash
# What the terminal does to KORVALIS and what it gets back: the F9 shell
# killed from outside leaves the keyboard working; after an outside program
# the shell's screen from before the start comes back at the end; Ctrl-S and
# Ctrl-Q are keys, not flow control; Ctrl-\ ends the run as Ctrl-C does; an
# arrow key whose bytes come slowly is no ESC; ESC typed before a function key
# is ALT or SHIFT with it; rxvt's shifted function keys work; a terminal that
# goes away without a hang-up signal still ends the run with the settings
# written.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

settings="$E2E_SCRATCH/KORVALIS.INI"

start_program() {
    e2e_keys "$1'$korvalis' ." Enter
    e2e_wait_for 'Clocks  ON' 10
    e2e_wait_for 'UTC JULIAN DAY' 3
}

e2e_start_shell
e2e_keys 'echo BEFORE-THE-START' Enter
e2e_wait_for '^BEFORE-THE-START' 3
start_program ""
program="$(e2e_program_pid)"

# The F9 shell killed from outside: the program takes the terminal back and
# every key works again.
e2e_keys F9
e2e_wait_for 'Enter exit to return to KORVALIS' 3
sleep 0.5
shell="$(pgrep -P "$program" | head -n 1)"
[ -n "$shell" ] || e2e_fail "no F9 shell under KORVALIS ($program)"
kill -KILL "$shell"
e2e_wait_for 'UTC JULIAN DAY' 5
e2e_keys 7
e2e_wait_for 'JULIAN DATE INFORMATION' 3

# Ctrl-S does not stop the screen: the clocks still run and keys still count.
e2e_keys C-s
e2e_keys 3
e2e_wait_for 'LMST = LOCAL MEAN SIDEREAL TIME' 3
e2e_keys C-q

# An arrow key whose bytes come 60 ms apart is the arrow key, not ESC.
e2e_keys 0
e2e_wait_for 'ALTITUDE' 3
e2e_keys Escape
sleep 0.06
e2e_keys -l '[B'
sleep 1
e2e_expect_absent 'Thanks for using'
e2e_wait_for 'Clocks  ON' 2

# ESC then F4 within the escape wait is ALT-F4: with the clocks off, the
# simulation on, and off again.
e2e_keys F4
e2e_wait_for 'Clocks OFF' 3
e2e_keys Escape F4
e2e_wait_for 'SIMULATION' 3
e2e_keys Escape F4
e2e_wait_for 'Clocks OFF' 3
e2e_keys F4
e2e_wait_for 'Clocks  ON' 3
# ESC ESC then F3 is SHIFT-F3: the alarm and timer entry.
e2e_keys Escape Escape F3
e2e_wait_for 'Enter ALARM or TIMER time:' 3
e2e_keys Enter
e2e_wait_for 'Clocks  ON' 3

# Ctrl-\ ends the run as Ctrl-C does: farewell, settings written, no core.
rm -f "$settings"
e2e_keys 'C-\'
e2e_wait_for_end "$program" "Ctrl-\\"
e2e_wait_for 'Thanks for using KORVALIS!' 3
[ -f "$settings" ] || e2e_fail "no KORVALIS.INI written after Ctrl-\\"
# And the shell's screen from before the start is back, outside program and all.
e2e_wait_for '^BEFORE-THE-START' 2
e2e_expect_absent 'KORVALIS Astronomical Clock'
e2e_expect_absent 'to return to KORVALIS'

# rxvt's SHIFT-F6 (its F16, ESC [ 2 9 ~) asks for the destination.
E2E_TERM=rxvt-unicode
e2e_keys 'clear' Enter
start_program "TERM=rxvt-unicode "
e2e_keys -H 1b 5b 32 39 7e
e2e_wait_for 'SET DESTINATION COORDINATES' 3
e2e_keys C-c
e2e_wait_for 'Thanks for using KORVALIS!' 5

# The terminal gone with its hang-up signal held off: the end of input alone
# ends the run, with the settings written.
start_program "perl -e 'use POSIX; sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGHUP)); exec @ARGV' "
program="$(e2e_program_pid)"
rm -f "$settings"
tmux_ kill-session -t e2e
e2e_wait_for_end "$program" "its terminal went away"
[ -f "$settings" ] || { echo "FAILED: no KORVALIS.INI written when the terminal went away"; exit 1; }
echo "terminal journey passed"
