#!/usr/bin/env bash
# A first run (no settings file) on hosts of several time zones, links among them: the UTC on the
# screen is the true UTC, and the local time is the host's own local time,
# the observer starting at the city of the host's zone (the Naval Observatory
# when the host's zone names no place).
korvalis="$1"
. "$(dirname "$0")/lib.sh"

seconds_of() { IFS=: read -r h m s <<< "$1"; echo $((10#$h * 3600 + 10#$m * 60 + 10#$s)); }

# Fails unless the time of day shown lies between the readings taken just
# before and just after the screen was read, give or take two seconds (the
# screen shows whole seconds; a loaded machine may read it slowly).
near() {
    local shown before after
    shown=$(seconds_of "$1"); before=$(seconds_of "$2"); after=$(seconds_of "$3")
    local from=$(( (shown - before + 2 + 86400) % 86400 )) span=$(( (after - before + 4 + 86400) % 86400 ))
    [ "$from" -le "$span" ]
}

check_zone() {
    local zone="$1" site="$2" shown_zone="$3" times utc local true_utc host_local utc_before local_before
    export E2E_TZ="$zone"
    e2e_start_shell
    e2e_keys "mkdir -p run-${zone//\//-} && cd run-${zone//\//-} && '$korvalis' ." Enter
    e2e_wait_for 'Clocks  ON' 10
    e2e_wait_for "\\[ $site \\]" 3
    sleep 1.2
    utc_before="$(date -u +%H:%M:%S)"
    local_before="$(TZ="$shown_zone" date +%H:%M:%S)"
    times="$(e2e_screen | sed -n 10p | grep -Eo '[0-9]{2}:[0-9]{2}:[0-9]{2}')"
    true_utc="$(date -u +%H:%M:%S)"
    host_local="$(TZ="$shown_zone" date +%H:%M:%S)"
    utc="$(echo "$times" | sed -n 1p)"
    local="$(echo "$times" | sed -n 2p)"
    [ -n "$utc" ] && [ -n "$local" ] || e2e_fail "$zone: no UTC and local time on row 10"
    near "$utc" "$utc_before" "$true_utc" || e2e_fail "$zone: UTC on screen $utc, true UTC $utc_before to $true_utc"
    near "$local" "$local_before" "$host_local" ||
        e2e_fail "$zone: local time on screen $local, $shown_zone's $local_before to $host_local"
    e2e_keys Escape
    e2e_wait_for 'Thanks for using KORVALIS!' 5
    tmux_ kill-session -t e2e
}

# A host on UTC names no place: the observer is at the USNO, on New York's time.
check_zone UTC 'USNO, Washington, DC' America/New_York
check_zone Europe/Berlin 'Berlin, DE' Europe/Berlin
# A link of tzdata is a zone of its own: Copenhagen, not Berlin, whose zone
# it links to; where no town bears the link's name, the zone it names chooses.
check_zone Europe/Copenhagen 'Copenhagen, DK' Europe/Copenhagen
check_zone Asia/Saigon 'Ho Chi Minh City, VN' Asia/Saigon
check_zone Europe/Kiev 'Kyiv, UA' Europe/Kiev
# The most populous town of the zone.
check_zone Asia/Kolkata 'Mumbai, IN' Asia/Kolkata
check_zone America/Los_Angeles 'Los Angeles, US' America/Los_Angeles
echo "host zones journey passed"
