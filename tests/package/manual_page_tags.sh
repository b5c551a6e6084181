#!/usr/bin/env bash
# A .TP item's tag is the one line after .TP: a tag spread over two macro
# lines renders with its second half starting the paragraph ("N] Sunrise").
# So the line after a tag never starts with a font macro: a paragraph that
# begins with a bold or italic word writes it inline (\fB...\fR).
# Usage: manual_page_tags.sh PAGE...
set -u
status=0
for page in "$@"; do
    awk -v page="$page" '
        after_tp == 2 && /^\.(B|I|BR|BI|IB|IR|RB|RI|SM|SB)( |$)/ {
            printf "FAILED: %s:%d: the tag of the .TP item goes on over this line: %s\n", page, NR, $0
            bad = 1
        }
        { after_tp = ($0 == ".TP") ? 1 : (after_tp ? after_tp + 1 : 0); if (after_tp > 2) after_tp = 0 }
        END { exit bad }' "$page" || status=1
done
[ "$status" = 0 ] && echo "PASSED"
exit "$status"
