#!/usr/bin/env bash
# Files put in the program's way: a FIFO in place of the settings file, the
# city file or the star catalog never hangs the program (each is reported as
# a file not there, and ESC still ends the run); a settings file that cannot
# be read is left as it is; the backup copy replaces a link planted at its
# name instead of writing through it, and a temporary file a killed run left
# is cleared by the next save.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

cd "$E2E_SCRATCH" || exit 1
settings="$E2E_SCRATCH/KORVALIS.INI"
start() {
    e2e_keys clear Enter
    e2e_keys "'$korvalis' .; echo \"STATUS=\$?\"" Enter
}

e2e_start_shell

# A FIFO as the settings file: the defaults, the reason on the bottom line,
# and the FIFO still there at the end.
mkfifo "$settings"
start
e2e_wait_for 'KORVALIS.INI: not a regular file - defaults used, file left as it is' 10
e2e_wait_for 'Clocks  ON' 10
e2e_keys Escape
e2e_wait_for 'STATUS=0$' 5
[ -p "$settings" ] || e2e_fail "the FIFO in place of the settings file was replaced"
rm -f "$settings"

# A FIFO as the city file and as the star catalog: the cautions of missing
# files, and the run goes on.
mkfifo KORVALIS.CTY KORVALIS.CC1
start
e2e_wait_for 'Clocks  ON' 10
e2e_keys F6
e2e_wait_for 'Enter desired name:' 3
e2e_keys par Enter
e2e_wait_for 'City file not found!' 5
e2e_keys Enter
e2e_wait_gone 'City file not found!' 5
e2e_keys F5
e2e_wait_for 'F3' 3
e2e_keys F3
e2e_wait_for 'Enter CATALOG NAME/NUMBER:' 3
e2e_keys vega Enter
e2e_wait_for 'Catalog file not found!' 5
e2e_keys Enter
e2e_wait_gone 'Catalog file not found!' 5
# ESC leaves the selection window, then the program.
for _ in 1 2 3 4 5; do
    e2e_screen | grep -q 'STATUS=' && break
    e2e_keys Escape
    sleep 1
done
e2e_wait_for 'STATUS=0$' 5
rm -f KORVALIS.CTY KORVALIS.CC1

# A settings file without read permission is left as it was (root reads any file).
if [ "$(id -u)" -ne 0 ]; then
    printf '" Kept Site ",10.5,20.25,0,1\n' > "$settings"
    chmod 000 "$settings"
    start
    e2e_wait_for 'KORVALIS.INI: Permission denied' 10
    e2e_keys Escape
    e2e_wait_for 'STATUS=0$' 5
    chmod 600 "$settings"
    grep -q 'Kept Site' "$settings" || e2e_fail "the unreadable settings file was overwritten"
    rm -f "$settings"
fi

# An old settings file, a link planted at the backup's name, and a temporary
# file of a run killed during its save.
printf '" Old Site ",10.5,20.25,0,1\n1,2,3\n' > "$settings"
echo "outside" > "$E2E_SCRATCH/outside"
ln -s "$E2E_SCRATCH/outside" "$settings.OLD"
dead_pid="$(sh -c 'echo $$')"
echo half > "$settings.tmp$dead_pid"
start
e2e_wait_for 'Old version KORVALIS.INI!' 10
e2e_keys Enter
e2e_wait_for 'Clocks  ON' 10
e2e_keys Escape
e2e_wait_for 'STATUS=0$' 5
[ "$(cat "$E2E_SCRATCH/outside")" = outside ] || e2e_fail "the backup was written through the planted link"
[ ! -L "$settings.OLD" ] || e2e_fail "the backup is still the planted link"
grep -q 'Old Site' "$settings.OLD" || e2e_fail "the backup does not hold the old settings"
[ ! -e "$settings.tmp$dead_pid" ] || e2e_fail "the killed run's temporary file was left"
[ -f "$settings" ] && [ ! -L "$settings" ] || e2e_fail "the settings file is not a plain file"
echo "hostile files journey passed"
