/*
 * Builds a catalog in memory from a list of minor planets and writes it as one file. Sources are
 * sorted, those that do not fit are reported as problems and left out, and gaps in the numbering
 * are filled, so that a record's position follows from its number alone. Build the catalog first
 * and look at its problems, since writing does not check it again.
 */
#include "bodies/minor_planet_catalog_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/failure.h"
#include "platform/file_storage.h"
#include "stars/entry_numbers.h"

namespace korvalis {

namespace {

// Keeps a number's place in the file; the elements stay zero and "*" is what readers test for.
MinorPlanetRecord missing_record() {
    MinorPlanetRecord r;
    r.name.assign(1, '*');  // written so because GCC 12 warns falsely (-Wrestrict) of the plain assignment
    return r;
}

MinorPlanetRecord record_of(const MinorPlanetSource& s) {
    MinorPlanetRecord r;
    r.name = upper_case(s.name).substr(0, 16);
    // Stored in hundredths: 9.34 becomes 934. problem_of limits the magnitude to 327, or 32700
    // here, which fits in 16 bits.
    r.blue_magnitude_x100 = static_cast<std::int16_t>(std::lround(s.magnitude * 100.0));
    r.mean_anomaly = s.mean_anomaly;
    r.perihelion_argument = s.perihelion_argument;
    r.node_longitude = s.node_longitude;
    r.inclination = s.inclination;
    r.eccentricity = s.eccentricity;
    r.semi_major_axis = s.semi_major_axis;
    return r;
}

// Returns an empty text when the source can be stored. The magnitude is tested before record_of is
// called, because the conversion there needs a finite value within range.
std::string problem_of(const MinorPlanetSource& s) {
    if (s.number < 1 || s.number > largest_catalog_number) return "number outside 1 to 32767";
    if (!std::isfinite(s.magnitude) || std::fabs(s.magnitude) > 327.0) return "magnitude the record cannot hold";
    MinorPlanetRecord r = record_of(s);
    if (!has_usable_elements(r)) return "elements that are not an ellipse (need finite values, 0 <= e < 1, a > 0)";
    // A planet named "*" would be read back as a missing record.
    if (upper_case(s.name).find_first_not_of(' ') == std::string::npos || r.name == "*") return "no name";
    return {};
}

}  // namespace

MinorPlanetCatalogBuild build_minor_planet_catalog(std::vector<MinorPlanetSource> sources,
                                                   const MinorPlanetCatalogDescription& description) {
    MinorPlanetCatalogBuild build;
    // A stable sort keeps equal numbers in the order given, so the first usable one is kept and
    // later ones are reported.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const MinorPlanetSource& a, const MinorPlanetSource& b) { return a.number < b.number; });
    // These point into sources, which must not be changed or resized until the records are built.
    std::vector<const MinorPlanetSource*> kept;
    for (const MinorPlanetSource& s : sources) {
        const std::string problem = problem_of(s);
        if (!problem.empty()) {
            build.problems.push_back(std::to_string(s.number) + " " + s.name + ": " + problem);
        } else if (!kept.empty() && kept.back()->number == s.number) {
            build.problems.push_back(std::to_string(s.number) + " " + s.name + ": number given twice");
        } else {
            kept.push_back(&s);
        }
    }
    MinorPlanetCatalogHeader& h = build.header;
    // The inverse of elements_jd_of: 2451544.5 is stored as 2451544.
    h.date_value = static_cast<std::int32_t>(std::lround(description.elements_jd - 0.5));
    h.ecliptic_year = description.ecliptic_year;
    h.catalog_name = upper_case(description.catalog_name).substr(0, 12);
    h.source_name = upper_case(description.source_name).substr(0, 12);
    h.source_description = upper_case(description.source_description).substr(0, 40);
    h.absolute_magnitudes = description.absolute_magnitudes;
    // First and total stay 0 here, and open_minor_planet_catalog refuses a file with such a
    // header.
    if (kept.empty()) return build;
    const long first = kept.front()->number;
    h.first = static_cast<std::int16_t>(first);
    long next = first;
    for (const MinorPlanetSource* s : kept) {
        // Numbers 5 and 8 give four records: 5, two missing ones for 6 and 7, then 8. Without the
        // fillers record_of_number would point to the wrong planet.
        for (; next < s->number; ++next) build.records.push_back(missing_record());
        build.records.push_back(record_of(*s));
        ++next;
    }
    h.total = static_cast<std::int16_t>(build.records.size());
    return build;
}

void write_minor_planet_catalog(const std::filesystem::path& path, const MinorPlanetCatalogBuild& catalog) {
    std::string bytes;
    auto put = [&bytes](const MinorPlanetBytes& encoded) {
        bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    };
    // The header must come first, since readers expect it in record 1.
    put(encode_catalog_header(catalog.header));
    for (const MinorPlanetRecord& record : catalog.records) put(encode_minor_planet_record(record));
    write_file_replacing(path.string(), bytes);
}

}  // namespace korvalis
