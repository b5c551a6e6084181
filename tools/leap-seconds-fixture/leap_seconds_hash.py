#!/usr/bin/python3
"""Writes the "#h" line of a leap-seconds.list as tzdata does (SHA-1 of the
"#$" and "#@" values and the first two fields of each data line), in place,
for the test fixtures:

    /usr/bin/python3 tools/leap-seconds-fixture/leap_seconds_hash.py FILE...
"""
import hashlib
import sys


def hash_line(lines):
    updated = expires = ''
    data = ''
    for line in lines:
        if line.startswith('#$'):
            updated = line[2:].split()[0]
        elif line.startswith('#@'):
            expires = line[2:].split()[0]
        elif line.strip() and not line.startswith('#'):
            fields = line.split('#')[0].split()
            data += fields[0] + fields[1]
    digest = hashlib.sha1((updated + expires + data).encode()).hexdigest()
    return '#h\t' + ' '.join(digest[i:i + 8] for i in range(0, 40, 8))


def main():
    for path in sys.argv[1:]:
        lines = [line for line in open(path).read().split('\n') if not line.startswith('#h')]
        while lines and lines[-1] == '':
            lines.pop()
        lines.append(hash_line(lines))
        open(path, 'w').write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
