// korvalis-catalog: builds a star catalog file (.CC1) for KORVALIS from a
// plain CSV star list or from the KStars Hipparcos-Tycho list.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "catalog_build.h"
#include "platform/failure.h"
#include "stars/catalog_writer.h"

namespace {

constexpr const char* default_kstars_list = "/usr/share/kstars/stars.dat";

void print_usage(std::ostream& out) {
    out << "usage: korvalis-catalog [--force] LIST.csv CATALOG.CC1\n"
           "       korvalis-catalog [--force] --kstars [STARS.DAT] CATALOG.CC1\n"
           "\n"
           "LIST.csv has one star a line: designation, name, catalog number,\n"
           "RA (decimal hours, J2000.0), Dec (decimal degrees), proper motion in RA\n"
           "(seconds of time per century), in Dec (arcseconds per century), magnitude.\n"
           "Lines beginning with # are comments. --kstars reads the Hipparcos-Tycho\n"
           "list of the kstars-data package (default " << default_kstars_list << ").\n"
           "An existing CATALOG is replaced only with --force.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool force = false;
    bool kstars = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--force") force = true;
        else if (arg == "--kstars") kstars = true;
        else if (arg == "-h" || arg == "--help") { print_usage(std::cout); return 0; }
        else if (!arg.empty() && arg[0] == '-') { print_usage(std::cerr); return 2; }
        else files.push_back(arg);
    }
    if (kstars && files.size() == 1) files.insert(files.begin(), default_kstars_list);
    if (files.size() != 2) {
        print_usage(std::cerr);
        return 2;
    }
    const std::filesystem::path source = files[0];
    const std::filesystem::path catalog = files[1];
    if (!korvalis::has_catalog_type(catalog)) {
        std::cerr << "korvalis-catalog: " << catalog.string() << ": KORVALIS reads catalogs of type .CCn only\n";
        return 2;
    }
    if (std::filesystem::exists(catalog) && !force) {
        std::cerr << "korvalis-catalog: " << catalog.string() << " exists; give --force to replace it\n";
        return 1;
    }
    std::ifstream in(source);
    if (!in) {
        std::cerr << "korvalis-catalog: cannot read " << source.string() << "\n";
        return 1;
    }
    korvalis::CatalogBuildReport report;
    try {
        // Records go to the new file as they are read; it replaces the
        // catalog only once the whole list has gone through.
        korvalis::CatalogFileWriter writer(catalog);
        report = korvalis::read_star_list(in, source.string(),
                                          kstars ? korvalis::StarListKind::kstars : korvalis::StarListKind::csv,
                                          std::cerr, [&](const korvalis::CatalogRecord& record) { writer.add(record); });
        if (in.bad()) {
            std::cerr << "korvalis-catalog: cannot read " << source.string() << "\n";
            return 1;
        }
        // A hand-made list with a bad line is fixed by its author; the KStars
        // list is not ours, so its few unusable lines are left out.
        if (!kstars && report.bad_lines > 0) {
            std::cerr << "korvalis-catalog: " << report.bad_lines << " bad line(s); no catalog written\n";
            return 1;
        }
        writer.commit();
    } catch (const korvalis::Failure& failure) {
        std::cerr << "korvalis-catalog: " << failure.what() << "\n";
        return 1;
    }
    std::cout << "korvalis-catalog: " << report.records << " stars written to " << catalog.string();
    if (report.bad_lines > 0) std::cout << " (" << report.bad_lines << " lines left out)";
    std::cout << "\n";
    return 0;
}
