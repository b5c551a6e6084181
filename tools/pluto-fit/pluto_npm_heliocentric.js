// Pluto's heliocentric place, ICRF/J2000 equatorial axes, au, from an npm
// package, for pluto_fit.py's check: "moshier" (the `ephemeris` package's
// PLAN404, Moshier's fit to DE404, whose ecliptic of J2000.0 it turns by
// its own obliquity 84381.406") or "astronomy-engine" (HelioVector).
// Julian dates (TT) on stdin, one a line; "x y z" a line out.
//     cd /tmp && npm install ephemeris astronomy-engine
//     NODE_PATH=/tmp/node_modules node pluto_npm_heliocentric.js moshier < dates
const which = process.argv[2];
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((s) => s.trim());
let place;
if (which === 'moshier') {
    const gplan = require('ephemeris/src/astronomy/moshier/gplan');
    const plan404 = require('ephemeris/src/astronomy/moshier/plan404');
    const eps = 84381.406173 / 3600 * Math.PI / 180;
    place = (jd) => {
        const p = gplan.calc({julian: jd}, plan404.pluto);
        const x = p.distance * Math.cos(p.latitude) * Math.cos(p.longitude);
        const y = p.distance * Math.cos(p.latitude) * Math.sin(p.longitude);
        const z = p.distance * Math.sin(p.latitude);
        return [x, y * Math.cos(eps) - z * Math.sin(eps), y * Math.sin(eps) + z * Math.cos(eps)];
    };
} else {
    const A = require('astronomy-engine');
    place = (jd) => {
        const v = A.HelioVector(A.Body.Pluto, A.AstroTime.FromTerrestrialTime(jd - 2451545.0));
        return [v.x, v.y, v.z];
    };
}
for (const line of lines) console.log(place(parseFloat(line)).map((v) => v.toFixed(12)).join(' '));
