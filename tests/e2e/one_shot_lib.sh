# Helpers for running a one-shot mode as a script does: a clean environment,
# no terminal, standard output and error kept in the scratch directory.
# Sourced after lib.sh, with $korvalis set.

fail() { echo "FAILED: $*"; exit 1; }

run() {
    env -i HOME="$E2E_SCRATCH" PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 TZ=UTC \
        "$korvalis" "$@" < /dev/null > "$E2E_SCRATCH/out" 2> "$E2E_SCRATCH/err"
}

# Status 0, nothing on standard error, no CR in the output.
expect_done() {
    run "$@"
    local status=$?
    [ "$status" -eq 0 ] || fail "korvalis $*: status $status: $(cat "$E2E_SCRATCH/err")"
    [ ! -s "$E2E_SCRATCH/err" ] || fail "korvalis $*: said on standard error: $(cat "$E2E_SCRATCH/err")"
    ! grep -q $'\r' "$E2E_SCRATCH/out" || fail "korvalis $*: CR in the output"
}

# Status 2 with the message and the usage line, nothing on standard output.
expect_refused() {
    local message="$1" status
    shift
    run "$@"
    status=$?
    [ "$status" -eq 2 ] || fail "korvalis $*: status $status, not 2"
    grep -qF "korvalis: $message" "$E2E_SCRATCH/err" || fail "korvalis $*: said '$(cat "$E2E_SCRATCH/err")', not '$message'"
    grep -q '^Usage: korvalis \[DIR\]' "$E2E_SCRATCH/err" || fail "korvalis $*: no usage line"
    [ ! -s "$E2E_SCRATCH/out" ] || fail "korvalis $*: wrote to standard output"
}
