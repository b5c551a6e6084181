#!/usr/bin/env bash
# The README's run command builds only the two programs; the install line
# after it must work all the same, installing what was built (the programs,
# the city file, the README and the manual pages) and naming each tool it
# leaves out. Once the tools are built too, the same install line adds them.
# Usage: install_after_run_command.sh SOURCE_DIR
set -u
source_dir="$1"
scratch="$(mktemp -d /tmp/korvalis-install.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
jobs="$(nproc)"

# The README's commands, as written, with the scratch tree for "build".
cmake -S "$source_dir" -B "$scratch/build" > "$scratch/configure.log" 2>&1 \
    || fail "configure: $(tail -20 "$scratch/configure.log")"
cmake --build "$scratch/build" -j"$jobs" --target korvalis korvaman > "$scratch/build.log" 2>&1 \
    || fail "the two programs do not build: $(tail -20 "$scratch/build.log")"
cmake --install "$scratch/build" --prefix "$scratch/prefix" > "$scratch/install.log" 2>&1 \
    || fail "cmake --install after building the two programs: $(cat "$scratch/install.log")"

for installed in bin/korvalis bin/korvaman share/korvalis/KORVALIS.CTY share/doc/korvalis/README.md \
                 share/man/man1/korvalis.1 share/man/man1/korvaman.1; do
    [ -f "$scratch/prefix/$installed" ] || fail "not installed: $installed"
done
"$scratch/prefix/bin/korvalis" --version > /dev/null || fail "the installed korvalis does not run"
# The tools, as tools/CMakeLists.txt finds them: each folder with C++ sources.
tools=()
for folder in "$source_dir"/tools/*/; do
    compgen -G "$folder*.cpp" > /dev/null && tools+=("$(basename "$folder")")
done
[ "${#tools[@]}" -gt 0 ] || fail "no tool found in $source_dir/tools"
for tool in "${tools[@]}"; do
    [ ! -e "$scratch/prefix/bin/$tool" ] || fail "$tool installed though it was never built"
    grep -q "Not built, not installed: $tool" "$scratch/install.log" \
        || fail "the install does not say that it left out $tool: $(cat "$scratch/install.log")"
done

# The other order: the tools built afterwards, the same install line.
cmake --build "$scratch/build" -j"$jobs" --target korvalis-tools >> "$scratch/build.log" 2>&1 \
    || fail "the tools do not build: $(tail -20 "$scratch/build.log")"
cmake --install "$scratch/build" --prefix "$scratch/prefix" > "$scratch/install.log" 2>&1 \
    || fail "cmake --install after building the tools: $(cat "$scratch/install.log")"
for tool in "${tools[@]}"; do
    [ -x "$scratch/prefix/bin/$tool" ] || fail "$tool built but not installed"
done
grep -q 'Not built' "$scratch/install.log" && fail "a built tool is said to be left out: $(cat "$scratch/install.log")"
echo "PASSED"
