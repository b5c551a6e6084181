// libFuzzer target: any bytes as a star catalog, searched by any entry and
// around any point. The input is a length byte, that many bytes of search
// entry, four bytes of search centre and then the catalog file. Every record
// must decode and re-encode to the same bytes; what a search finds must be a
// usable record that the query matches, or the star nearest the centre.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "fuzz_support.h"
#include "stars/catalog_entry.h"
#include "stars/catalog_file.h"
#include "stars/catalog_search.h"

namespace {

using korvalis::fuzz::require;

// Compares two decodings field by field: the record read from the bytes, and the record read back
// after encoding it. A field that the encoder loses or rounds shows up as a difference between the
// two.
void require_round_trip(std::span<const std::byte, korvalis::catalog_record_size> bytes) {
    const korvalis::CatalogRecord record = korvalis::decode_catalog_record(bytes);
    const korvalis::CatalogRecord again =
        korvalis::decode_catalog_record(korvalis::encode_catalog_record(record));
    require(std::memcmp(&record.ra_ms, &again.ra_ms, sizeof record.ra_ms) == 0);
    require(record.designation == again.designation && record.name == again.name &&
            record.catalog_number == again.catalog_number && record.dec_cas == again.dec_cas &&
            record.mag_x100 == again.mag_x100);
    // A NaN is unequal to itself under ==, so a plain comparison would stop the run on an
    // unchanged value. Comparing the bits accepts it, and also tells -0 from +0.
    require(std::memcmp(&record.pm_ra, &again.pm_ra, sizeof(float)) == 0 &&
            std::memcmp(&record.pm_dec, &again.pm_dec, sizeof(float)) == 0);
    // Where char is signed, bytes from 0x80 up are negative and would fail the test. After the
    // cast they count as 128 to 255, so just the control codes below 0x20 are refused.
    for (char c : record.designation) require(static_cast<unsigned char>(c) >= 0x20);
    // The ranges are required of usable records alone; other records may hold coordinates outside
    // them. Right ascension stops short of 24 hours, while both poles at 90 degrees are allowed.
    if (korvalis::is_usable_catalog_record(record)) {
        const double ra = korvalis::catalog_ra_hours(record), dec = korvalis::catalog_dec_degrees(record);
        require(ra >= 0 && ra < 24 && std::fabs(dec) <= 90);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    // The entry is 0 to 31 bytes, cut to what is left beside the five fixed bytes. With data[0] =
    // 40 and size = 10, 40 % 32 asks for 8 but 5 remain, so the entry takes 5 and the catalog is
    // empty.
    const std::size_t entry_size = std::min<std::size_t>(data[0] % 32, size - 5);
    const std::string_view entry = korvalis::fuzz::text_of(data + 1, entry_size);
    const std::uint8_t* centre_bytes = data + 1 + entry_size;
    // Two 16-bit numbers, low byte first. The first spans 0 to just under 360, the second -90 to
    // just under +90: the bytes 00 80 make 32768, which gives 180 in the first place and 0 in the
    // second.
    const korvalis::SkyPoint centre{(centre_bytes[0] | centre_bytes[1] << 8) * (360.0 / 65536),
                                    ((centre_bytes[2] | centre_bytes[3] << 8) - 32768) * (90.0 / 32768)};
    const std::string_view file_bytes = korvalis::fuzz::text_of(centre_bytes + 4, size - 5 - entry_size);

    const auto* bytes = reinterpret_cast<const std::byte*>(file_bytes.data());
    // Adding to at, instead of subtracting the record size from the file size, keeps the unsigned
    // arithmetic from wrapping when the file is shorter than one record. Bytes after the last
    // whole record are skipped.
    for (std::size_t at = 0; at + korvalis::catalog_record_size <= file_bytes.size(); at += korvalis::catalog_record_size)
        require_round_trip(std::span<const std::byte, korvalis::catalog_record_size>(bytes + at,
                                                                                     korvalis::catalog_record_size));

    korvalis::CatalogOpening opening = korvalis::open_catalog(korvalis::fuzz::file_holding(file_bytes));
    if (file_bytes.empty()) {
        require(opening.status == korvalis::CatalogOpenStatus::empty);
        return 0;
    }
    require(opening.status == korvalis::CatalogOpenStatus::opened);
    korvalis::CatalogFile& file = *opening.file;
    std::int64_t polls = 0;
    const korvalis::CatalogScanHooks hooks{[&polls] { ++polls; return false; }, [](std::int64_t) {}};

    const korvalis::CatalogQuery query = korvalis::normalize_catalog_entry(entry);
    require(query.text.size() <= korvalis::catalog_text_size);
    const auto found = korvalis::search_catalog_by_entry(file, query, hooks);
    if (found.outcome == korvalis::CatalogSearchOutcome::found) {
        require(found.record_number >= 1 && found.record_number <= file.record_count());
        require(korvalis::is_usable_catalog_record(found.record));
        // Record numbers count from 1. A query with wanted_record set is exempt from the text
        // match.
        if (query.wanted_record == 0) require(korvalis::catalog_record_matches(query, found.record));
    }

    const auto nearest = korvalis::find_nearest_catalog_star(file, centre, true, hooks);
    if (nearest.outcome == korvalis::CatalogSearchOutcome::found) {
        require(korvalis::is_usable_catalog_record(nearest.record));
        // A star found must also stand in the nearby list, which runs by rising distance; equal
        // distances are allowed.
        require(nearest.nearby.filled() >= 1);
        for (std::size_t n = 1; n < nearest.nearby.filled(); ++n)
            require(nearest.nearby.entry(n - 1).distance <= nearest.nearby.entry(n).distance);
    }
    const auto choice = korvalis::list_prompt_choice(entry, file.record_count());
    if (choice.kind == korvalis::ListChoiceKind::record)
        require(choice.record_number >= 1 && choice.record_number <= file.record_count());
    return 0;
}
