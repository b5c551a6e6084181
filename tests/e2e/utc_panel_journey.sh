#!/usr/bin/env bash
# The running clock is the kernel's UTC: the clock panel's UTC and the UTC
# row of precision time page 1 (display 8) show the same second on a live
# run, within a second behind the kernel's clock (the panel shows whole
# seconds). Prints the largest difference seen from the kernel's UTC.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

export E2E_TZ=UTC
e2e_start_shell
e2e_keys "'$korvalis' ." Enter
e2e_wait_for 'Clocks  ON' 10
e2e_keys 8
e2e_wait_for 'PRECISION TIME DISPLAY #1' 3
e2e_wait_for 'UTC Coordinated Universal Time:' 2

largest=0
agreed=0
for sample in $(seq 1 20); do
    before=$(date -u +%s.%N)
    screen="$(e2e_screen)"
    after=$(date -u +%s.%N)
    panel=$(printf '%s\n' "$screen" | sed -n 10p | cut -c56-63)
    page=$(printf '%s\n' "$screen" | sed -n 5p | cut -c36-43 | sed 's/^ /0/')  # the page blanks a leading zero
    [ "$panel" = "$page" ] && agreed=$((agreed + 1))
    # Seconds the panel's UTC lies behind the kernel's at the capture (the
    # day's seconds; a capture across midnight is skipped).
    difference=$(python3 -c "
import sys
h, m, s = map(int, '$panel'.split(':'))
shown = h * 3600 + m * 60 + s
kernel_before = $before % 86400
kernel_after = $after % 86400
if kernel_after < kernel_before or shown > kernel_after + 0.5:
    print('skip')
else:
    print('%.3f' % (kernel_after - shown))
") || e2e_fail "the panel's UTC '$panel' is no time"
    if [ "$difference" != skip ]; then
        python3 -c "import sys; sys.exit(0 if 0 <= $difference < 1.5 else 1)" \
            || e2e_fail "the panel's UTC $panel is $difference s from the kernel's"
        largest=$(python3 -c "print(max($largest, $difference))")
    fi
    sleep 0.23
done
# The page and the panel are drawn in one pass; a capture between the two
# draws may catch them a second apart, never more often than now and then.
[ "$agreed" -ge 15 ] || e2e_fail "the panel's and the page's UTC agreed in only $agreed of 20 captures"
echo "largest difference of the panel's UTC behind the kernel's: $largest s ($agreed of 20 captures agree)"
