# Helpers for driving the real programs in a detached tmux session of 80 x 25.
# Each test gets its own tmux server socket and scratch directory.
set -u

E2E_SOCKET="korvalis-e2e-$$"
E2E_SCRATCH="$(mktemp -d /tmp/korvalis-e2e.XXXXXX)"

tmux_() { tmux -L "$E2E_SOCKET" "$@"; }

e2e_cleanup() {
    tmux_ kill-server 2>/dev/null
    rm -rf "$E2E_SCRATCH"
}
trap e2e_cleanup EXIT

# Starts a plain shell in the scratch directory.
e2e_start_shell() {
    tmux_ -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_SCRATCH" \
        "env -i HOME=$E2E_SCRATCH PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 TERM=${E2E_TERM:-xterm-256color} TZ=${E2E_TZ:-UTC} SHELL=/bin/sh PS1='e2e\$ ' /bin/sh"
    tmux_ set-option -t e2e status off >/dev/null
    e2e_wait_for 'e2e\$' 5
}

# Sends a signal to the program this test started in its pane, and to no
# other: a match by name would also reach a KORVALIS that another test (run
# in parallel) or the user is running from the same build.
e2e_signal_program() {
    local signal="$1" program_pid
    program_pid="$(e2e_program_pid)"
    [ -n "$program_pid" ] || return 1
    kill "-$signal" "$program_pid"
}

# Waits until the process this test started has ended, or kills it and fails.
e2e_wait_for_end() {
    local pid="$1" what="$2"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    echo "FAILED: the program ($pid) still runs 5 s after $what"
    exit 1
}

# The program this test started: the child of its own pane's shell.
e2e_program_pid() {
    local shell_pid
    shell_pid="$(tmux_ display-message -p -t e2e '#{pane_pid}')"
    pgrep -P "$shell_pid" | head -n 1
}

e2e_screen() { tmux_ capture-pane -p -t e2e; }

e2e_keys() { tmux_ send-keys -t e2e "$@"; }

e2e_fail() {
    echo "FAILED: $*"
    echo "----- the screen it saw -----"
    e2e_screen
    echo "-----------------------------"
    exit 1
}

# Waits until the pattern (grep -E) appears on the screen, or fails.
e2e_wait_for() {
    local pattern="$1" seconds="${2:-10}" waited=0
    while ! e2e_screen | grep -Eq -- "$pattern"; do
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -ge $((seconds * 10)) ] && e2e_fail "no '$pattern' within ${seconds}s"
    done
    return 0
}

e2e_expect_absent() {
    e2e_screen | grep -Eq -- "$1" && e2e_fail "'$1' is still on the screen"
    return 0
}

# Waits until the pattern (grep -E) has left the screen, or fails.
e2e_wait_gone() {
    local pattern="$1" seconds="${2:-5}" waited=0
    while e2e_screen | grep -Eq -- "$pattern"; do
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -ge $((seconds * 10)) ] && e2e_fail "'$pattern' is still on the screen"
    done
    return 0
}

# Waits until the text appears in a log file an outside stand-in writes.
e2e_wait_for_log() {
    local text="$1" log="$2" waited=0
    until grep -q -- "$text" "$log" 2>/dev/null; do
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -ge 50 ] && e2e_fail "no '$text' in $log: $(cat "$log" 2>/dev/null)"
    done
    return 0
}

# F3 freezes the clocks at 2000 January 1, 12:00:00 UT: JD 2451545.0, J2000.0.
# ALT-F10 F1 from the zone's rules (the first run's mode, standard time in
# December and January) to the daylight flag set by hand, OFF.
e2e_daylight_by_hand() {
    e2e_keys M-F10
    e2e_wait_for 'F1 = DAYLIGHT FLAG: +\[TZ OFF\]' 3
    e2e_keys F1
    e2e_wait_for 'F1 = DAYLIGHT FLAG: +\[OFF\]' 2
    e2e_keys Enter
    e2e_wait_gone 'SET PROGRAM OPTIONS'
}

e2e_freeze_at_j2000() {
    e2e_keys F3
    e2e_wait_for 'Enter TIME \(RETURN to skip\):' 3
    e2e_keys '12:00:00U' Enter
    e2e_wait_for 'Enter DATE \(RETURN to skip\):' 3
    e2e_keys '1,1,2000' Enter
    e2e_wait_for 'Clocks OFF' 3
    e2e_wait_for '2451545\.000000' 3
}

# F6 with RETURN: a site typed in (longitude, latitude, elevation, name), up
# to the question whether to append it to the city file.
e2e_type_site() {
    e2e_keys F6
    e2e_wait_for 'Enter desired name:' 3
    e2e_keys Enter
    e2e_wait_for 'Enter new LONGITUDE \(W=neg\):' 3
    e2e_keys "$1" Enter
    e2e_wait_for 'Enter new LATITUDE  \(S=neg\):' 3
    e2e_keys "$2" Enter
    e2e_wait_for 'Enter new ELEVATION \(meters\):' 3
    e2e_keys "$3" Enter
    e2e_wait_for 'Enter new LOCAL NAME:' 3
    e2e_keys "$4" Enter
    e2e_wait_for 'Append data to file \[y,N\]:' 3
}

# A one-shot command run as a script runs it: a clean environment, no
# terminal, the output in $E2E_SCRATCH/out and the messages in .../err.
e2e_one_shot() {
    env -i HOME="$E2E_SCRATCH" PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 TZ=UTC \
        "$korvalis" "$@" < /dev/null > "$E2E_SCRATCH/out" 2> "$E2E_SCRATCH/err"
}

# The same, which must end with status 0 and say nothing on standard error.
e2e_one_shot_done() {
    e2e_one_shot "$@"
    local status=$?
    [ "$status" -eq 0 ] || { echo "FAILED: korvalis $*: status $status: $(cat "$E2E_SCRATCH/err")"; exit 1; }
    [ ! -s "$E2E_SCRATCH/err" ] || { echo "FAILED: korvalis $*: said on standard error: $(cat "$E2E_SCRATCH/err")"; exit 1; }
}
