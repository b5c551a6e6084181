// korvalis-sky: the sky file of the pictures (KORVALIS.SKY) from Debian's
// kstars-data: the stars to a magnitude limit (6.5 unless told) with their
// names, J2000.0 places, proper motions and magnitudes, and the Western
// constellation lines through them.
//
//   korvalis-sky [--kstars DIR] [--limit MAG] OUTPUT
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "kstars_files.h"

namespace {

using namespace korvalis;

// The star's place in the sorted vector of these is the number the L lines use for it.
struct OutputStar {
    KStarsStar star;
    std::string name;
};

int fail(const std::string& message) {
    std::cerr << "korvalis-sky: " << message << "\n";
    return 1;
}

// Falls back from proper name to designation to catalog number: a star without a name entry and
// with hd 1234 becomes "HD 1234". With none of them the name is empty, and its S line ends after
// the magnitude.
std::string display_name(const KStarsName* name, std::int32_t hd) {
    if (name != nullptr && !name->name.empty()) return name->name;
    if (name != nullptr && !name->designation.empty()) return name->designation;
    return hd > 0 ? "HD " + std::to_string(hd) : std::string{};
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = "/usr/share/kstars";
    double limit = 6.5;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option given last, without its value, fails this test and ends up in the final branch
        // as an unknown argument.
        if (argument == "--kstars" && i + 1 < argc) {
            folder = argv[++i];
        } else if (argument == "--limit" && i + 1 < argc) {
            char* end = nullptr;
            limit = std::strtod(argv[++i], &end);
            // Text left after the number, as in "6.5x", is refused. So are nan and inf, which
            // strtod accepts: a comparison with NaN is always false, so the filter below would
            // keep every star.
            if (*end != '\0' || !std::isfinite(limit)) return fail("--limit takes a magnitude");
        } else if (argument == "--help" || argument == "-h") {
            std::cout << "usage: korvalis-sky [--kstars DIR] [--limit MAG] OUTPUT\n"
                         "Writes the bright stars (to magnitude 6.5) and the constellation lines of\n"
                         "kstars-data (DIR, /usr/share/kstars unless given) as a KORVALIS sky file.\n";
            return 0;
        } else if (!argument.empty() && argument[0] != '-' && output.empty()) {
            output = argument;
        } else {
            return fail("unknown argument '" + argument + "' (see --help)");
        }
    }
    if (output.empty()) return fail("name the file to write (see --help)");

    const auto open = [&folder](const char* name, std::ios::openmode mode) {
        return std::ifstream(folder / name, mode);
    };
    std::ifstream named_file = open("namedstars.dat", std::ios::binary);
    std::ifstream names_file = open("starnames.dat", std::ios::binary);
    std::ifstream unnamed_file = open("unnamedstars.dat", std::ios::binary);
    std::ifstream lines_file = open("clines.dat", std::ios::in);
    if (!named_file || !names_file || !unnamed_file || !lines_file)
        return fail("kstars-data files not found in " + folder.string() +
                    " (namedstars.dat, starnames.dat, unnamedstars.dat, clines.dat)");
    const KStarsReading named = read_kstars_stars(named_file);
    if (!named.problem.empty()) return fail("namedstars.dat: " + named.problem);
    const KStarsNames names = read_kstars_names(names_file);
    if (!names.problem.empty()) return fail("starnames.dat: " + names.problem);
    // Names belong to stars by position alone, so the counts must agree before names.names[i] is
    // paired with named.stars[i].
    if (names.names.size() != named.stars.size()) return fail("starnames.dat does not match namedstars.dat");
    const KStarsReading unnamed = read_kstars_stars(unnamed_file);
    if (!unnamed.problem.empty()) return fail("unnamedstars.dat: " + unnamed.problem);
    const auto chains = read_constellation_chains(lines_file);

