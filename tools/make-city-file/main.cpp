// make-city-file: writes the default city file from the time-zone tables of
// the tzdata package (a city and its coordinates for every zone), with the
// elevations of some of those cities, the preset sites and a few
// observatories added by hand.
//
//   make-city-file OUTPUT.CTY /usr/share/zoneinfo/zone1970.tab [/usr/share/zoneinfo/zone.tab ...]
//
// A zone met again in a later table is skipped. Records are sorted by name so
// a prefix search walks through them alphabetically. The file holds no zones:
// the program gives each place the zone of the nearest GeoNames town or zone
// city; the tool checks that every place it writes gets a named zone so.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "location/city_record.h"
#include "location/iso6709.h"
#include "location/places.h"
#include "location/site.h"
#include "location/text_rules.h"
#include "location/zone_cities.h"
#include "platform/time_zone_rules.h"

namespace {

using korvalis::CityRecord;

// City elevations in metres (the city centre, rounded); zones not listed get 0.
const std::map<std::string_view, float> zone_city_elevations{
    {"Africa/Addis_Ababa", 2355}, {"Africa/Asmara", 2325},     {"Africa/Cairo", 23},
    {"Africa/Harare", 1490},      {"Africa/Johannesburg", 1753}, {"Africa/Kampala", 1190},
    {"Africa/Khartoum", 381},     {"Africa/Kigali", 1567},     {"Africa/Lubumbashi", 1208},
    {"Africa/Lusaka", 1279},      {"Africa/Nairobi", 1795},    {"Africa/Windhoek", 1655},
    {"America/Bogota", 2640},     {"America/Boise", 824},      {"America/Chicago", 180},
    {"America/Costa_Rica", 1170}, {"America/Denver", 1609},    {"America/Edmonton", 645},
    {"America/Guatemala", 1500},  {"America/La_Paz", 3640},    {"America/Lima", 154},
    {"America/Los_Angeles", 89},  {"America/Mexico_City", 2240}, {"America/New_York", 10},
    {"America/Phoenix", 331},     {"America/Regina", 577},     {"America/Santiago", 570},
    {"America/Sao_Paulo", 760},   {"America/Tegucigalpa", 990}, {"America/Toronto", 76},
    {"America/Vancouver", 70},    {"America/Winnipeg", 239},   {"America/Caracas", 900},
    {"Asia/Almaty", 800},         {"Asia/Baku", -28},          {"Asia/Bishkek", 800},
    {"Asia/Dushanbe", 800},       {"Asia/Jerusalem", 754},     {"Asia/Kabul", 1791},
    {"Asia/Kathmandu", 1400},     {"Asia/Riyadh", 612},        {"Asia/Sanaa", 2250},
    {"Asia/Tashkent", 455},       {"Asia/Tbilisi", 490},       {"Asia/Tehran", 1190},
    {"Asia/Thimphu", 2330},       {"Asia/Ulaanbaatar", 1350},  {"Asia/Yerevan", 990},
    {"Europe/Andorra", 1023},     {"Europe/Madrid", 657},      {"Europe/Moscow", 156},
    {"Europe/Vienna", 190},       {"Europe/Zurich", 408},      {"Europe/Kyiv", 179},
};

// Observatories, with their own coordinates and elevations, named with their
// country code like the zone cities so one "-XX" search finds them together.
const std::vector<CityRecord> observatories{
    {"Arecibo Obs., PR", -66.7528, 18.3442, 497},
    {"Calar Alto, ES", -2.5461, 37.2236, 2168},
    {"Effelsberg, DE", 6.8836, 50.5247, 319},
    {"Jodrell Bank, GB", -2.3072, 53.2361, 77},
    {"Kitt Peak, US", -111.5967, 31.9583, 2096},
    {"La Silla, CL", -70.7344, -29.2567, 2400},
    {"Lick Obs., US", -121.6428, 37.3414, 1283},
    {"Lowell Obs., US", -111.6647, 35.2028, 2210},
    {"Mauna Kea, US", -155.4681, 19.8206, 4205},
    {"McDonald Obs., US", -104.0222, 30.6714, 2070},
    {"Mount Stromlo, AU", 149.0089, -35.3206, 767},
    {"Mount Wilson, US", -118.0572, 34.2247, 1742},
    {"Nobeyama, JP", 138.4725, 35.9444, 1350},
    {"Palomar Obs., US", -116.8650, 33.3564, 1712},
    {"Paranal, CL", -70.4042, -24.6272, 2635},
    {"Parkes Obs., AU", 148.2633, -32.9983, 324},
    {"Pic du Midi, FR", 0.1422, 42.9367, 2877},
    {"Roque de los Muchachos", -17.8792, 28.7569, 2396},
    {"Siding Spring, AU", 149.0661, -31.2769, 1164},
    {"Sutherland, ZA", 20.8106, -32.3794, 1798},
    {"Yerkes Obs., US", -88.5564, 42.5703, 334},
    {"Zelenchukskaya, RU", 41.4406, 43.6469, 2070},
};

// Returns false only when the table cannot be opened; a line that does not parse is reported and
// passed over. Both zones_seen and records are added to, so one call per table builds up a single
// list.
bool read_zone_table(const std::string& path, std::set<std::string>& zones_seen, std::vector<CityRecord>& records) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "make-city-file: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        if (line.empty() || line.front() == '#') continue;
        const auto fields = korvalis::split_fields(line, '\t');
        // The field count is checked before fields[1] is touched. Short lines and unreadable
        // coordinates both end up as an empty point and share the message below.
        const auto point = fields.size() >= 3 ? korvalis::point_of_iso6709(fields[1]) : std::nullopt;
        if (!point) {
            std::cerr << path << ":" << line_number << ": not a zone line, skipped\n";
            continue;
        }
        const std::string zone(fields[2]);
        // The zone is marked as seen only once its coordinates have parsed, so a bad line in one
        // table does not stop a later table from supplying that zone.
        if (!zones_seen.insert(zone).second) continue;
        const auto elevation = zone_city_elevations.find(zone);
        // CityRecord takes longitude before latitude, the same order as in the observatory list;
        // swapping them would still compile.
        records.push_back({korvalis::city_name_of_zone(zone, fields[0]), point->longitude, point->latitude,
                           elevation == zone_city_elevations.end() ? 0.0f : elevation->second});
    }
    return true;
}

}  // namespace

