#!/usr/bin/env bash
# The program as a user installs and starts it: installed into a prefix and
# started from PATH in an empty directory, it finds the shipped city file and
# keeps its settings in the configuration folder, writing nothing where it
# was started; started from a build tree without a directory, it finds the
# city file beside itself.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

build_dir="$(cd "$(dirname "$korvalis")" && pwd)"
prefix="$E2E_SCRATCH/prefix"
home="$E2E_SCRATCH/home"
config="$E2E_SCRATCH/config"
work="$E2E_SCRATCH/work"
mkdir -p "$home" "$work"
cmake --install "$build_dir" --prefix "$prefix" > "$E2E_SCRATCH/install.log" 2>&1 \
    || { echo "FAILED: cmake --install: $(cat "$E2E_SCRATCH/install.log")"; exit 1; }
for installed in bin/korvalis bin/korvaman bin/korvalis-catalog bin/korvalis-mpc bin/make-city-file \
                 share/korvalis/KORVALIS.CTY share/doc/korvalis/README.md share/man/man1/korvalis.1 \
                 share/man/man1/korvaman.1; do
    [ -f "$prefix/$installed" ] || { echo "FAILED: not installed: $installed"; exit 1; }
done

# F6 finds Reykjavik in the shipped city file; the options screen shows where it is.
find_reykjavik() {
    e2e_keys F6
    e2e_wait_for 'Enter desired name:' 3
    e2e_wait_for "$1" 2
    e2e_keys reykj Enter
    e2e_wait_for 'CURRENT SELECTION: +Reykjavik, IS' 5
    e2e_keys Enter
    e2e_wait_for '\[ Reykjavik, IS \]' 3
}

e2e_start_shell
e2e_keys "export HOME='$home' XDG_CONFIG_HOME='$config' PATH='$prefix/bin':\$PATH; cd '$work'" Enter
e2e_keys clear Enter
e2e_keys korvalis Enter
e2e_wait_for 'Clocks  ON' 10
find_reykjavik 'share/korvalis/KORVALIS\.CTY'
e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5

[ -z "$(ls -A "$work")" ] || e2e_fail "files left where the program was started: $(ls -A "$work")"
[ -z "$(ls -A "$home")" ] || e2e_fail "files left in HOME beside the configuration folder: $(ls -A "$home")"
settings="$config/korvalis/KORVALIS.INI"
[ -f "$settings" ] || e2e_fail "no settings in the configuration folder: $(ls -laR "$config" 2>&1)"
[ "$(stat -c %a "$config/korvalis")" = 700 ] || e2e_fail "the configuration folder is not private"
grep -q 'Reykjavik' "$settings" || e2e_fail "the site was not saved: $(cat "$settings")"
# The settings name the city file by its bare name, so a moved prefix still finds it.
sed -n 4p "$settings" | grep -q ",\"KORVALIS.CTY\"," || e2e_fail "line 4 does not keep the bare city file name: $(sed -n 4p "$settings")"

# A second start from another empty directory finds the same settings; a
# place typed and appended goes to the user's own copy of the city file, and
# the search then reads that copy.
mkdir -p "$work/elsewhere"
e2e_keys "cd elsewhere && clear" Enter
e2e_keys korvalis Enter
e2e_wait_for '\[ Reykjavik, IS \]' 10
e2e_type_site 2.2945 48.8584 35 'eiffel tower'
e2e_keys y
e2e_wait_for '\[ EIFFEL TOWER \]' 3
own_cities="$config/korvalis/KORVALIS.CTY"
grep -q '^"EIFFEL TOWER",2\.2945,48\.8584,35' "$own_cities" || e2e_fail "the place was not appended to $own_cities"
grep -q 'Reykjavik' "$own_cities" || e2e_fail "the own city file is not a copy of the shipped one"
grep -q 'EIFFEL' "$prefix/share/korvalis/KORVALIS.CTY" && e2e_fail "the shipped city file was written"
find_reykjavik 'config/korvalis/KORVALIS\.CTY'
e2e_keys Escape
e2e_wait_for 'e2e\$' 5
[ -z "$(ls -A "$work/elsewhere")" ] || e2e_fail "files left in the second directory: $(ls -A "$work/elsewhere")"

# The build tree: ./build/korvalis from the folder above the build, with no
# settings yet, finds the city file beside the program.
rm -rf "$config"
e2e_keys "cd '$build_dir/..' && clear" Enter
e2e_keys "./$(basename "$build_dir")/korvalis" Enter
e2e_wait_for 'Clocks  ON' 10
find_reykjavik "$(basename "$build_dir")/KORVALIS\.CTY"
e2e_keys Escape
e2e_wait_for 'e2e\$' 5
[ -f "$config/korvalis/KORVALIS.INI" ] || e2e_fail "the build tree's run did not save to the configuration folder"
echo "installed journey passed"
