#!/usr/bin/env bash
# The manual pages as man shows them in an 80-column terminal: no warning
# of man or groff (man --warnings), and no line wider than 80 columns.
# Skipped (status 77) where man is not installed.
# Usage: manual_pages_render.sh PAGE...
set -u
for tool in man col; do
    command -v "$tool" > /dev/null 2>&1 || { echo "$tool is not installed: the pages are not rendered"; exit 77; }
done
scratch="$(mktemp -d /tmp/korvalis-man.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= MANPAGER=cat PAGER=cat
status=0
for page in "$@"; do
    name="$(basename "$page")"
    if ! man --warnings -E UTF-8 -l "$page" > "$scratch/$name.txt" 2> "$scratch/$name.warnings"; then
        echo "FAILED: man cannot render $page: $(cat "$scratch/$name.warnings")"
        status=1
        continue
    fi
    if [ -s "$scratch/$name.warnings" ]; then
        echo "FAILED: warnings for $page:"
        cat "$scratch/$name.warnings"
        status=1
    fi
    # Bold and underline come as overstrikes when the output is no terminal.
    col -b < "$scratch/$name.txt" | expand > "$scratch/$name.plain"
    [ -s "$scratch/$name.plain" ] || { echo "FAILED: $page renders as nothing"; status=1; continue; }
    wide="$(grep -n ".\{81,\}" "$scratch/$name.plain")"
    if [ -n "$wide" ]; then
        echo "FAILED: lines of $page wider than 80 columns:"
        echo "$wide"
        status=1
    fi
done
[ "$status" = 0 ] && echo "PASSED"
exit "$status"
