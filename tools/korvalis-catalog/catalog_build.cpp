/*
 * Turns star-list text into catalog records in two steps, parsing a line into a star and then
 * building a record from it. Either step can refuse with a problem text, and one loop counts and
 * reports both kinds.
 */
#include "catalog_build.h"

#include <string>

#include "stars/catalog_import.h"
#include "stars/catalog_writer.h"

namespace korvalis {

CatalogBuildReport read_star_list(std::istream& in, const std::string& source_name, StarListKind kind,
                                  std::ostream& messages, const std::function<void(const CatalogRecord&)>& take) {
    CatalogBuildReport report;
    std::string line;
    long line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        const StarLine parsed = kind == StarListKind::kstars ? star_from_kstars_line(line) : star_from_csv_line(line);
        std::string problem = parsed.problem;
        if (parsed.star) {
            const CatalogRecordBuild build = catalog_record_from(*parsed.star);
            if (build.record) {
                take(*build.record);
                ++report.records;
            }
            problem = build.problem;
        }
        // A line that yields neither a star nor a problem passes uncounted and without a message.
        if (!problem.empty()) {
            ++report.bad_lines;
            messages << source_name << ":" << line_number << ": " << problem << "\n";
        }
    }
    return report;
}

bool has_catalog_type(const std::filesystem::path& path) {
    const std::string type = path.extension().string();
    // The length test comes first so the indexing stays in range: ".CC1" and ".cc7" pass, ".CC10"
    // has five characters and fails.
    return type.size() == 4 && type[0] == '.' && (type[1] == 'C' || type[1] == 'c') &&
           (type[2] == 'C' || type[2] == 'c') && type[3] >= '0' && type[3] <= '9';
}

}  // namespace korvalis
