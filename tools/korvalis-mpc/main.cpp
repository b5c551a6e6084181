// korvalis-mpc: builds the minor-planet catalog KORVALIS.MPC from a plain CSV
// list of elements or, where the JSON library is at hand, from the JPL
// small-body list of the KStars data package.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bodies/minor_planet_catalog_writer.h"
#include "bodies/minor_planet_import.h"
#include "platform/failure.h"
#include "timekeeping/calendar.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
// Marks that the JSON reader is compiled in. Without it read_kstars does not exist, and main
// answers --kstars with a message and exit code 2.
#define KORVALIS_MPC_JSON 1
#endif

namespace {

constexpr const char* default_kstars_list = "/usr/share/kstars/asteroids.dat";
// Added to a Modified Julian Date to give a Julian Date: 60000 becomes 2460000.5, which is 0h of
// 2023-02-25.
constexpr double mjd_offset = 2400000.5;

void print_usage(std::ostream& out) {
    out << "usage: korvalis-mpc [--force] --date YYYY-MM-DD [--ecliptic 2000|1950] LIST.csv CATALOG.MPC\n"
           "       korvalis-mpc [--force] --kstars [ASTEROIDS.DAT] CATALOG.MPC\n"
           "\n"
           "LIST.csv has one numbered minor planet a line: number, name, M0 (mean\n"
           "anomaly at the date), w (argument of perihelion), node, i (degrees), e,\n"
           "a (AU), magnitude. --date is the date (0h) of the elements, --ecliptic the\n"
           "year of their ecliptic and equinox (default 2000). Lines beginning with #\n"
           "are comments. --kstars reads the JPL list of the kstars-data package\n"
           "(default " << default_kstars_list << "). An existing CATALOG is replaced only\n"
           "with --force.\n";
}

// 0h of a date "YYYY-MM-DD" as a Julian Date.
std::optional<double> date_jd(const std::string& text) {
    int year = 0, month = 0, day = 0;
    // The dashes are read as characters of their own; left in the stream, they would be taken as
    // the minus sign of the month and the day.
    char dash1 = 0, dash2 = 0;
    std::istringstream in(text);
    // Extraction stops at the first part that does not fit, so an empty text, as when --date was
    // not given, ends here as nullopt.
    if (!(in >> year >> dash1 >> month >> dash2 >> day) || dash1 != '-' || dash2 != '-' || month < 1 || month > 12 ||
        day < 1 || day > 31)
        return std::nullopt;
    return korvalis::julian_date_from_calendar(day, month, year, korvalis::CalendarRule::gregorian_from_1582);
}

// What either reader hands to main. The other members count only when readable is true; read_csv
// sets it once the file is open, read_kstars only after the layout of the list has been checked.
struct ReadList {
    bool readable = false;
    std::vector<korvalis::MinorPlanetSource> sources;
    int bad_lines = 0;
    // Filled by read_kstars alone; for a CSV list it stays 0 and main takes the date from --date.
    double elements_jd = 0.0;
};

// Reads on past bad lines, so one run names every line that needs mending; main then decides
// whether the count stops the catalog.
ReadList read_csv(const std::filesystem::path& path) {
    ReadList list;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "korvalis-mpc: cannot read " << path.string() << "\n";
        return list;
    }
    list.readable = true;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const korvalis::MinorPlanetLine parsed = korvalis::minor_planet_from_csv_line(line);
        if (parsed.minor_planet) list.sources.push_back(*parsed.minor_planet);
        else if (!parsed.problem.empty()) {
            std::cerr << path.string() << ":" << number << ": " << parsed.problem << "\n";
            ++list.bad_lines;
        }
    }
    return list;
}

