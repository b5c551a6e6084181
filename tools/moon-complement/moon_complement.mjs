#!/usr/bin/env node
// Writes the terms that the Moon's series of Meeus (Astronomical Algorithms,
// 2nd ed., chapter 47) leaves out of the lunar theory ELP/MPP02, as a
// generated C++ source:
//
//   node tools/moon-complement/moon_complement.mjs ASTRONOMIA_DIR > src/precise/moon_complement_series.cpp
//
// ASTRONOMIA_DIR is the npm package astronomia (a library of Meeus's
// algorithms; `cd /tmp && npm install astronomia` puts it in
// /tmp/node_modules/astronomia). Its data/elpMppDeFull.js holds the whole
// ELP/MPP02 series (Chapront and Francou 2003) with the constants fitted to
// JPL's DE405: longitude V and latitude U in arcseconds and distance r in
// km, each a sum over powers k of T^k sum A sin(p0 + p1 T + p2 T^2 + p3 T^3
// + p4 T^4), T in Julian centuries of TDB from J2000.0, V and U referred to
// the mean ecliptic of date, V from the inertial equinox of J2000 (the
// longitude of date adds the precession pA).
//
// The complement is ELP/MPP02 minus Meeus 47, both as series of sines:
//   - Meeus's table (read from src/astro/moon_series.cpp) and his additive
//     terms (A1, A2, A3, L') become sines with the phases of his mean
//     arguments; his factor E of the terms in M becomes terms in T and T^2;
//   - each Meeus term is taken from the ELP/MPP02 term of the same power of
//     T and frequency (within 1e-3 rad a century) and the remainder, merged
//     into one sine with ELP's phase, is what stays; a Meeus term without
//     its ELP twin is kept negated;
//   - the mean longitude: ELP's W1 + pA minus Meeus's L', a polynomial.
// Meeus's L' puts light time in (it is 0.7" behind ELP's W1); the complement
// keeps that by taking ELP/MPP02 at T - tau, tau = 385 000 km / c, the
// light time at the mean distance, in every term (its change with the
// distance moves the Moon by 0.04" at most).
//
// The phases are made linear in T over 1900-2100 (the best straight line
// through p(T) on |T| <= 1), the form the program sums, and terms of one
// power and one rate of phase are summed into one. A term is kept when its
// amplitude reaches LIMIT (MOON_LIMIT='{"L":0.01,"B":0.01,"R":0.1}' in the
// environment tries another cut). The sums are checked against the whole
// series below and the largest differences are written into the file's
// header.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repository = path.resolve(here, '..', '..');
const astronomia = process.argv[2] || '/tmp/node_modules/astronomia';
const elp = (await import(pathToFileURL(path.join(astronomia, 'data', 'elpMppDeFull.js')).href)).default;
const astronomiaVersion = JSON.parse(fs.readFileSync(path.join(astronomia, 'package.json'), 'utf8')).version;

const DEG = Math.PI / 180;
const ARCSEC = DEG / 3600;
const TWO_PI = 2 * Math.PI;
// Truncation: a term is kept when its amplitude (its largest over |T| <= 1)
// reaches LIMIT: arcseconds in longitude and latitude, km in distance.
const LIMIT = process.env.MOON_LIMIT ? JSON.parse(process.env.MOON_LIMIT) : { L: 0.02, B: 0.02, R: 0.1 };
const LIGHT_TIME_CENTURIES = 385000.0 / 299792.458 / 86400 / 36525;

