/*
 * Turns a catalog record into a target and checks the result, first the name made from the number
 * and the three texts, then the number, place, motions and magnitude.
 */
#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "console/cp437.h"
#include "stars/catalog_target.h"

namespace korvalis {
namespace {

using star_test::star_record;

TEST(CatalogTargetName, JoinsTheTextsThatAreNotBlank) {
    struct Case { CatalogRecord record; std::int64_t n; const char* name; };
    // A blank text drops out together with its diamond, so three blanks leave "C9". Runs of blanks
    // shrink to one ("+38   12" gives "+38 12"), and M31 gains one.
    const Case cases[] = {
        {star_record("ALP ORI", "BETELGEUSE", "+07 1055", 5.9, 7.4), 3, "C3 ♦ ALP ORI ♦ BETELGEU ♦ +07 1055"},
        {star_record("58 ORI", "", "", 5.9, 7.4), 12, "C12 ♦ 58 ORI"},
        {star_record("M31", "ANDROMED", "", 0.7, 41.3), 7, "C7 ♦ M 31 ♦ ANDROMED"},
        {star_record("", "", "+38   12", 1.0, 38.0), 40000, "C40000 ♦ +38 12"},
        {star_record("", "", "HD 1234", 1.0, 38.0), 5, "C5 ♦ HD 1234"},
        {star_record("", "", "", 1.0, 38.0), 9, "C9"},
        {star_record("ALP1 CEN", "", "", 14.6, -60.8), 1, "C1 ♦ ALP1 CEN"},
    };
    for (const Case& c : cases) EXPECT_EQ(catalog_target_name(c.n, c.record), cp437(c.name)) << c.name;
}

TEST(MakeCatalogTarget, TakesTheRecordsPlaceMotionsAndMagnitude) {
    const CatalogRecord r = star_record("ALP LYR", "VEGA", "", 18.615647778, 38.783658333, 0.03, 1.726, 28.61);
    const Target t = make_catalog_target(40000, r);
    EXPECT_EQ(t.number, -40000);  // past what 16 bits would hold
    EXPECT_TRUE(is_catalog_star(t.number));
    // The scales are 3,600,000 ms to the hour and 360,000 hundredths of an arc second to the
    // degree. 18.615647778 h is 67,016,332.0008 ms, so even a whole count stays within 1e-9 h.
    EXPECT_EQ(t.ra_hours, r.ra_ms / 3600000.0);
    EXPECT_EQ(t.dec_degrees, r.dec_cas / 360000.0);
    EXPECT_NEAR(t.ra_hours, 18.615647778, 1e-9);
    EXPECT_EQ(t.pm_ra, 1.726f);
    EXPECT_EQ(t.pm_dec, 28.61f);
    EXPECT_FLOAT_EQ(t.magnitude, 0.03f);
}

}  // namespace
}  // namespace korvalis
