#!/usr/bin/env bash
# Idle cost of KORVALIS on a real terminal: CPU time over a stretch of idle
# seconds, and the bytes it writes to the terminal per idle second.
# Usage: bench/idle_terminal.sh build/korvalis [seconds] [display key]
set -eu
korvalis="$(realpath "$1")"
seconds="${2:-30}"
display="${3:-1}"
socket="korvalis-idle-$$"
scratch="$(mktemp -d)"
out="$scratch/terminal-output"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT

tmux -L "$socket" -f /dev/null new-session -d -s idle -x 80 -y 25 -c "$scratch" \
    "env TERM=xterm-256color TZ=UTC '$korvalis' ."
sleep 5
tmux -L "$socket" send-keys -t idle "$display"
sleep 2
pid=$(pgrep -f "^$korvalis \\.\$" | head -1)
ticks_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
tmux -L "$socket" pipe-pane -t idle -o "cat > '$out'"
sleep "$seconds"
tmux -L "$socket" pipe-pane -t idle
ticks_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
hz=$(getconf CLK_TCK)
bytes=$(wc -c < "$out")
awk -v t="$((ticks_after - ticks_before))" -v hz="$hz" -v s="$seconds" -v b="$bytes" 'BEGIN {
    printf "idle CPU over %d s: %.2f s (%.2f%%)\n", s, t / hz, 100 * t / hz / s
    printf "terminal output: %d bytes in %d s, %.0f bytes per idle second\n", b, s, b / s
}'
tmux -L "$socket" send-keys -t idle Escape
sleep 1
