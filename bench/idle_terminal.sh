#!/usr/bin/env bash
# Idle cost of KORVALIS on a real terminal (tmux, 80 x 25), beside tty-clock
# (a terminal clock that wakes once a second) in the same run: wake-ups per
# second (context switches), CPU time, and the bytes written to the terminal
# per idle second, for each display asked for.
# Usage: bench/idle_terminal.sh build/korvalis [seconds] [display keys...]
# (defaults: 60 seconds; displays 1 0 8)
set -eu
korvalis="$(realpath "$1")"
seconds="${2:-60}"
shift $(( $# >= 2 ? 2 : $# ))
displays=("$@")
[ ${#displays[@]} -gt 0 ] || displays=(1 0 8)
socket="korvalis-idle-$$"
scratch="$(mktemp -d)"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
tmux_() { tmux -L "$socket" "$@"; }

# tty-clock for comparison: installed when it can be, else left out.
if ! command -v tty-clock >/dev/null 2>&1 && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    apt-get install -y -qq tty-clock >/dev/null 2>&1 || true
fi
have_tty_clock=false
command -v tty-clock >/dev/null 2>&1 && have_tty_clock=true

# The program a session started: tmux runs the command itself, and env hands
# its process on to the program, so the pane's process is the program.
pane_pid() { tmux_ display-message -p -t "$1" '#{pane_pid}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {n += $2} END {print n}' "/proc/$1/status"; }

start_session() {  # name, command
    tmux_ -f /dev/null new-session -d -s "$1" -x 80 -y 25 -c "$scratch" "$2"
    tmux_ set-option -t "$1" status off >/dev/null
}

if $have_tty_clock; then
    start_session clock "env TERM=xterm-256color TZ=UTC tty-clock -s"
fi
start_session idle "env TERM=xterm-256color TZ=UTC '$korvalis' ."
sleep 5
pid="$(pane_pid idle)"
hz="$(getconf CLK_TCK)"

printf '%-8s %10s %10s %12s %12s %14s\n' display "wake-ups/s" "CPU s" "tty-clock s" "tty-clock w/s" "bytes/s"
for display in "${displays[@]}"; do
    out="$scratch/output-$display"
    tmux_ send-keys -t idle "$display"
    sleep 3
    ticks_before="$(cpu_ticks "$pid")" switches_before="$(switches "$pid")"
    if $have_tty_clock; then
        clock_pid="$(pane_pid clock)"
        clock_ticks_before="$(cpu_ticks "$clock_pid")" clock_switches_before="$(switches "$clock_pid")"
    fi
    tmux_ pipe-pane -t idle -o "cat > '$out'"
    sleep "$seconds"
    tmux_ pipe-pane -t idle
    ticks_after="$(cpu_ticks "$pid")" switches_after="$(switches "$pid")"
    clock_cpu="-" clock_wakeups="-"
    if $have_tty_clock; then
        clock_cpu="$(awk -v t="$(($(cpu_ticks "$clock_pid") - clock_ticks_before))" -v hz="$hz" 'BEGIN {printf "%.3f", t / hz}')"
        clock_wakeups="$(awk -v n="$(($(switches "$clock_pid") - clock_switches_before))" -v s="$seconds" 'BEGIN {printf "%.1f", n / s}')"
    fi
    awk -v d="$display" -v t="$((ticks_after - ticks_before))" -v hz="$hz" -v s="$seconds" \
        -v w="$((switches_after - switches_before))" -v b="$(wc -c < "$out")" -v cc="$clock_cpu" -v cw="$clock_wakeups" 'BEGIN {
        printf "%-8s %10.1f %10.3f %12s %12s %14.0f\n", d, w / s, t / hz, cc, cw, b / s
    }'
done
echo "(over $seconds s each; CPU is user + system time)"
tmux_ send-keys -t idle Escape
sleep 1
