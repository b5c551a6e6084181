// libFuzzer target: any bytes as a sky file. Reading either refuses it with
// a reason or gives stars on the sky and lines between stars it holds; the
// stars and lines then draw on a sky map (each star at an altitude and
// azimuth taken from its place) without a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "pictures/sky_catalog.h"
#include "pictures/sky_map.h"

namespace {
using korvalis::fuzz::require;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(korvalis::fuzz::text_of(data, size))};
    const korvalis::SkyCatalogReading reading = korvalis::read_sky_catalog(in);
    if (!reading.catalog) {
        require(!reading.problem.empty());
        return 0;
    }
    const korvalis::SkyCatalog& sky = *reading.catalog;
    require(!sky.stars.empty());
    korvalis::SkyMapScene scene;
    for (std::size_t i = 0; i < sky.stars.size(); ++i) {
        const korvalis::SkyStar& star = sky.stars[i];
        require(star.ra_hours >= 0 && star.ra_hours < 24 && star.dec_degrees >= -90 && star.dec_degrees <= 90);
        scene.stars.push_back({star.dec_degrees, star.ra_hours * 15.0, star.magnitude, static_cast<int>(i)});
    }
    for (const korvalis::SkyLine& line : sky.lines) {
        require(line.from >= 0 && static_cast<std::size_t>(line.from) < sky.stars.size());
        require(line.to >= 0 && static_cast<std::size_t>(line.to) < sky.stars.size());
    }
    scene.lines = sky.lines;
    for (const bool braille : {true, false}) {
        korvalis::DotCanvas canvas(24, 12);
        korvalis::compose_sky_map(canvas, korvalis::sky_disc_of(48, 48), scene, braille);
    }
    return 0;
}
