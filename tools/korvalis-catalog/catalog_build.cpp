#include "catalog_build.h"

#include <fstream>
#include <string>

#include "stars/catalog_import.h"
#include "stars/catalog_writer.h"

namespace korvalis {

CatalogBuildReport read_star_list(const std::filesystem::path& source, StarListKind kind, std::ostream& messages) {
    CatalogBuildReport report;
    std::ifstream in(source);
    if (!in) {
        messages << "korvalis-catalog: cannot read " << source.string() << "\n";
        return report;
    }
    report.readable = true;
    std::string line;
    long line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        const StarLine parsed = kind == StarListKind::kstars ? star_from_kstars_line(line) : star_from_csv_line(line);
        std::string problem = parsed.problem;
        if (parsed.star) {
            const CatalogRecordBuild build = catalog_record_from(*parsed.star);
            if (build.record) report.records.push_back(*build.record);
            problem = build.problem;
        }
        if (!problem.empty()) {
            ++report.bad_lines;
            messages << source.string() << ":" << line_number << ": " << problem << "\n";
        }
    }
    return report;
}

bool has_catalog_type(const std::filesystem::path& path) {
    const std::string type = path.extension().string();
    return type.size() == 4 && type[0] == '.' && (type[1] == 'C' || type[1] == 'c') &&
           (type[2] == 'C' || type[2] == 'c') && type[3] >= '0' && type[3] <= '9';
}

}  // namespace korvalis
