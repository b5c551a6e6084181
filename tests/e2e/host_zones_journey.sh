#!/usr/bin/env bash
# A first run (no settings file) on hosts of four time zones: the UTC on the
# screen is the true UTC, and the local time is the host's own local time,
# the observer starting at the city of the host's zone (the Naval Observatory
# when the host's zone names no place).
korvalis="$1"
. "$(dirname "$0")/lib.sh"

seconds_of() { IFS=: read -r h m s <<< "$1"; echo $((10#$h * 3600 + 10#$m * 60 + 10#$s)); }

# Fails unless the two times of day lie within a second or two of each other.
near() {
    local a b d
    a=$(seconds_of "$1"); b=$(seconds_of "$2")
    d=$(( (a - b + 86400) % 86400 ))
    [ "$d" -le 2 ] || [ "$d" -ge $((86400 - 2)) ]
}

check_zone() {
    local zone="$1" site="$2" shown_zone="$3" times utc local true_utc host_local
    export E2E_TZ="$zone"
    e2e_start_shell
    e2e_keys "mkdir -p run-${zone//\//-} && cd run-${zone//\//-} && '$korvalis' ." Enter
    e2e_wait_for 'Clocks  ON' 10
    e2e_wait_for "\\[ $site \\]" 3
    sleep 1.2
    times="$(e2e_screen | sed -n 10p | grep -Eo '[0-9]{2}:[0-9]{2}:[0-9]{2}')"
    true_utc="$(date -u +%H:%M:%S)"
    host_local="$(TZ="$shown_zone" date +%H:%M:%S)"
    utc="$(echo "$times" | sed -n 1p)"
    local="$(echo "$times" | sed -n 2p)"
    [ -n "$utc" ] && [ -n "$local" ] || e2e_fail "$zone: no UTC and local time on row 10"
    near "$utc" "$true_utc" || e2e_fail "$zone: UTC on screen $utc, true UTC $true_utc"
    near "$local" "$host_local" || e2e_fail "$zone: local time on screen $local, $shown_zone's $host_local"
    e2e_keys Escape
    e2e_wait_for 'Thanks for using KORVALIS!' 5
    tmux_ kill-session -t e2e
}

# A host on UTC names no place: the observer is at the USNO, on New York's time.
check_zone UTC 'USNO, Washington, DC' America/New_York
check_zone Europe/Berlin 'Berlin, DE' Europe/Berlin
check_zone Asia/Kolkata 'Kolkata, IN' Asia/Kolkata
check_zone America/Los_Angeles 'Los Angeles, US' America/Los_Angeles
echo "host zones journey passed"