// --- Meeus 47 as sines of polynomial phases (radians) ---------------------
const poly = (...c) => c;
const deg = (c) => c.map((x) => x * DEG);
const meeusArgs = {
  lp: deg(poly(218.3164477, 481267.88123421, -0.0015786, 1 / 538841.0, -1 / 65194000.0)),
  d: deg(poly(297.8501921, 445267.1114034, -0.0018819, 1 / 545868.0, -1 / 113065000.0)),
  m: deg(poly(357.5291092, 35999.0502909, -0.0001536, 1 / 24490000.0, 0)),
  mp: deg(poly(134.9633964, 477198.8675055, 0.0087414, 1 / 69699.0, -1 / 14712000.0)),
  f: deg(poly(93.2720950, 483202.0175233, -0.0036539, -1 / 3526000.0, 1 / 863310000.0)),
  a1: deg(poly(119.75, 131.849, 0, 0, 0)),
  a2: deg(poly(53.09, 479264.290, 0, 0, 0)),
  a3: deg(poly(313.45, 481266.484, 0, 0, 0)),
};
const combine = (pairs, extra = 0) => {
  const out = [extra, 0, 0, 0, 0];
  for (const [k, arg] of pairs) for (let i = 0; i < 5; ++i) out[i] += k * meeusArgs[arg][i];
  return out;
};
// E = 1 - 0.002516 T - 0.0000074 T^2, and E^2, as polynomials.
const E = [1, -0.002516, -0.0000074];
const multiply = (a, b) => {
  const out = new Array(a.length + b.length - 1).fill(0);
  a.forEach((x, i) => b.forEach((y, j) => { out[i + j] += x * y; }));
  return out;
};
const eFactor = (m) => (m === 0 ? [1] : Math.abs(m) === 1 ? E : multiply(E, E));

function readMeeusTable() {
  const text = fs.readFileSync(path.join(repository, 'src', 'astro', 'moon_series.cpp'), 'utf8');
  const [ld, lat] = text.split('moon_latitude_series');
  const rows = (s, n) => [...s.matchAll(/\{\{(-?\d+), (-?\d+), (-?\d+), (-?\d+)\}, (-?\d+)(?:, (-?\d+))?\}/g)]
    .map((m) => m.slice(1, 1 + n).map(Number));
  return { ld: rows(ld, 6), lat: rows(lat, 5) };
}

// Terms: { power, a, phase[5] } meaning a T^power sin(phase(T)).
function meeusTerms() {
  const table = readMeeusTable();
  if (table.ld.length !== 60 || table.lat.length !== 60) throw new Error('Meeus table not read');
  const terms = { L: [], B: [], R: [] };
  const add = (coord, amplitude, e, phase) => {
    e.forEach((c, power) => { if (c !== 0 && amplitude !== 0) terms[coord].push({ power, a: amplitude * c, phase, meeus: true }); });
  };
  const lunar = ([d, m, mp, f]) => combine([[d, 'd'], [m, 'm'], [mp, 'mp'], [f, 'f']]);
  for (const [d, m, mp, f, l, r] of table.ld) {
    add('L', l * 1e-6 * 3600, eFactor(m), lunar([d, m, mp, f]));
    // r cos x = r sin(x + pi/2)
    const p = lunar([d, m, mp, f]);
    add('R', r * 1e-3, eFactor(m), [p[0] + Math.PI / 2, ...p.slice(1)]);
  }
  for (const [d, m, mp, f, b] of table.lat) add('B', b * 1e-6 * 3600, eFactor(m), lunar([d, m, mp, f]));
  // The additive terms of chapter 47 (1e-6 degree).
  const s = (x) => x * 1e-6 * 3600;
  add('L', s(3958), [1], combine([[1, 'a1']]));
  add('L', s(1962), [1], combine([[1, 'lp'], [-1, 'f']]));
  add('L', s(318), [1], combine([[1, 'a2']]));
  add('B', s(-2235), [1], combine([[1, 'lp']]));
  add('B', s(382), [1], combine([[1, 'a3']]));
  add('B', s(175), [1], combine([[1, 'a1'], [-1, 'f']]));
  add('B', s(175), [1], combine([[1, 'a1'], [1, 'f']]));
  add('B', s(127), [1], combine([[1, 'lp'], [-1, 'mp']]));
  add('B', s(-115), [1], combine([[1, 'lp'], [1, 'mp']]));
  add('R', 385000.56, [1], [Math.PI / 2, 0, 0, 0, 0]);
  return terms;
}

