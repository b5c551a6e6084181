#!/usr/bin/env bash
# The command line and the terminal as the shell sees them: each wrong
# command line is refused with a message, the usage and status 2 before the
# screen is taken; so is a terminal that cannot be drawn on; --help names the
# files and the environment; the way the run ends gives its exit status.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

# Refused: the message on standard error, the usage after it, nothing on
# standard output, status 2.
expect_refused() {
    local message="$1" status
    shift
    "$korvalis" "$@" > "$E2E_SCRATCH/out" 2> "$E2E_SCRATCH/err" < /dev/null
    status=$?
    [ "$status" -eq 2 ] || { echo "FAILED: korvalis $*: status $status, not 2"; exit 1; }
    head -n 1 "$E2E_SCRATCH/err" | grep -qF "korvalis: $message" \
        || { echo "FAILED: korvalis $*: said '$(head -n 1 "$E2E_SCRATCH/err")', not '$message'"; exit 1; }
    grep -q '^Usage: korvalis \[DIR\]' "$E2E_SCRATCH/err" || { echo "FAILED: korvalis $*: no usage"; exit 1; }
    [ ! -s "$E2E_SCRATCH/out" ] || { echo "FAILED: korvalis $*: wrote to standard output"; exit 1; }
}

touch "$E2E_SCRATCH/plain-file"
expect_refused "unknown option '--bogus'" --bogus
expect_refused "unknown option '/X'" /X
expect_refused "unknown option '-q'" . -q
expect_refused "no directory '$E2E_SCRATCH/absent'" "$E2E_SCRATCH/absent"
expect_refused "'$E2E_SCRATCH/plain-file' is not a directory" "$E2E_SCRATCH/plain-file"
expect_refused "more than one directory given" "$E2E_SCRATCH" "$E2E_SCRATCH"

"$korvalis" --help > "$E2E_SCRATCH/help" 2>&1 || { echo "FAILED: --help did not exit 0"; exit 1; }
for name in TERM TZ XDG_CONFIG_HOME SHELL ESCDELAY KORVALIS.INI KORVALIS.CTY 'Exit status' \
    --now --sun --days --ephemeris --start --step --count --epoch --calendar --site --city --zone --at --format; do
    grep -q -e "$name" "$E2E_SCRATCH/help" || { echo "FAILED: --help does not name $name"; exit 1; }
done

# Every help line fits the 80 columns the program itself needs.
awk 'length > 80 { print "FAILED: --help line of " length " columns: " $0; bad = 1 } END { exit bad }' \
    "$E2E_SCRATCH/help" || exit 1
# Help and version to a full disk or a closed output: status 1, and why.
for option in --help --version; do
    for target in full closed; do
        if [ "$target" = full ]; then
            "$korvalis" "$option" > /dev/full 2> "$E2E_SCRATCH/err"
        else
            "$korvalis" "$option" >&- 2> "$E2E_SCRATCH/err"
        fi
        status=$?
        [ "$status" -eq 1 ] || { echo "FAILED: $option to a $target output: status $status, not 1"; exit 1; }
        grep -qF 'korvalis: cannot write the output' "$E2E_SCRATCH/err" \
            || { echo "FAILED: $option to a $target output said '$(cat "$E2E_SCRATCH/err")'"; exit 1; }
    done
done

# The help viewer beside it names its own options and fails the same way.
korvaman="$(dirname "$korvalis")/korvaman"
if [ -x "$korvaman" ]; then
    "$korvaman" --help > "$E2E_SCRATCH/help" 2>&1 || { echo "FAILED: korvaman --help did not exit 0"; exit 1; }
    for name in --help --version 'Usage: korvaman'; do
        grep -q -e "$name" "$E2E_SCRATCH/help" || { echo "FAILED: korvaman --help does not name $name"; exit 1; }
    done
    awk 'length > 80 { print "FAILED: korvaman --help line of " length " columns"; bad = 1 } END { exit bad }' \
        "$E2E_SCRATCH/help" || exit 1
    for option in --help --version; do
        "$korvaman" "$option" > /dev/full 2> "$E2E_SCRATCH/err"
        status=$?
        [ "$status" -eq 1 ] || { echo "FAILED: korvaman $option to a full output: status $status, not 1"; exit 1; }
        grep -qF 'korvaman: cannot write the output' "$E2E_SCRATCH/err" \
            || { echo "FAILED: korvaman $option to a full output said '$(cat "$E2E_SCRATCH/err")'"; exit 1; }
    done
fi

e2e_start_shell
# A terminal without cursor addressing, and no terminal type at all.
for setting in 'TERM=dumb' 'TERM='; do
    e2e_keys clear Enter
    e2e_keys "$setting '$korvalis' .; echo \"STATUS=\$?\"" Enter
    e2e_wait_for 'STATUS=2' 5
    case "$setting" in
        TERM=dumb) e2e_wait_for "korvalis: the terminal 'dumb' cannot move the cursor" 2 ;;
        *) e2e_wait_for 'korvalis: TERM is not set' 2 ;;
    esac
done
[ ! -e "$E2E_SCRATCH/KORVALIS.INI" ] || e2e_fail "a refused start wrote the settings"

# The exit status of each way out; the settings are saved every time.
run_and_end() {
    local how="$1" status="$2"
    rm -f "$E2E_SCRATCH/KORVALIS.INI"
    e2e_keys clear Enter
    e2e_keys "'$korvalis' .; echo \"STATUS=\$?\"" Enter
    e2e_wait_for 'Clocks  ON' 10
    case "$how" in
        ESC) e2e_keys Escape ;;
        INT) e2e_keys C-c ;;
        *) e2e_signal_program "$how" || e2e_fail "no KORVALIS process to signal" ;;
    esac
    e2e_wait_for "STATUS=$status\$" 5
    [ -f "$E2E_SCRATCH/KORVALIS.INI" ] || e2e_fail "the settings were not saved after $how"
}
run_and_end ESC 0
run_and_end INT 130
run_and_end TERM 143
run_and_end HUP 129
echo "command line journey passed"
