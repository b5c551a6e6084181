/*
 * Converts between the 46 stored bytes and a CatalogRecord, and gives the values and limits the
 * searches work with. Decoding and encoding share one table of offsets, so a field moved there
 * moves in both directions. Decoding accepts any bytes and does not judge them;
 * is_usable_catalog_record is the separate test to make before a record is used as a star.
 */
#include "stars/catalog_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace korvalis {

namespace {

// Absurdly large motions would throw a precessed place anywhere in the sky.
// Ten degrees a century in declination and ten hours a century in right
// ascension (which grows as a star nears the pole) are far above any star's.
constexpr float largest_pm_ra = 36000.0f;   // s/cy
constexpr float largest_pm_dec = 36000.0f;  // "/cy

// Texts take 8 bytes, the four numbers from 24 on take 4, and the magnitude takes the last 2. The
// gap from 40 to 43 is neither read nor passed on.
constexpr std::size_t designation_at = 0, name_at = 8, catalog_number_at = 16, ra_at = 24, dec_at = 28,
                      pm_ra_at = 32, pm_dec_at = 36, mag_at = 44;

// Bytes are joined lowest first, so the result does not depend on the machine's byte order or on
// alignment: 10 27 00 00 (hex) is 10000.
std::uint32_t read_u32(std::span<const std::byte, catalog_record_size> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

void write_u32(CatalogBytes& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::byte>((v >> (8 * i)) & 0xFFu);
}

CatalogText read_text(std::span<const std::byte, catalog_record_size> b, std::size_t at) {
    CatalogText text;
    for (std::size_t i = 0; i < catalog_text_size; ++i) {
        // Through unsigned char, bytes from 0x80 up stay above 0x20 and are kept; as a signed char
        // they would be negative and turn into blanks.
        const auto c = static_cast<unsigned char>(b[at + i]);
        text[i] = (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
    }
    return text;
}

void write_text(CatalogBytes& b, std::size_t at, const CatalogText& text) {
    for (std::size_t i = 0; i < catalog_text_size; ++i) b[at + i] = static_cast<std::byte>(text[i]);
}

}  // namespace

CatalogRecord decode_catalog_record(std::span<const std::byte, catalog_record_size> bytes) {
    CatalogRecord r;
    r.designation = read_text(bytes, designation_at);
    r.name = read_text(bytes, name_at);
    r.catalog_number = read_text(bytes, catalog_number_at);
    r.ra_ms = static_cast<std::int32_t>(read_u32(bytes, ra_at));
    r.dec_cas = static_cast<std::int32_t>(read_u32(bytes, dec_at));
    r.pm_ra = std::bit_cast<float>(read_u32(bytes, pm_ra_at));
    r.pm_dec = std::bit_cast<float>(read_u32(bytes, pm_dec_at));
    // The 16 bits are joined unsigned and only then read as signed, which keeps magnitudes below
    // zero: 0xFF38 is -200, or magnitude -2.00.
    r.mag_x100 = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[mag_at]) |
                                           static_cast<std::uint16_t>(bytes[mag_at + 1]) << 8);
    return r;
}

CatalogBytes encode_catalog_record(const CatalogRecord& record) {
    // The braces zero the whole array; no write below touches bytes 40 to 43, so they depend on
    // this.
    CatalogBytes b{};
    write_text(b, designation_at, record.designation);
    write_text(b, name_at, record.name);
    write_text(b, catalog_number_at, record.catalog_number);
    write_u32(b, ra_at, static_cast<std::uint32_t>(record.ra_ms));
    write_u32(b, dec_at, static_cast<std::uint32_t>(record.dec_cas));
    write_u32(b, pm_ra_at, std::bit_cast<std::uint32_t>(record.pm_ra));
    write_u32(b, pm_dec_at, std::bit_cast<std::uint32_t>(record.pm_dec));
    const auto mag = static_cast<std::uint16_t>(record.mag_x100);
    b[mag_at] = static_cast<std::byte>(mag & 0xFFu);
    b[mag_at + 1] = static_cast<std::byte>(mag >> 8);
    return b;
}

bool is_usable_catalog_record(const CatalogRecord& record) {
    constexpr std::int32_t day_ms = 24 * 3600 * 1000;
    constexpr std::int32_t pole_cas = 90 * 360000;
    // 24 h itself (86,400,000 ms) is refused, since it is the same place as 0 h, but both poles
    // (±32,400,000) are accepted.
    return record.ra_ms >= 0 && record.ra_ms < day_ms && record.dec_cas >= -pole_cas &&
           record.dec_cas <= pole_cas && std::isfinite(record.pm_ra) && std::isfinite(record.pm_dec) &&
           std::fabs(record.pm_ra) <= largest_pm_ra && std::fabs(record.pm_dec) <= largest_pm_dec;
}

std::int64_t catalog_record_count(std::uint64_t file_length) {
    const std::uint64_t whole = file_length / catalog_record_size;
    // Comparing twice the rest with 46 rounds without floating point. 69 bytes are 1.5 records:
    // the rest 23 doubles to 46 and 1 is odd, so the count is 2. 115 bytes are 2.5 records and the
    // count stays at 2.
    const std::uint64_t twice_rest = 2 * (file_length % catalog_record_size);
    std::uint64_t count = whole;
    if (twice_rest > catalog_record_size || (twice_rest == catalog_record_size && whole % 2 == 1)) ++count;
    return static_cast<std::int64_t>(count);
}

double catalog_ra_hours(const CatalogRecord& record) { return record.ra_ms / 3600000.0; }
// A degree is 3600 arcseconds of 100 units each, so 360,000 units.
double catalog_dec_degrees(const CatalogRecord& record) { return record.dec_cas / 360000.0; }
float catalog_magnitude(const CatalogRecord& record) { return static_cast<float>(record.mag_x100) / 100.0f; }

// The view points into the given field and must not outlive it, so do not pass a temporary and
// keep the result.
std::string_view stored_text(const CatalogText& text) { return {text.data(), text.size()}; }

std::string_view trimmed_text(const CatalogText& text) {
    std::string_view s = stored_text(text);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A text of exactly 8 characters fills the field; no terminating null is stored, so the field is
// not a C string.
CatalogText catalog_text(std::string_view text) {
    CatalogText field;
    field.fill(' ');
    std::memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
    return field;
}

}  // namespace korvalis