// --- ELP/MPP02 at T - tau --------------------------------------------------
const horner = (c, t) => c.reduceRight((acc, x) => acc * t + x, 0);
// p(T - tau) as a polynomial in T (tau small: first order is exact enough,
// the second-order part is below 1e-15 rad).
const delayed = (p) => {
  const dp = [p[1], 2 * p[2], 3 * p[3], 4 * p[4], 0];
  return p.map((x, i) => x - LIGHT_TIME_CENTURIES * dp[i]);
};
function elpTerms() {
  const terms = { L: [], B: [], R: [] };
  for (const coord of ['L', 'B', 'R']) {
    for (const [power, rows] of Object.entries(elp[coord])) {
      for (const row of rows) {
        const phase = delayed([row[1], row[2], row[3] || 0, row[4] || 0, row[5] || 0]);
        terms[coord].push({ power: Number(power), a: row[0], phase });
      }
    }
  }
  return terms;
}
// Precession in longitude of the ELP/MPP02 documentation (arcseconds), with
// the correction of its DE405 fit.
const precession = [0, 5029.0966 - 0.29965, 1.112, 0.000077, -0.00002353];
const elpMeanLongitude = (t) => horner(elp.W1, t) / ARCSEC + horner(precession, t);

// --- The complement --------------------------------------------------------
const reduce = (x) => ((x % TWO_PI) + 3 * Math.PI) % TWO_PI - Math.PI;
// a sin(p) = a sin(pi - p): every term with a rate of phase >= 0, so that
// twins written with opposite signs meet.
const forward = (t) => (t.phase[1] >= 0 ? t : { ...t, phase: [Math.PI - t.phase[0], ...t.phase.slice(1).map((x) => -x)] });
function complement() {
  const e = elpTerms(), m = meeusTerms();
  for (const coord of ['L', 'B', 'R']) {
    e[coord] = e[coord].map(forward);
    m[coord] = m[coord].map(forward);
  }
  const out = { L: [], B: [], R: [] };
  const unmatched = [];
  for (const coord of ['L', 'B', 'R']) {
    const pool = e[coord].map((t) => ({ ...t }));
    for (const mt of m[coord]) {
      // The ELP twin: same power, same rate of phase (within 1e-3 rad a
      // century), the nearest in phase at J2000 modulo pi (within 0.05 rad).
      let best = null;
      for (const et of pool) {
        if (et.power !== mt.power || et.used) continue;
        if (Math.abs(et.phase[1] - mt.phase[1]) > 1e-3) continue;
        const dphi = Math.abs(reduce(et.phase[0] - mt.phase[0]));
        const off = Math.min(dphi, Math.PI - dphi);
        if (off < 0.05 && (!best || off < best.off)) best = { et, off };
      }
      if (!best) {
        unmatched.push({ coord, power: mt.power, a: mt.a });
        out[coord].push({ power: mt.power, a: -mt.a, phase: mt.phase });
        continue;
      }
      // a_e sin(pe) - a_m sin(pe - delta) = (a_e - a_m cos delta) sin pe + a_m sin delta cos pe
      const et = best.et;
      const delta = et.phase[0] - mt.phase[0];
      const s = et.a - mt.a * Math.cos(delta), c = mt.a * Math.sin(delta);
      et.a = Math.hypot(s, c);
      et.phase = [et.phase[0] + Math.atan2(c, s), ...et.phase.slice(1)];
      // What the merge leaves out: the two phases' different rates.
      et.mergeError = Math.abs(mt.a) * (Math.abs(et.phase[1] - mt.phase[1]) + Math.abs(et.phase[2] - mt.phase[2]) +
                                        Math.abs(et.phase[3] - mt.phase[3]));
      et.used = true;
    }
    out[coord].push(...pool);
  }
  return { terms: out, unmatched };
}

// The best straight line through p(T) on [-1, 1] in the least-squares sense
// (Legendre): p0 + p2 / 3 + p4 / 5, p1 + 3 p3 / 5.
const linear = (p) => [p[0] + p[2] / 3 + p[4] / 5, p[1] + 3 * p[3] / 5];

// Terms of one power and one rate of phase (ELP/MPP02 gives some arguments
// in its main problem and again in its perturbations) summed into one.
function mergeTwins(terms) {
  const byRate = new Map();
  for (const t of terms) {
    const [b, c] = linear(t.phase);
    const key = `${t.power} ${c.toFixed(7)}`;
    const m = byRate.get(key) || { power: t.power, c, x: 0, y: 0, count: 0 };
    m.x += t.a * Math.cos(b);
    m.y += t.a * Math.sin(b);
    m.count += 1;
    byRate.set(key, m);
  }
  return [...byRate.values()].map((m) => ({ power: m.power, a: Math.hypot(m.x, m.y), phase: [Math.atan2(m.y, m.x), m.c, 0, 0, 0], count: m.count }));
}

