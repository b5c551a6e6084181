#!/usr/bin/env bash
# The worked examples of the README's "Numbers for scripts" and of the
# manual page's EXAMPLES are run as written and must print what they show
# ("..." stands for lines left out), so they can never drift from the program.
korvalis="$1"
. "$(dirname "$0")/lib.sh"

readme="$(dirname "$0")/../../README.md"
mkdir -p "$E2E_SCRATCH/bin"
ln -s "$(cd "$(dirname "$korvalis")" && pwd)/$(basename "$korvalis")" "$E2E_SCRATCH/bin/korvalis"

python3 - "$readme" "$E2E_SCRATCH" "$(dirname "$0")/../../man/korvalis.1" <<'PY' || exit 1
import os, subprocess, sys

readme, scratch, manual = sys.argv[1], sys.argv[2], sys.argv[3]
lines = open(readme, encoding='utf-8').read().split('\n')
start = lines.index('## Numbers for scripts')
end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith('## '))
examples = []
i = start
while i < end:
    if lines[i].startswith('    $ korvalis '):
        command = lines[i][6:]
        shown = []
        i += 1
        while i < end and lines[i].startswith('    ') and not lines[i].startswith('    $ '):
            shown.append(lines[i][4:])
            i += 1
        examples.append((command, shown))
    else:
        i += 1
assert len(examples) >= 3, f'only {len(examples)} worked examples found'
# The manual page's: between .nf and .fi, "$ " starts a command, which goes
# on over the lines after one that ends in a backslash or "|" (the page keeps to 80
# columns); roff's escapes of "-" and "\\" are undone.
page = open(manual, encoding='utf-8').read().split('\n')
section = page[page.index('.SH EXAMPLES'):]
section = section[:next(i for i in range(1, len(section)) if section[i].startswith('.SH '))]
manual_examples = []
inside = False
continued = False
for line in section:
    text = line.replace('\\-', '-').replace('\\e', '\\').replace('\\\\', '\\')
    if line == '.nf' or line == '.fi':
        inside = line == '.nf'
    elif inside and continued:
        manual_examples[-1] = (manual_examples[-1][0] + '\n' + text, [])
        continued = text.endswith(('\\', '|'))
    elif inside and text.startswith('$ korvalis '):
        manual_examples.append((text[2:], []))
        continued = text.endswith(('\\', '|'))
    elif inside and manual_examples and not line.startswith('.'):
        manual_examples[-1][1].append(text)
assert len(manual_examples) >= 3, f'only {len(manual_examples)} manual page examples found'
examples += manual_examples
env = {'HOME': scratch, 'PATH': scratch + '/bin:/usr/bin:/bin', 'TZ': 'UTC', 'ASAN_OPTIONS': 'detect_leaks=0'}
failed = False
for command, shown in examples:
    result = subprocess.run(['/bin/bash', '-o', 'pipefail', '-c', command], env=env, cwd=scratch,
                            stdin=subprocess.DEVNULL, capture_output=True, text=True)
    printed = result.stdout.rstrip('\n').split('\n')
    if result.returncode != 0:
        print(f'FAILED: {command}: status {result.returncode}: {result.stderr}')
        failed = True
        continue
    if '...' in shown:
        # The shown lines, in order, among the printed ones.
        position = 0
        for line in (l for l in shown if l != '...'):
            try:
                position = printed.index(line, position) + 1
            except ValueError:
                print(f'FAILED: {command}: the README shows "{line}", the program printed:\n' + '\n'.join(printed))
                failed = True
                break
    elif printed != shown:
        print(f'FAILED: {command}: the README shows\n' + '\n'.join(shown) + '\nthe program printed\n' + '\n'.join(printed))
        failed = True
sys.exit(1 if failed else 0)
PY
echo "PASSED"
