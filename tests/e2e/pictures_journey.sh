#!/usr/bin/env bash
# Displays V and G in the real program: without the sky file the 58 table
# stars are drawn and the reason is said; with it, at the USNO on 2026 March
# 2 at 2h UT, the target's sign stands where the tracking display's altitude
# and azimuth put it, and the Moon and Jupiter where PyEphem's places
# (tests/e2e/sky_reference.txt) put them, each measured from the horizon
# circle as drawn, within 2 degrees; G's Sun crosses the horizon line at the
# sunrise and sunset columns of the rise and set page; SHIFT-V fills a 120 x
# 40 window, follows a resize, and ESC gives the screen back.
korvalis="$1"
. "$(dirname "$0")/lib.sh"
reference="$(dirname "$0")/sky_reference.txt"
build_dir="$(dirname "$korvalis")"

start_program() {
    e2e_keys "LANG=C.UTF-8 '$korvalis' ." Enter
    e2e_wait_for 'Clocks  ON' 10
    e2e_wait_for 'UTC JULIAN DAY' 3
}
quit_program() {
    e2e_keys Escape
    e2e_wait_for 'Thanks for using' 5
}

e2e_start_shell

# ---- without the sky file ----
start_program
e2e_keys v
e2e_wait_for '58 table stars only' 3
e2e_wait_for '\[ KORVALIS\.SKY not found \]' 2
quit_program

# ---- with it, at a fixed site and instant ----
cp "$build_dir/KORVALIS.SKY" "$E2E_SCRATCH/" || e2e_fail "no KORVALIS.SKY beside $korvalis"
start_program
# The first run's site is the USNO (77 04 W, 38 55 18 N, 92 m), the reference's.
e2e_wait_for 'USNO, Washington, DC' 2
e2e_keys F3
e2e_wait_for 'Enter TIME \(RETURN to skip\):' 3
e2e_keys '02:00:00U' Enter
e2e_wait_for 'Enter DATE \(RETURN to skip\):' 3
e2e_keys '2,3,2026' Enter
e2e_wait_for 'Clocks OFF' 3
e2e_wait_for '2461101\.583333' 3

# The target (Polaris) as the tracking display has it.
e2e_keys 0
e2e_wait_for 'Apparent ALTITUDE' 3
e2e_screen > "$E2E_SCRATCH/tracking"
e2e_keys v
e2e_wait_for 'stars to mag' 3
sleep 0.5
e2e_screen > "$E2E_SCRATCH/sky"

/usr/bin/python3 - "$E2E_SCRATCH/tracking" "$E2E_SCRATCH/sky" "$reference" <<'PY' || e2e_fail "a body off its place on display V"
import math, re, sys

tracking, sky, reference = (open(p, encoding='utf-8').read().split('\n') for p in sys.argv[1:4])

def dms(text):
    m = re.search(r"(-?)(\d+)°(\d+)'([\d.]+)\"", text)
    value = int(m.group(2)) + int(m.group(3)) / 60 + float(m.group(4)) / 3600
    return -value if m.group(1) else value

target_alt = dms(next(l for l in tracking if 'Apparent ALTITUDE' in l).split(':', 1)[1])
target_az = dms(next(l for l in tracking if 'AZIMUTH' in l).split(':', 1)[1])
places = {'target': (target_alt, target_az)}
for line in reference:
    if line and not line.startswith('#'):
        name, alt, az = line.split()
        places[name] = (float(alt), float(az))

# The canvas: rows 4-15, columns 3-26 of the screen (1-based).
top, left, rows, columns = 4, 3, 12, 24
lit = []
cells = {}
for r in range(rows):
    line = sky[top - 1 + r]
    for c in range(columns):
        ch = line[left - 1 + c] if left - 1 + c < len(line) else ' '
        cells[(r, c)] = ch
        code = ord(ch) - 0x2800
        if 0 <= code < 256:
            for bit, (dx, dy) in enumerate([(0, 0), (0, 1), (0, 2), (1, 0), (1, 1), (1, 2), (0, 3), (1, 3)]):
                if code & (1 << bit):
                    lit.append((2 * c + dx + 0.5, 4 * r + dy + 0.5))
xs = [p[0] for p in lit]
ys = [p[1] for p in lit]
# The horizon circle is the outermost ring of dots: nothing is drawn outside it.
cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
radius = ((max(xs) - min(xs)) + (max(ys) - min(ys))) / 4
degrees_per_dot = 90 / radius

def find(glyphs):
    found = [rc for rc, ch in cells.items() if ch in glyphs]
    if len(found) != 1:
        sys.exit('expected one of %r on the map, found %d' % (glyphs, len(found)))
    return found[0]

