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
        "env -i HOME=$E2E_SCRATCH PATH=/usr/bin:/bin TERM=${E2E_TERM:-xterm-256color} TZ=${E2E_TZ:-UTC} SHELL=/bin/sh PS1='e2e\$ ' /bin/sh"
    tmux_ set-option -t e2e status off >/dev/null
    e2e_wait_for 'e2e\$' 5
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
