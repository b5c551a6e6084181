#!/usr/bin/env bash
# SIGTERM and SIGINT end KORVALIS with the terminal given back; a terminal too
# small shows a request to enlarge it and the screen comes back when it grows.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10

tmux_ resize-window -t e2e -x 60 -y 20
e2e_wait_for 'Please enlarge the terminal to 80 x 25' 3
tmux_ resize-window -t e2e -x 80 -y 25
e2e_wait_for 'F1=HELP ESC=QUIT +Clocks  ON' 3
e2e_wait_for 'UTC JULIAN DAY' 2

e2e_signal_program TERM || e2e_fail "no KORVALIS process to signal"
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5
e2e_keys 'echo BACK-$((1+1))' Enter
e2e_wait_for 'BACK-2' 5

e2e_keys clear Enter
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_keys C-c
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_keys 'echo AGAIN-$((2+2))' Enter
e2e_wait_for 'AGAIN-4' 5
echo "signal journey passed"