    // The stars the lines go through are kept whatever their magnitude.
    std::map<std::int32_t, bool> on_a_line;
    // Only the presence of a key matters; a star shared by several chains is entered once.
    for (const auto& chain : chains)
        for (std::int32_t hd : chain) on_a_line[hd] = true;
    std::vector<OutputStar> stars;
    // With the limit 6.5 a star of 6.5 is kept, and one of 7.2 only if a chain names its HD
    // number. An hd of 0 means no number and must not match a chain.
    const auto take = [&](const KStarsStar& star, const KStarsName* name) {
        if (star.magnitude > limit && !(star.hd > 0 && on_a_line.count(star.hd))) return;
        stars.push_back({star, display_name(name, star.hd)});
    };
    for (std::size_t i = 0; i < named.stars.size(); ++i) take(named.stars[i], &names.names[i]);
    for (const KStarsStar& star : unnamed.stars) take(star, nullptr);
    // Brightest first. Being stable, the sort keeps named stars ahead of unnamed ones of equal
    // magnitude, and the same input gives the same numbering.
    std::stable_sort(stars.begin(), stars.end(),
                     [](const OutputStar& a, const OutputStar& b) { return a.star.magnitude < b.star.magnitude; });
    std::map<std::int32_t, int> number_of_hd;
    // Must run after the sort, since the indexes, counted from 0, are what the L lines refer to.
    // emplace keeps the first entry, so of two records with one HD number the brighter is used.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i].star.hd > 0) number_of_hd.emplace(stars[i].star.hd, static_cast<int>(i));

    const std::filesystem::path target = output;
    // Written beside the target, so the rename stays within one folder and an existing sky file is
    // untouched until the new one is complete.
    const std::filesystem::path partial = target.string() + ".partial";
    {
        // The enclosing block closes this stream before the file is renamed.
        std::ofstream out(partial);
        if (!out) return fail("cannot write " + partial.string());
        out << "# KORVALIS sky file: bright stars and constellation lines, made by korvalis-sky\n"
               "# from kstars-data (Hipparcos/Tycho stars, Western constellation lines).\n"
               "# S RA(h) Dec(deg) pmRA(s/century) pmDec(\"/century) mag name; L star numbers of a line\n";
        char text[160];
        for (const OutputStar& s : stars) {
            // At a pole the cosine nears zero and the division would run away, so the RA motion is
            // written as 0 there. Elsewhere, 150 mas a year at Dec 60 gives 15 arcseconds a
            // century, 1 second of time, and 2 after dividing by 0.5.
            const double cos_dec = std::cos(s.star.dec_degrees * 0.017453292519943278);
            // mas a year to a century is x 0.1; the motion in RA is along the
            // great circle, so divided by cos Dec and turned into seconds of time.
            const double pm_ra = cos_dec > 1e-9 ? s.star.pm_ra_mas * 0.1 / 15.0 / cos_dec : 0.0;
            const double pm_dec = s.star.pm_dec_mas * 0.1;
            // Takes off one turn at most: 24.5 becomes 0.5 and 24.0 becomes 0.
            const double ra = s.star.ra_hours >= 24.0 ? s.star.ra_hours - 24.0 : s.star.ra_hours;
            std::snprintf(text, sizeof text, "S %.6f %.5f %.4f %.3f %.2f ", ra, s.star.dec_degrees, pm_ra, pm_dec,
                          s.star.magnitude);
            std::string name = s.name;
            // Each star is one line of the file, so a line break inside a name would split its
            // record.
            std::replace(name.begin(), name.end(), '\n', ' ');
            out << text << name << "\n";
        }
        int segments = 0, broken = 0;
        for (const auto& chain : chains) {
            std::vector<int> run;
            // Writes the stars gathered so far as one line and starts afresh. A single star makes
            // no line and is dropped; a run of four adds three segments.
            const auto flush = [&] {
                if (run.size() >= 2) {
                    out << "L";
                    for (int n : run) out << ' ' << n;
                    out << "\n";
                    segments += static_cast<int>(run.size()) - 1;
                }
                run.clear();
            };
            for (std::int32_t hd : chain) {
                const auto found = number_of_hd.find(hd);
                // A star that was not found cuts the chain, because joining its neighbours would
                // draw a line that is not in the figure. For a, b, x, c, d with x missing, the
                // output is one line a b and one line c d: two segments, one broken.
                if (found == number_of_hd.end()) {
                    ++broken;
                    flush();
                    continue;
                }
                run.push_back(found->second);
            }
            flush();
        }
        out << "# " << stars.size() << " stars, " << segments << " line segments";
        if (broken > 0) out << ", " << broken << " line stars not in the lists";
        out << "\n";
        // Flushing brings out write errors such as a full disk here, before the rename can replace
        // a good file.
        if (!out.flush()) return fail("cannot write " + partial.string());
        std::cout << stars.size() << " stars, " << segments << " line segments written to " << target.string() << "\n";
    }
    std::error_code error;
    // The error_code form reports failure without throwing, so it ends in the same kind of message
    // as the others.
    std::filesystem::rename(partial, target, error);
    if (error) return fail("cannot replace " + target.string() + ": " + error.message());
    return 0;
}
