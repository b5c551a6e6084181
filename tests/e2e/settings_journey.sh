#!/usr/bin/env bash
# Options changed on the ALT-F10 screen are written to KORVALIS.INI at ESC and
# read back by the next run; a run ended by SIGHUP (the terminal window
# closed) writes them too.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

settings="$E2E_SCRATCH/KORVALIS.INI"

# Waits until the pattern has left the screen, or fails.

e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_keys M-F10
e2e_wait_for 'SET PROGRAM OPTIONS' 3
e2e_wait_for 'F4 = ICE/FA FLAG: +\[0=ICE/FA Disabled\]' 2
e2e_keys F4
e2e_wait_for '\[1=ICE Enabled\]' 2
e2e_keys F3
e2e_wait_for 'F3 = COLOR FLAG: +\[RED\]' 2
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_keys Escape
e2e_wait_for 'Thanks for using KORVALIS!' 5
e2e_wait_for 'e2e\$' 5

[ -f "$settings" ] || e2e_fail "no KORVALIS.INI written"
[ "$(wc -l < "$settings")" -eq 13 ] || e2e_fail "KORVALIS.INI has not eleven lines, the air and the theory: $(cat "$settings")"
grep -Eq '^"AIR",-?[0-9.]+,[0-9]+$' "$settings" || e2e_fail "the air line was not written: $(cat "$settings")"
[ "$(tail -1 "$settings")" = "THEORY,PRECISE" ] || e2e_fail "a new settings file does not start precise: $(cat "$settings")"
sed -n 3p "$settings" | grep -Eq '^9117,[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}$' \
    || e2e_fail "line 3 is not the version and the UTC stamp: $(sed -n 3p "$settings")"
sed -n 4p "$settings" | grep -q ',1$' || e2e_fail "the ICE flag was not written: $(sed -n 4p "$settings")"
sed -n 2p "$settings" | grep -q ',2$' || e2e_fail "the colour option was not written: $(sed -n 2p "$settings")"

e2e_keys clear Enter
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_keys M-F10
e2e_wait_for '\[1=ICE Enabled\]' 3
e2e_wait_for 'F3 = COLOR FLAG: +\[RED\]' 2
e2e_keys F4
e2e_wait_for '\[2=FA Enabled\]' 2
e2e_keys Enter
e2e_wait_gone 'SET PROGRAM OPTIONS'
e2e_signal_program HUP || e2e_fail "no KORVALIS process to signal"
e2e_wait_for 'e2e\$' 5
for _ in $(seq 50); do
    sed -n 4p "$settings" | grep -q ',2$' && break
    sleep 0.1
done
sed -n 4p "$settings" | grep -q ',2$' || e2e_fail "SIGHUP did not write the settings: $(sed -n 4p "$settings")"
[ -z "$(ls "$E2E_SCRATCH" | grep -v '^KORVALIS\.INI$')" ] || e2e_fail "files left beside KORVALIS.INI: $(ls "$E2E_SCRATCH")"

# A file where the settings folder should be: the save fails, the shell
# hears where and why after the screen is handed back, and the status is 1.
mkdir -p "$E2E_SCRATCH/config"
echo "not a folder" > "$E2E_SCRATCH/config/korvalis"
e2e_keys clear Enter
e2e_keys "XDG_CONFIG_HOME='$E2E_SCRATCH/config' '$korvalis'; echo \"STATUS=\$?\"" Enter
e2e_wait_for 'Clocks  ON' 10
e2e_keys Escape
e2e_wait_for 'STATUS=1$' 5
e2e_wait_for '^Error writing KORVALIS.INI: cannot make /' 2
e2e_wait_for 'Not a directory; the settings of this run were not saved.' 2
[ "$(cat "$E2E_SCRATCH/config/korvalis")" = "not a folder" ] || e2e_fail "the file in the folder's place was changed"

# Neither HOME nor XDG_CONFIG_HOME: the password database's home folder.
# (Its settings are left alone: the run is ended before anything is saved.)
e2e_keys clear Enter
e2e_keys "env -u HOME -u XDG_CONFIG_HOME '$korvalis' --now --format csv > '$E2E_SCRATCH/now.csv'; echo \"STATUS=\$?\"" Enter
e2e_wait_for 'STATUS=0$' 10
head -n 1 "$E2E_SCRATCH/now.csv" | grep -q '^utc,local,' || e2e_fail "--now without HOME: $(cat "$E2E_SCRATCH/now.csv")"
echo "settings journey passed"
