/*
 * Pins down the 46-byte record layout and the rules around it: encoding to exact bytes, decoding
 * back, cleaning of texts, counting records from a file length, and the test for usable values.
 * Most tests start from the one sample record built by betelgeuse() and either compare it or spoil
 * a copy. Changing a value in that sample therefore means working out the expected bytes again.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "stars/catalog_record.h"

namespace korvalis {
namespace {

CatalogRecord betelgeuse() {
    CatalogRecord r;
    r.designation = catalog_text("ALP  ORI");
    r.name = catalog_text("BETELGEU");
    r.catalog_number = catalog_text("+07 1055");
    r.ra_ms = 21310307;    // 5h 55m 10.307s
    r.dec_cas = -2666535;  // a negative value, to show the sign survives
    r.pm_ra = 0.173f;
    r.pm_dec = -0.87f;
    r.mag_x100 = -50;
    return r;
}

TEST(CatalogRecord, LaysOutFortySixLittleEndianBytes) {
    const CatalogBytes b = encode_catalog_record(betelgeuse());
    ASSERT_EQ(b.size(), 46u);
    // Three texts of eight characters each fill bytes 0 to 23 with no terminators between them.
    EXPECT_EQ(std::memcmp(b.data(), "ALP  ORIBETELGEU+07 1055", 24), 0);
    // 21310307 = 0x01452B63, least significant byte first.
    EXPECT_EQ(b[24], std::byte{0x63});
    EXPECT_EQ(b[25], std::byte{0x2B});
    EXPECT_EQ(b[26], std::byte{0x45});
    EXPECT_EQ(b[27], std::byte{0x01});
    // -2666535 as two's complement 0xFFD74FD9.
    EXPECT_EQ(b[28], std::byte{0xD9});
    EXPECT_EQ(b[31], std::byte{0xFF});
    // 0.173f as IEEE single, little-endian.
    const auto bits = std::bit_cast<std::uint32_t>(0.173f);
    EXPECT_EQ(b[32], static_cast<std::byte>(bits & 0xFF));
    EXPECT_EQ(b[35], static_cast<std::byte>(bits >> 24));
    for (std::size_t i = 40; i < 44; ++i) EXPECT_EQ(b[i], std::byte{0}) << "reserved byte " << i;
    // -50 as a 16-bit value 0xFFCE.
    EXPECT_EQ(b[44], std::byte{0xCE});
    EXPECT_EQ(b[45], std::byte{0xFF});
}

TEST(CatalogRecord, DecodesWhatItEncodes) {
    const CatalogRecord r = betelgeuse();
    const CatalogBytes b = encode_catalog_record(r);
    const CatalogRecord back = decode_catalog_record(b);
    EXPECT_EQ(back.designation, r.designation);
    EXPECT_EQ(back.name, r.name);
    EXPECT_EQ(back.catalog_number, r.catalog_number);
    EXPECT_EQ(back.ra_ms, r.ra_ms);
    EXPECT_EQ(back.dec_cas, r.dec_cas);
    // Exact comparison is right here, because the floats are stored bit for bit.
    EXPECT_EQ(back.pm_ra, r.pm_ra);
    EXPECT_EQ(back.pm_dec, r.pm_dec);
    EXPECT_EQ(back.mag_x100, r.mag_x100);
    EXPECT_NEAR(catalog_ra_hours(back), 5.919529722, 1e-9);
    EXPECT_FLOAT_EQ(catalog_magnitude(back), -0.5f);
}

TEST(CatalogRecord, ControlBytesInTextsReadAsBlanks) {
    CatalogBytes b = encode_catalog_record(betelgeuse());
    // The name starts at byte 8, so these three bytes replace G, E and U. They decode as blanks,
    // which trimming then removes, leaving BETEL.
    b[8 + 5] = std::byte{0};
    b[8 + 6] = std::byte{0x1B};  // an escape would reach the terminal
    b[8 + 7] = std::byte{0x7F};
    EXPECT_EQ(trimmed_text(decode_catalog_record(b).name), "BETEL");
}

TEST(CatalogRecord, CountsRecordsHalvesToEven) {
    struct Case { std::uint64_t length; std::int64_t count; };
    // Halves show the rounding: 23 / 46 = 0.5 gives 0, 69 / 46 = 1.5 gives 2, 115 / 46 = 2.5 gives
    // 2 and 161 / 46 = 3.5 gives 4.
    const Case cases[] = {{0, 0}, {22, 0}, {23, 0}, {24, 1}, {46, 1}, {47, 1}, {69, 2}, {92, 2}, {115, 2}, {161, 4}};
    for (const Case& c : cases) EXPECT_EQ(catalog_record_count(c.length), c.count) << c.length << " bytes";
}

TEST(CatalogRecord, OnlyRecordsOnTheSkyWithSaneMotionsAreUsable) {
    EXPECT_TRUE(is_usable_catalog_record(betelgeuse()));
    struct Case { const char* what; void (*spoil)(CatalogRecord&); };
    // Each limit is missed by as little as possible: 86400000 ms is exactly 24 h, and 32400001 is
    // one unit past 90 degrees. The smallest int32 has no positive counterpart in its type, and
    // 1e30 is finite but still refused.
    const Case cases[] = {
        {"negative RA", [](CatalogRecord& r) { r.ra_ms = -1; }},
        {"RA of 24 h", [](CatalogRecord& r) { r.ra_ms = 86400000; }},
        {"Dec past the north pole", [](CatalogRecord& r) { r.dec_cas = 32400001; }},
        {"Dec past the south pole", [](CatalogRecord& r) { r.dec_cas = std::numeric_limits<std::int32_t>::min(); }},
        {"NaN motion in RA", [](CatalogRecord& r) { r.pm_ra = std::numeric_limits<float>::quiet_NaN(); }},
        {"infinite motion in Dec", [](CatalogRecord& r) { r.pm_dec = std::numeric_limits<float>::infinity(); }},
        {"absurd motion", [](CatalogRecord& r) { r.pm_dec = 1e30f; }},
    };
    for (const Case& c : cases) {
        CatalogRecord r = betelgeuse();
        c.spoil(r);
        EXPECT_FALSE(is_usable_catalog_record(r)) << c.what;
    }
    CatalogRecord pole = betelgeuse();
    // Exactly -90 degrees is allowed, whereas exactly 24 h is not.
    pole.dec_cas = -32400000;
    EXPECT_TRUE(is_usable_catalog_record(pole));
}

}  // namespace
}  // namespace korvalis
