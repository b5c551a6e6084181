// libFuzzer target: any bytes as a minor-planet catalog. Opening must either
// refuse the file or give a header whose records the file holds; every
// record must read without a crash, and its packed name must unpack to
// characters of codes 32 to 95 only.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bodies/minor_planet_catalog.h"
#include "bodies/packed_text.h"
#include "fuzz_support.h"

namespace {

using korvalis::fuzz::require;

void require_printable(const std::string& text) {
    for (char c : text) require(c >= 32 && c <= 95);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = korvalis::fuzz::text_of(data, size);
    const auto* bytes = reinterpret_cast<const std::byte*>(input.data());
    const std::string unpacked = korvalis::unpack_text(std::span<const std::byte>(bytes, size));
    require(unpacked.size() == size / 3 * 4);
    require_printable(unpacked);
    const auto repacked = korvalis::pack_text(unpacked, size / 3 * 3);
    require(korvalis::unpack_text(repacked) == unpacked);

    auto opening = korvalis::open_minor_planet_catalog(korvalis::fuzz::file_holding(input));
    if (opening.status != korvalis::MinorPlanetCatalogStatus::opened) return 0;
    korvalis::MinorPlanetCatalog& catalog = *opening.catalog;
    const auto& header = catalog.header();
    require(header.first > 0 && header.total > 0);
    require(static_cast<std::uint64_t>(header.total + 1) * korvalis::minor_planet_record_size <= size);
    require_printable(header.catalog_name);
    require_printable(header.source_name);
    require_printable(header.source_description);
    (void)korvalis::elements_jd_of(header);
    (void)korvalis::ecliptic_epoch_jd_of(header);
    for (std::int32_t number = header.first; number <= korvalis::last_number(header); ++number) {
        const auto record = catalog.read_record(korvalis::record_of_number(header, number));
        require(record.has_value());
        require_printable(record->name);
        (void)korvalis::trimmed_name(*record);
        if (korvalis::has_usable_elements(*record))
            require(record->eccentricity >= 0 && record->eccentricity < 1 && record->semi_major_axis > 0);
    }
    require(!catalog.read_record(static_cast<std::int64_t>(size / korvalis::minor_planet_record_size) + 1).has_value());
    return 0;
}