failed = False
for name, glyphs in (('target', '\u2295'), ('moon', '\u25a0\u2590\u25cb\u258c'), ('jupiter', 'J')):
    alt, az = places[name]
    r = radius * (90 - alt) / 90
    x, y = cx - r * math.sin(math.radians(az)), cy - r * math.cos(math.radians(az))
    row, column = find(glyphs)
    # How far the place lies outside the glyph's cell, in degrees.
    dx = max(2 * column - x, 0, x - (2 * column + 2))
    dy = max(4 * row - y, 0, y - (4 * row + 4))
    off = math.hypot(dx, dy) * degrees_per_dot
    print('%s: altitude %.2f azimuth %.2f, cell row %d column %d, %.2f degrees outside it' % (name, alt, az, row, column, off))
    failed |= off > 2.0
sys.exit(1 if failed else 0)
PY

# ---- G: the Sun's curve and the rise and set page ----
for _ in 1 2 3 4 5 6 7; do
    e2e_screen | grep -q 'SOLAR RISE/SET' && break
    e2e_keys 8
    sleep 0.3
done
e2e_wait_for 'SOLAR RISE/SET' 2
e2e_screen > "$E2E_SCRATCH/riseset"
e2e_keys g
e2e_wait_for 'Altitudes' 3
sleep 0.5
tmux_ capture-pane -e -p -t e2e > "$E2E_SCRATCH/graph"
/usr/bin/python3 - "$E2E_SCRATCH/riseset" "$E2E_SCRATCH/graph" <<'PY' || e2e_fail "G's Sun off the rise and set times"
import re, sys

page = open(sys.argv[1], encoding='utf-8').read()
# The page gives hours and minutes to a tenth: 06:39.2.
rise, set_ = re.search(r'Sunrise/Sunset:\s*(\d\d:\d\d\.\d)\s+(\d\d:\d\d\.\d)', page).groups()
lines = open(sys.argv[2], encoding='utf-8').read().split('\n')

def colours_of(line):
    # (column, foreground) of each printed character of a line with its SGR sequences.
    out, fg, column = [], None, 1
    for token in re.findall(r'\x1b\[[0-9;]*m|.', line):
        if token.startswith('\x1b['):
            for p in (token[2:-1] or '0').split(';'):
                if p in ('0', '39'): fg = None
                elif p.isdigit() and (30 <= int(p) <= 37 or 90 <= int(p) <= 97): fg = int(p)
            continue
        out.append((column, fg))
        column += 1
    return out

horizon = colours_of(lines[11])  # screen row 12: the horizon line of the graph
yellow = {93, 33}
def hours_of(hhmm):
    h, m = hhmm.split(':')
    return int(h) + float(m) / 60
def column_of(hhmm):
    return 5 + min(35, int(hours_of(hhmm) * 72 / 24) // 2)
def minute_texts(hhmm):
    # The page's tenth of a minute spans 6 s: at .5 the time to the minute
    # may round either way.
    out = set()
    for tenths in (-0.5, 0.5):
        minutes = int(hours_of(hhmm) * 60 + tenths / 10 + 0.5)
        out.add('%02d:%02d' % (minutes // 60 % 24, minutes % 60))
    return out
text = '\n'.join(re.sub(r'\x1b\[[0-9;]*m', '', l) for l in lines)
for name, hhmm, sign in (('sunrise', rise, '\u2191'), ('sunset', set_, '\u2193')):
    column = column_of(hhmm)
    near = [fg for c, fg in horizon if abs(c - column) <= 1]
    print('%s %s: column %d, colours near it %s' % (name, hhmm, column, near))
    if not yellow & set(near):
        sys.exit('no Sun on the horizon line at the %s column' % name)
    if not any(sign + ' ' + m in text for m in minute_texts(hhmm)):
        sys.exit('G does not give the %s time %s' % (name, ' or '.join(sorted(minute_texts(hhmm)))))
PY

# ---- SHIFT-V: full screen in 120 x 40, a resize while shown, and back ----
tmux_ resize-window -t e2e -x 120 -y 40
sleep 0.5
e2e_keys V
e2e_wait_for 'ESC or Home: back' 3
e2e_screen | sed -n 40p | grep -q '^ESC or Home: back' || e2e_fail "the full-screen map does not reach row 40"
e2e_screen | sed -n 1p | grep -q '☼ Sun' || e2e_fail "no key at the top left of the full-screen map"
e2e_expect_absent 'UTC JULIAN DAY'
tmux_ resize-window -t e2e -x 100 -y 30
sleep 1.5
e2e_screen | sed -n 30p | grep -q '^ESC or Home: back' || e2e_fail "the full-screen map did not follow the resize to 100 x 30"
e2e_keys Escape
e2e_wait_for 'UTC JULIAN DAY' 3
e2e_expect_absent 'ESC or Home: back'
tmux_ resize-window -t e2e -x 80 -y 25
sleep 0.5
e2e_keys V
sleep 1
e2e_expect_absent 'ESC or Home: back'
e2e_wait_for 'stars to mag' 3
quit_program
echo "pictures journey: passed"