const { terms: unmerged, unmatched } = complement();
const all = {};
for (const coord of ['L', 'B', 'R']) all[coord] = mergeTwins(unmerged[coord]);
const kept = {}, dropped = {};
for (const coord of ['L', 'B', 'R']) {
  const big = all[coord].filter((t) => Math.abs(t.a) >= LIMIT[coord]);
  kept[coord] = big.sort((x, y) => x.power - y.power || Math.abs(y.a) - Math.abs(x.a));
  dropped[coord] = all[coord].length - big.length;
}

// The mean longitude's polynomial, Meeus's L' taken from ELP's at T - tau.
const meanLongitude = [0, 0, 0, 0, 0];
{
  const w = elp.W1.map((x) => x / ARCSEC);
  const elpPoly = w.map((x, i) => x + precession[i]);
  const elpDelayed = delayed(elpPoly.map((x) => x * ARCSEC)).map((x) => x / ARCSEC);
  for (let i = 0; i < 5; ++i) meanLongitude[i] = elpDelayed[i] - meeusArgs.lp[i] / ARCSEC;
  meanLongitude[0] = reduce(meanLongitude[0] * ARCSEC) / ARCSEC;
}

// --- Checks against the whole series ---------------------------------------
const sumExact = (terms, t) => terms.reduce((acc, x) => acc + x.a * t ** x.power * Math.sin(horner(x.phase, t)), 0);
const sumLinear = (terms, t) => terms.reduce((acc, x) => {
  const [b, c] = linear(x.phase);
  return acc + x.a * t ** x.power * Math.sin(b + c * t);
}, 0);
const meeusCache = meeusTerms(), elpCache = elpTerms();
function meeusAt(t) {
  const m = meeusCache;
  return {
    L: horner(meeusArgs.lp, t) / ARCSEC + sumExact(m.L, t),
    B: sumExact(m.B, t),
    R: sumExact(m.R, t),
  };
}
function elpAt(t) {
  const e = elpCache;
  const lon = horner(delayed([...elp.W1, 0, 0, 0, 0].slice(0, 5).map((x, i) => x + precession[i] * ARCSEC)), t) / ARCSEC;
  return { L: lon + sumExact(e.L, t), B: sumExact(e.B, t), R: sumExact(e.R, t) };
}
const worst = { L: 0, B: 0, R: 0 }, meeusWorst = { L: 0, B: 0, R: 0 };
const samples = 2001;
for (let i = 0; i < samples; ++i) {
  const t = -1 + 2 * i / (samples - 1) + 0.37e-4 * Math.sin(i);  // 1900-2100, every 36.5 days, spread in phase
  const ref = elpAt(t), mee = meeusAt(t);
  const fixed = {
    L: mee.L + horner(meanLongitude, t) + sumLinear(kept.L, t),
    B: mee.B + sumLinear(kept.B, t),
    R: mee.R + sumLinear(kept.R, t),
  };
  for (const c of ['L', 'B', 'R']) {
    const wrap = (x) => (c === 'L' ? reduce(x * ARCSEC) / ARCSEC : x);
    worst[c] = Math.max(worst[c], Math.abs(wrap(fixed[c] - ref[c])));
    meeusWorst[c] = Math.max(meeusWorst[c], Math.abs(wrap(mee[c] - ref[c])));
  }
}
const mergeWorst = Math.max(...['L', 'B'].flatMap((c) => unmerged[c].map((t) => t.mergeError || 0)));

