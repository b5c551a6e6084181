#!/usr/bin/env bash
# Every CTest name is short and readable: a parameterised case is named by
# what it tests, never by the printed bytes of its parameter
# ("GetParam() = 96-byte object <AA-8C ...>"), which make lines of hundreds
# of columns and change from build to build.
# Usage: test_names.sh CTEST BUILD_DIR
set -u
ctest="$1"
build_dir="$2"
longest=150
list="$("$ctest" --test-dir "$build_dir" -N)" || { echo "FAILED: ctest -N: $list"; exit 1; }
names="$(printf '%s\n' "$list" | sed -n 's/^ *Test *#[0-9]*: //p')"
[ -n "$names" ] || { echo "FAILED: ctest -N lists no test"; exit 1; }
bad="$(printf '%s\n' "$names" | LC_ALL=C awk -v longest="$longest" '
    /GetParam|object </ || /[^A-Za-z0-9_.\/:-]/ || length($0) > longest { print }')"
if [ -n "$bad" ]; then
    echo "FAILED: test names with a printed parameter, other characters than A-Z a-z 0-9 _ . / : -, or more than $longest characters:"
    printf '%s\n' "$bad" | cut -c1-200
    exit 1
fi
echo "PASSED: $(printf '%s\n' "$names" | wc -l) test names"
