/*
 * Translates between the 64-byte records of the catalog file and their structs, and reads single
 * records from an opened file. Opening checks the size and the header first and hands out a
 * catalog object only when they agree; that object owns the stream and seeks anew for each record.
 * The encoders mirror the decoders byte for byte, so an offset changed in one must change in the
 * other.
 */
#include "bodies/minor_planet_catalog.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>

#include "astro/epochs.h"
#include "bodies/packed_text.h"

namespace korvalis {

namespace {

// Numbers are copied as raw bytes with no swapping, so a big-endian machine would misread every
// one of them.
static_assert(std::endian::native == std::endian::little, "the catalog is read in the machine's byte order");

// Copied with memcpy because some fields are not aligned for their type, such as the 4-byte date
// at offset 6. The caller must keep offset plus size within the 64 bytes.
template <typename T>
T read_at(std::span<const std::byte, minor_planet_record_size> bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T>
void write_at(MinorPlanetBytes& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// The size counts packed bytes, not characters: four characters take three bytes, so 9 bytes give
// 12 characters and 30 give 40.
std::string text_at(std::span<const std::byte, minor_planet_record_size> bytes, std::size_t offset, std::size_t size) {
    return unpack_text(bytes.subspan(offset, size));
}

void put_text(MinorPlanetBytes& bytes, std::size_t offset, std::size_t size, std::string_view text) {
    const std::vector<std::byte> packed = pack_text(text, size);
    std::memcpy(bytes.data() + offset, packed.data(), packed.size());
}

std::string without_trailing_blanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The comparison is strict, so a year of exactly 1950 counts as Besselian.
constexpr double julian_ecliptic_after = 1950.0;

}  // namespace

namespace {
// Byte 32 of the header (unused before) holds 'H' when the magnitudes are H.
constexpr std::size_t magnitude_kind_offset = 32;
constexpr std::uint8_t absolute_magnitude_mark = 'H';
}  // namespace

// Only decodes; whether the marker and the counts make sense is checked by
// open_minor_planet_catalog.
MinorPlanetCatalogHeader decode_catalog_header(std::span<const std::byte, minor_planet_record_size> bytes) {
    MinorPlanetCatalogHeader h;
    h.marker = read_at<std::int16_t>(bytes, 0);
    h.total = read_at<std::int16_t>(bytes, 2);
    h.first = read_at<std::int16_t>(bytes, 4);
    h.date_value = read_at<std::int32_t>(bytes, 6);
    h.ecliptic_year = read_at<float>(bytes, 10);
    h.catalog_name = text_at(bytes, 14, 9);
    h.source_name = text_at(bytes, 23, 9);
    h.source_description = text_at(bytes, 34, 30);
    h.absolute_magnitudes = read_at<std::uint8_t>(bytes, magnitude_kind_offset) == absolute_magnitude_mark;
    return h;
}

MinorPlanetBytes encode_catalog_header(const MinorPlanetCatalogHeader& h) {
    // Starting from zeros gives byte 33 a fixed value and leaves the magnitude mark at zero unless
    // it is set below.
    MinorPlanetBytes bytes{};
    write_at(bytes, 0, h.marker);
    write_at(bytes, 2, h.total);
    write_at(bytes, 4, h.first);
    write_at(bytes, 6, h.date_value);
    write_at(bytes, 10, h.ecliptic_year);
    put_text(bytes, 14, 9, h.catalog_name);
    put_text(bytes, 23, 9, h.source_name);
    put_text(bytes, 34, 30, h.source_description);
    if (h.absolute_magnitudes) write_at(bytes, magnitude_kind_offset, absolute_magnitude_mark);
    return bytes;
}

// Bytes 14 and 15 are passed over; the six doubles then fill offsets 16 to 63 exactly.
MinorPlanetRecord decode_minor_planet_record(std::span<const std::byte, minor_planet_record_size> bytes) {
    MinorPlanetRecord r;
    r.name = text_at(bytes, 0, 12);
    r.blue_magnitude_x100 = read_at<std::int16_t>(bytes, 12);
    r.mean_anomaly = read_at<double>(bytes, 16);
    r.perihelion_argument = read_at<double>(bytes, 24);
    r.node_longitude = read_at<double>(bytes, 32);
    r.inclination = read_at<double>(bytes, 40);
    r.eccentricity = read_at<double>(bytes, 48);
    r.semi_major_axis = read_at<double>(bytes, 56);
    return r;
}

MinorPlanetBytes encode_minor_planet_record(const MinorPlanetRecord& r) {
    MinorPlanetBytes bytes{};
    put_text(bytes, 0, 12, r.name);
    write_at(bytes, 12, r.blue_magnitude_x100);
    write_at(bytes, 16, r.mean_anomaly);
    write_at(bytes, 24, r.perihelion_argument);
    write_at(bytes, 32, r.node_longitude);
    write_at(bytes, 40, r.inclination);
    write_at(bytes, 48, r.eccentricity);
    write_at(bytes, 56, r.semi_major_axis);
    return bytes;
}

std::string trimmed_name(const MinorPlanetRecord& record) { return without_trailing_blanks(record.name); }

// Compared after trimming, since a stored name comes back padded with blanks.
bool is_missing_record(const MinorPlanetRecord& record) { return trimmed_name(record) == "*"; }

bool has_usable_elements(const MinorPlanetRecord& r) {
    const double values[] = {r.mean_anomaly, r.perihelion_argument, r.node_longitude,
                             r.inclination,  r.eccentricity,        r.semi_major_axis};
    // The range test alone would let an infinite semi-major axis or a NaN angle through.
    for (double v : values) if (!std::isfinite(v)) return false;
    return r.eccentricity >= 0.0 && r.eccentricity < 1.0 && r.semi_major_axis > 0.0;
}

// The file keeps a whole number of days, so 2451544 stands for Julian Date 2451544.5, which is 0h.
double elements_jd_of(const MinorPlanetCatalogHeader& header) { return header.date_value + 0.5; }

bool is_julian_ecliptic(const MinorPlanetCatalogHeader& header) { return header.ecliptic_year > julian_ecliptic_after; }

double ecliptic_epoch_jd_of(const MinorPlanetCatalogHeader& header) {
    return is_julian_ecliptic(header) ? jd_from_julian_epoch(header.ecliptic_year)
                                      : jd_from_besselian_epoch(header.ecliptic_year);
}

std::int32_t last_number(const MinorPlanetCatalogHeader& header) {
    return std::int32_t{header.first} + std::int32_t{header.total} - 1;
}

// Record 1 is the header and the first minor planet sits in record 2: with first = 1, number 5 is
// in record 6. The range is not checked here, and the number just below first would give the
// header itself.
std::int64_t record_of_number(const MinorPlanetCatalogHeader& header, std::int32_t number) {
    return std::int64_t{number} + 2 - header.first;
}

MinorPlanetCatalog::MinorPlanetCatalog(std::ifstream stream, std::uint64_t length, MinorPlanetCatalogHeader header)
    : stream_(std::move(stream)), length_(length), header_(std::move(header)) {}

std::optional<MinorPlanetRecord> MinorPlanetCatalog::read_record(std::int64_t n) {
    // The division drops an incomplete record at the end of the file, and n below 1 is refused
    // before the cast to unsigned.
    if (n < 1 || static_cast<std::uint64_t>(n) > length_ / minor_planet_record_size) return std::nullopt;
    MinorPlanetBytes bytes{};
    // A short read leaves the stream in a failed state, in which the next seek would fail too.
    stream_.clear();
    // Records count from 1 and bytes from 0, so record 6 starts at byte 320.
    stream_.seekg(static_cast<std::streamoff>((n - 1) * static_cast<std::int64_t>(minor_planet_record_size)));
    stream_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The length was taken at opening; if the file has shrunk since, the read comes up short and
    // nothing is returned.
    if (stream_.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    return decode_minor_planet_record(bytes);
}

MinorPlanetCatalogOpening open_minor_planet_catalog(const std::filesystem::path& path) {
    MinorPlanetCatalogOpening opening;
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined also returns
    // here, with the default status of missing.
    if (!std::filesystem::is_regular_file(path, error)) return opening;  // missing
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error) {
        opening.status = MinorPlanetCatalogStatus::unreadable;
        return opening;
    }
    if (length == 0) {
        opening.status = MinorPlanetCatalogStatus::empty;
        return opening;
    }
    std::ifstream stream(path, std::ios::binary | std::ios::in);
    if (!stream) {
        opening.status = MinorPlanetCatalogStatus::unreadable;
        return opening;
    }
    // Set in advance, so that each early return below reports a corrupt file until all checks have
    // passed.
    opening.status = MinorPlanetCatalogStatus::corrupt;
    // Also keeps the count of records held, which subtracts one for the header, from wrapping
    // below zero.
    if (length < minor_planet_record_size) return opening;
    MinorPlanetBytes bytes{};
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (stream.gcount() != static_cast<std::streamsize>(bytes.size())) return opening;
    const MinorPlanetCatalogHeader header = decode_catalog_header(bytes);
    // Every number the header promises must have its whole record in the
    // file, so no request can read past its end.
    const std::uintmax_t records_held = length / minor_planet_record_size - 1;
    // The total is tested for being positive before its cast to unsigned. A file of 6400 bytes
    // holds 100 records, so it may promise 99 minor planets at most.
    if (header.marker != minor_planet_catalog_marker || header.total <= 0 || header.first <= 0 ||
        static_cast<std::uintmax_t>(header.total) > records_held || !std::isfinite(header.ecliptic_year))
        return opening;
    opening.status = MinorPlanetCatalogStatus::opened;
    opening.catalog.emplace(std::move(stream), length, header);
    return opening;
}

}  // namespace korvalis