// Exit code 2 means wrong usage. Code 1 covers an unreadable table, a name that is too long, a
// failed write, or a place without a named zone; in that last case the file has already been
// written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make-city-file OUTPUT.CTY ZONE-TABLE...\n"
                     "Writes KORVALIS's default city file: the preset sites and observatories built\n"
                     "into this tool, and the city of every zone of the tzdata tables given\n"
                     "(/usr/share/zoneinfo/zone1970.tab, then zone.tab for the zones that are now\n"
                     "links), with the elevations of some cities. Every place must take a named\n"
                     "zone from the nearest GeoNames town (libgeonames) or zone city within 300 km.\n";
        return 2;
    }
    std::set<std::string> zones_seen;
    // Observatories come first, then presets, then zone cities. That order survives among equal
    // names, because the sort below is stable, and records with equal names are all kept.
    std::vector<CityRecord> records = observatories;
    for (const korvalis::PresetSite& preset : korvalis::preset_sites) {
        // Blanks around a preset's name would otherwise affect its place in the sort and count
        // towards the length limit.
        records.push_back({std::string(korvalis::trim_blanks(preset.name)), preset.longitude, preset.latitude,
                           preset.elevation_m});
    }
    for (int i = 2; i < argc; ++i) {
        // The order of the tables on the command line matters: for a zone listed in two of them,
        // the coordinates and country field of the first are used.
        if (!read_zone_table(argv[i], zones_seen, records)) return 1;
    }
    // Compared in upper case, so capital and small letters do not separate names that belong
    // together; the stored names keep their own spelling.
    std::stable_sort(records.begin(), records.end(), [](const CityRecord& a, const CityRecord& b) {
        return korvalis::ascii_upper(a.name) < korvalis::ascii_upper(b.name);
    });

    // The whole text is gathered in memory first, so a name that is too long ends the run before
    // the output file is opened and emptied.
    std::ostringstream text;
    for (const CityRecord& record : records) {
        // size() counts bytes, not letters, so an accented letter in UTF-8 uses up two or more. A
        // name exactly at the limit passes.
        if (record.name.size() > korvalis::site_name_limit) {
            std::cerr << "make-city-file: name longer than " << korvalis::site_name_limit << ": " << record.name
                      << "\n";
            return 1;
        }
        text << korvalis::city_line_of(record);
    }
    // Binary mode keeps the line ends just as city_line_of made them, on systems that would
    // translate them too.
    std::ofstream out(argv[1], std::ios::binary);
    out << text.str();
    // Without the flush, a write error could go unnoticed until the stream is destroyed, after
    // success has been reported.
    if (!out.flush()) {
        std::cerr << "make-city-file: cannot write " << argv[1] << "\n";
        return 1;
    }
    // The check needs the time-zone and town data of the machine the tool runs on, so its outcome
    // can differ between machines even for the same tables. It works on the records in memory and
    // does not read the file back.
    const korvalis::SystemTimeZones zones;
    const korvalis::Places places(zones.populated_places(), korvalis::parse_zone_city_table(zones.zone_city_table()));
    int at_sea = 0;
    for (const CityRecord& record : records) {
        // A nautical zone here means that no town or zone city was near enough to give the place a
        // named one. The loop goes on after a hit, so one run lists every such place.
        if (korvalis::is_nautical_zone(places.zone_at(record.longitude, record.latitude))) {
            std::cerr << "make-city-file: " << record.name << " has only a nautical zone\n";
            ++at_sea;
        }
    }
    // The summary goes to the error stream, like the tool's other messages, and appears even when
    // some places failed the check.
    std::cerr << records.size() << " records written to " << argv[1] << " (" << korvalis::preset_sites.size()
              << " preset sites, " << observatories.size() << " observatories, the rest zone cities of";
    for (int i = 2; i < argc; ++i) std::cerr << " " << argv[i];
    // at_sea grows by at most one per record, so the unsigned subtraction cannot wrap. With 500
    // records and 2 of them at sea, it reports 498 and the tool returns 1.
    std::cerr << "); " << records.size() - static_cast<std::size_t>(at_sea) << " of them have a named zone from "
              << places.towns().size() << " GeoNames towns and the zone cities\n";
    return at_sea == 0 ? 0 : 1;
}