#ifdef KORVALIS_MPC_JSON
// A value of the JPL list: numbers come as texts, missing ones as null.
std::optional<double> json_number(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    try {
        // std::stod throws both for text that is no number and for one out of range; the handler
        // turns either into a missing value, so one odd entry cannot end the whole run.
        return std::stod(value.get<std::string>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Works in two passes, because the date shared by the catalog is known only after every row has
// been read: the first collects orbits and counts their dates, the second moves the mean
// anomalies.
ReadList read_kstars(const std::filesystem::path& path) {
    ReadList list;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "korvalis-mpc: cannot read " << path.string() << "\n";
        return list;
    }
    // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
    // test catches together with a wrong layout.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("fields") || !doc.contains("data") || !doc["fields"].is_array() ||
        !doc["data"].is_array()) {
        std::cerr << "korvalis-mpc: " << path.string() << " is not the JPL small-body list\n";
        return list;
    }
    // Maps a field name to its position in each row, so the order of the columns in the list does
    // not matter.
    std::map<std::string, std::size_t> column;
    for (std::size_t k = 0; k < doc["fields"].size(); ++k)
        if (doc["fields"][k].is_string()) column[doc["fields"][k].get<std::string>()] = k;
    // Every name looked up in the row loop must be in this list. There column[...] would insert a
    // missing name with position 0 and quietly read the wrong value.
    for (const char* wanted : {"full_name", "H", "epoch_mjd", "e", "a", "i", "om", "w", "ma"}) {
        if (!column.count(wanted)) {
            std::cerr << "korvalis-mpc: " << path.string() << " has no field " << wanted << "\n";
            return list;
        }
    }
    list.readable = true;
    // Keeps each orbit's own date beside its elements until the common date has been chosen.
    struct Entry {
        korvalis::MinorPlanetSource source;
        double jd;
    };
    std::vector<Entry> entries;
    std::map<double, int> epochs;
    for (const nlohmann::json& row : doc["data"]) {
        // A row shorter than the field list would be indexed past its end below, since positions
        // in column run up to the last field.
        if (!row.is_array() || row.size() < doc["fields"].size() || !row[column["full_name"]].is_string()) {
            ++list.bad_lines;
            continue;
        }
        const auto named = korvalis::numbered_name_of(row[column["full_name"]].get<std::string>());
        if (!named) continue;  // an unnumbered body has no place in a numbered catalog
        const auto epoch = json_number(row[column["epoch_mjd"]]);
        const auto e = json_number(row[column["e"]]), a = json_number(row[column["a"]]);
        const auto i = json_number(row[column["i"]]), om = json_number(row[column["om"]]);
        const auto w = json_number(row[column["w"]]), ma = json_number(row[column["ma"]]);
        const auto h = json_number(row[column["H"]]);
        // The date and all six orbital elements are required. The magnitude is not in this test,
        // so a body without H stays in the list and gets 99.0 below.
        if (!epoch || !e || !a || !i || !om || !w || !ma) {
            std::cerr << "korvalis-mpc: " << named->number << " " << named->name << ": elements incomplete\n";
            ++list.bad_lines;
            continue;
        }
        korvalis::MinorPlanetSource s;
        s.number = named->number;
        s.name = named->name;
        s.mean_anomaly = *ma;
        s.perihelion_argument = *w;
        s.node_longitude = *om;
        s.inclination = *i;
        s.eccentricity = *e;
        s.semi_major_axis = *a;
        s.magnitude = h.value_or(99.0);
        entries.push_back({s, *epoch + mjd_offset});
        // Exact comparison of the floating-point keys is sound here, because equal source dates go
        // through the same addition and give the same double.
        ++epochs[*epoch + mjd_offset];
    }
    // One date serves the whole catalog: the most common one, and every
    // other orbit's mean anomaly is carried to it along its mean motion.
    int most = 0;
    // The map runs from the earliest date to the latest and only a larger count replaces the
    // choice, so on a tie the earliest wins: with counts 5, 9, 9 the second date is kept.
    for (const auto& [jd, count] : epochs)
        if (count > most) most = count, list.elements_jd = jd;
    for (Entry& entry : entries) {
        // Orbits already at the common date keep their anomaly untouched. The mean motion follows
        // from the semi-major axis, so one that is not positive is not carried either.
        if (entry.jd != list.elements_jd && entry.source.semi_major_axis > 0.0)
            entry.source.mean_anomaly = korvalis::mean_anomaly_at(entry.source.mean_anomaly,
                                                                  entry.source.semi_major_axis, entry.jd,
                                                                  list.elements_jd);
        list.sources.push_back(entry.source);
    }
    return list;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool force = false, kstars = false;
    std::string date, ecliptic = "2000";
    std::vector<std::string> files;
    // Walks by index because --date and --ecliptic also consume the next argument. When one of
    // them comes last, with no value after it, it falls through to the unknown-option branch and
    // ends with the usage text.
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "--force") force = true;
        else if (arg == "--kstars") kstars = true;
        else if ((arg == "--date" || arg == "--ecliptic") && k + 1 < args.size()) (arg == "--date" ? date : ecliptic) = args[++k];
        else if (arg == "-h" || arg == "--help") { print_usage(std::cout); return 0; }
        else if (!arg.empty() && arg[0] == '-') { print_usage(std::cerr); return 2; }
        else files.push_back(arg);
    }
    // A single name after --kstars is the catalog to write, so the default list goes in front of
    // it and files[0] is the source in either mode.
    if (kstars && files.size() == 1) files.insert(files.begin(), default_kstars_list);
    if (files.size() != 2) {
        print_usage(std::cerr);
        return 2;
    }
    const std::filesystem::path source = files[0], catalog = files[1];
    // Tested before any reading, so a refusal comes at once and not after a long list has been
    // worked through.
    if (std::filesystem::exists(catalog) && !force) {
        std::cerr << "korvalis-mpc: " << catalog.string() << " exists; give --force to replace it\n";
        return 1;
    }
    korvalis::MinorPlanetCatalogDescription description;
    description.catalog_name = catalog.filename().string();
    description.source_name = source.filename().string();
    ReadList list;
    if (kstars) {
#ifdef KORVALIS_MPC_JSON
        // This list brings its own date, the one read_kstars chose; --date and --ecliptic have no
        // effect in this mode.
        list = read_kstars(source);
        description.elements_jd = list.elements_jd;
        description.ecliptic_year = 2000.0f;
        description.source_description = "JPL SMALL-BODY LIST, J2000.0";
        description.absolute_magnitudes = true;
#else
        std::cerr << "korvalis-mpc: built without the JSON library (nlohmann-json3-dev); --kstars is not available\n";
        return 2;
#endif
    } else {
        const std::optional<double> jd = date_jd(date);
        // std::atof gives 0 for text that is no number, so such an --ecliptic fails the test
        // below. Comparing with == is exact, as both years are whole numbers a double holds
        // precisely.
        const double year = std::atof(ecliptic.c_str());
        if (!jd || !(year == 1950.0 || year == 2000.0)) {
            std::cerr << "korvalis-mpc: give the elements' --date YYYY-MM-DD and --ecliptic 2000 or 1950\n";
            return 2;
        }
        list = read_csv(source);
        description.elements_jd = *jd;
        description.ecliptic_year = static_cast<float>(year);
        description.source_description = "ELEMENTS OF " + date;
    }
    // The reader has already printed the reason, so nothing more is said here.
    if (!list.readable) return 1;
    // A hand-made list with a bad line is mended by its author; the KStars
    // list is not ours, so its few unusable lines are left out.
    if (!kstars && list.bad_lines > 0) {
        std::cerr << "korvalis-mpc: " << list.bad_lines << " bad line(s); no catalog written\n";
        return 1;
    }
    const korvalis::MinorPlanetCatalogBuild build = korvalis::build_minor_planet_catalog(list.sources, description);
    std::size_t beyond = 0;
    for (const std::string& problem : build.problems) {
        // Recognises these problems by their wording, which must stay in step with the text
        // build_minor_planet_catalog produces. They are only counted, for the closing line, while
        // others are printed one by one.
        if (problem.find("outside 1 to 32767") != std::string::npos) ++beyond;
        else std::cerr << "korvalis-mpc: left out " << problem << "\n";
    }
    // Numbers out of range do not stop a hand-made list, but any other problem does; for the
    // KStars list the bodies concerned are just left out.
    if (!kstars && build.problems.size() > beyond) {
        std::cerr << "korvalis-mpc: no catalog written\n";
        return 1;
    }
    // Also keeps the range printed at the end meaningful, since it needs at least one record.
    if (build.records.empty()) {
        std::cerr << "korvalis-mpc: no minor planet to write\n";
        return 1;
    }
    try {
        korvalis::write_minor_planet_catalog(catalog, build);
    } catch (const korvalis::Failure& failure) {
        std::cerr << "korvalis-mpc: " << failure.what() << "\n";
        return 1;
    }
    // The last number is inclusive, hence the minus one: a first number of 1 and a total of 500
    // print as 1 to 500.
    std::cout << "korvalis-mpc: minor planets " << build.header.first << " to "
              << build.header.first + build.header.total - 1 << " written to " << catalog.string();
    if (beyond > 0) std::cout << " (" << beyond << " numbered above 32767 left out)";
    std::cout << "\n";
    return 0;
}