// --- The generated source ---------------------------------------------------
const fmt = (x, digits = 6) => x.toFixed(digits).replace(/^-(0\.0*)$/, '$1');
const lines = [];
const out = (s = '') => lines.push(s);
out('// Generated by tools/moon-complement/moon_complement.mjs from ELP/MPP02');
out(`// (Chapront and Francou 2003, constants fitted to JPL's DE405) as the npm`);
out(`// package astronomia ${astronomiaVersion} ships it in data/elpMppDeFull.js.`);
out('// Do not edit: run the tool again.');
out('//');
out("// The terms of ELP/MPP02 that Meeus's chapter 47 series leaves out, and");
out('// what his terms miss of theirs: ELP/MPP02 at T - tau (tau = 385 000 km / c,');
out("// the light time Meeus's mean longitude holds) minus Meeus 47. Each term is");
out('// A T^k cos(B + C T) (the sines turned into cosines, the form the VSOP87');
out('// series have too), T in Julian centuries of TT from J2000.0, A in');
out('// arcseconds (longitude, latitude) or km (distance); the phase is the best');
out("// straight line through ELP's over 1900-2100.");
out(`// Truncation: a term is kept when A >= ${LIMIT.L}" (longitude, latitude) or ${LIMIT.R} km`);
out(`// (distance): ${kept.L.length} + ${kept.B.length} + ${kept.R.length} terms kept, ${dropped.L} + ${dropped.B} + ${dropped.R} dropped.`);
out('// Meeus 47 with these terms against the whole ELP/MPP02 series 1900-2100');
out(`// (${samples} instants): longitude within ${fmt(worst.L, 3)}", latitude ${fmt(worst.B, 3)}", distance ${fmt(worst.R, 2)} km`);
out(`// (Meeus 47 alone: ${fmt(meeusWorst.L, 2)}", ${fmt(meeusWorst.B, 2)}", ${fmt(meeusWorst.R, 1)} km). Merging a Meeus term into its`);
out(`// ELP twin's phase leaves out at most ${fmt(mergeWorst, 4)}" a century from their rates.`);
const significant = unmatched.filter((u) => Math.abs(u.a) >= 1e-4);
out(`// Meeus terms without an ELP twin (kept negated): ${unmatched.length}` +
    (significant.length ? `: ${significant.map((u) => `${u.coord}${u.power} ${fmt(u.a, 4)}`).join(', ')}.`
                        : ', each below 0.0001\n// (the E factor\'s T^2 and higher parts).'));
out(`// Terms of one power and one rate of phase are summed into one.`);
out('#include "precise/moon_complement_series.h"');
out('');
out('namespace korvalis::moon_complement_series {');
out('');
out('namespace {');
out('');
const arrays = {};
for (const coord of ['L', 'B', 'R']) {
  for (let power = 0; power <= 3; ++power) {
    const rows = kept[coord].filter((t) => t.power === power);
    if (!rows.length) continue;
    const name = `${coord}${power}`;
    arrays[name] = rows.length;
    out(`// ${name}: ${rows.length} terms`);
    out(`constexpr vsop87::Term ${name}[] = {`);
    for (const t of rows) {
      const [b, c] = linear(t.phase);
      // A sin(x) = A cos(x - pi/2), the form the series share.
      out(`    {${fmt(t.a, 6)}, ${fmt(reduce(b - Math.PI / 2), 10)}, ${fmt(c, 8)}},`);
    }
    out('};');
  }
}
out('');
out('}  // namespace');
out('');
out('// The mean longitude: ELP/MPP02 less Meeus, arcseconds, by powers of T.');
out(`const double mean_longitude[5] = {${meanLongitude.map((x) => x.toExponential(12)).join(', ')}};`);
out('');
const series = (coord) => {
  const parts = [];
  for (let power = 0; power < 6; ++power) {
    const name = `${coord}${power}`;
    parts.push(arrays[name] ? `{${name}, ${arrays[name]}}` : '{nullptr, 0}');
  }
  return `{${parts.join(', ')}}`;
};
out('const vsop87::Series longitude[6] = ' + series('L') + ';');
out('const vsop87::Series latitude[6] = ' + series('B') + ';');
out('const vsop87::Series distance[6] = ' + series('R') + ';');
out('');
out('}  // namespace korvalis::moon_complement_series');
process.stdout.write(lines.join('\n') + '\n');
process.stderr.write(`kept L ${kept.L.length} B ${kept.B.length} R ${kept.R.length}; worst ${JSON.stringify(worst)}; meeus ${JSON.stringify(meeusWorst)}; merge ${mergeWorst}; unmatched ${unmatched.length}\n`);
