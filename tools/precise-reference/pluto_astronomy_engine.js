// Pluto's apparent geocentric places of date from astronomy-engine (npm;
// its Pluto is a numerical integration of the outer planets fitted to a
// modern ephemeris), for precise_reference.py. Reads Julian dates (TT), one
// a line, on stdin; writes "ra_hours dec_degrees" a line: light time and
// annual aberration (GeoVector), then precession and nutation to the true
// equator and equinox of date. Deflection by the Sun (a few mas at Pluto's
// elongations) is left out.
//
//     cd /tmp && npm install astronomy-engine
//     NODE_PATH=/tmp/node_modules node pluto_astronomy_engine.js < dates
const A = require('astronomy-engine');
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((s) => s.trim());
for (const line of lines) {
    const t = A.AstroTime.FromTerrestrialTime(parseFloat(line) - 2451545.0);
    const v = A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(A.Body.Pluto, t, true));
    const eq = A.EquatorFromVector(v);
    console.log(eq.ra.toFixed(10) + ' ' + eq.dec.toFixed(9));
}
