#!/usr/bin/env bash
# tools/install-build-deps against a stand-in apt-get, dpkg-query, id and
# sudo: it installs only the packages that are missing, asks for nothing when
# none is, goes through sudo when not root (and says so), fails with the
# command to run when it can do neither, and leaves a system without apt-get
# alone.
# Usage: install_build_deps.sh SOURCE_DIR
set -u
script="$1/tools/install-build-deps"
scratch="$(mktemp -d /tmp/korvalis-deps.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
bash="$(command -v bash)"

# A PATH of the few real tools the script needs and the stand-ins.
fake="$scratch/bin"
mkdir -p "$fake"
for tool in basename grep env sed; do ln -s "$(command -v "$tool")" "$fake/$tool"; done
cat > "$fake/dpkg-query" <<'FAKE'
#!/bin/sh
# The installed packages are those listed in $INSTALLED.
for package; do :; done
case " $INSTALLED " in *" $package "*) printf 'install ok installed' ;; *) exit 1 ;; esac
FAKE
cat > "$fake/apt-get" <<'FAKE'
#!/bin/sh
echo "apt-get $* (as $(id -u))" >> "$LOG"
FAKE
cat > "$fake/id" <<'FAKE'
#!/bin/sh
[ "${SUDO_DONE:-}" = 1 ] && echo 0 || echo "$UID_SHOWN"
FAKE
cat > "$fake/sudo" <<'FAKE'
#!/bin/sh
echo "sudo $*" >> "$LOG"
SUDO_DONE=1 exec "$@"
FAKE
chmod +x "$fake"/*

program="cmake make g++ pkg-config libncurses-dev libhowardhinnant-date-dev nlohmann-json3-dev tzdata libgeonames-dev liberfa-dev"
tests="libgtest-dev libbenchmark-dev tmux procps ncurses-term python3 clang man-db"

# run NAME UID INSTALLED [OPTION]: the script's status, stderr in NAME.err, calls in NAME.log
run() {
    local name="$1" uid="$2" installed="$3"
    shift 3
    : > "$scratch/$name.log"
    env -i PATH="$fake" LOG="$scratch/$name.log" UID_SHOWN="$uid" INSTALLED="$installed" \
        "$bash" "$script" "$@" > "$scratch/$name.out" 2> "$scratch/$name.err"
}

run all_there 1000 "$program $tests" --tests || fail "all installed: status $?: $(cat "$scratch/all_there.err")"
[ ! -s "$scratch/all_there.log" ] || fail "all installed, yet: $(cat "$scratch/all_there.log")"

run root_missing 0 "${program/libncurses-dev /}" || fail "as root: status $?: $(cat "$scratch/root_missing.err")"
grep -qx 'apt-get update -qq (as 0)' "$scratch/root_missing.log" || fail "as root, no apt-get update: $(cat "$scratch/root_missing.log")"
grep -qx 'apt-get install -y -qq libncurses-dev (as 0)' "$scratch/root_missing.log" \
    || fail "as root, not just the missing package installed: $(cat "$scratch/root_missing.log")"
grep -q sudo "$scratch/root_missing.log" && fail "sudo used as root"

run tests_missing 0 "$program" --tests || fail "--tests: status $?"
grep -qx "apt-get install -y -qq $tests (as 0)" "$scratch/tests_missing.log" \
    || fail "--tests does not install the test packages: $(cat "$scratch/tests_missing.log")"
run program_only 0 "$program" || fail "no option: status $?"
[ ! -s "$scratch/program_only.log" ] || fail "without --tests the test packages are installed: $(cat "$scratch/program_only.log")"

run user_sudo 1000 "${program/tzdata /}" || fail "through sudo: status $?: $(cat "$scratch/user_sudo.err")"
grep -q 'needs root: running apt-get through sudo' "$scratch/user_sudo.err" || fail "sudo not announced: $(cat "$scratch/user_sudo.err")"
grep -qx 'apt-get install -y -qq tzdata (as 0)' "$scratch/user_sudo.log" \
    || fail "not installed through sudo: $(cat "$scratch/user_sudo.log")"

rm "$fake/sudo"
run user_no_sudo 1000 "${program/cmake /}" && fail "no root and no sudo, yet status 0"
grep -q 'As root: apt-get install cmake' "$scratch/user_no_sudo.err" || fail "no command to run given: $(cat "$scratch/user_no_sudo.err")"
[ ! -s "$scratch/user_no_sudo.log" ] || fail "apt-get ran without root: $(cat "$scratch/user_no_sudo.log")"

rm "$fake/apt-get"
run no_apt 1000 "" || fail "without apt-get: status $?"
grep -q 'no apt-get here' "$scratch/no_apt.err" || fail "without apt-get, nothing said: $(cat "$scratch/no_apt.err")"

run bad_option 0 "" --bogus
[ $? = 2 ] || fail "an unknown option is not refused with status 2"
echo "PASSED"
