/*
 * Checks the preset table, the lookup that fills a site from one of its rows, and the stored form
 * of a name: one blank on either side of at most 22 characters, or an empty string when nothing
 * but blanks was typed. The table tests walk preset_sites itself, so an added row is checked
 * without a change here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "location/site.h"

namespace korvalis {
namespace {

TEST(PresetSites, NavalObservatoryIsTheDefaultObserverWithItsPublishedPlace) {
    const Site site = default_local_site();
    EXPECT_EQ(site.name, " USNO, Washington, DC ");
    EXPECT_DOUBLE_EQ(site.longitude, -77.066667);
    EXPECT_DOUBLE_EQ(site.latitude, 38.921667);
    EXPECT_FLOAT_EQ(site.elevation_m, 92.0f);
}

TEST(PresetSites, EveryRowIsAUsableSite) {
    for (const PresetSite& preset : preset_sites) {
        SCOPED_TRACE(std::string(preset.code));
        EXPECT_FALSE(preset.code.empty());
        for (char c : preset.code) EXPECT_FALSE(c >= 'a' && c <= 'z') << "codes are compared upper-cased";
        // Names must already be in their stored form, or a preset would look
        // different from the same place chosen any other way.
        EXPECT_EQ(site_name_for_storage(preset.name), preset.name);
        EXPECT_LE(std::fabs(preset.longitude), 180.0);
        EXPECT_LE(std::fabs(preset.latitude), 90.0);
    }
}

TEST(PresetSites, CoverBothHemispheresAndTheOldPrimeMeridian) {
    bool southern = false, eastern = false, greenwich = false;
    for (const PresetSite& preset : preset_sites) {
        southern |= preset.latitude < 0;
        eastern |= preset.longitude > 0;
        // One preset must meet both bounds at once, so a site on the meridian at another latitude
        // does not count.
        greenwich |= std::fabs(preset.longitude) < 0.01 && std::fabs(preset.latitude - 51.48) < 0.01;
    }
    EXPECT_TRUE(southern);
    EXPECT_TRUE(eastern);
    EXPECT_TRUE(greenwich);
}

TEST(ApplyPresetSite, SetsTheObserverOnlyForAnExactCode) {
    Site site{" SOMEWHERE ", 10, 20, 30};
    const Site before = site;
    // The caller trims and upper-cases; anything else is not a code.
    for (const char* not_a_code : {"usno", " USNO", "USN", "USNO ", "", "USNOX"}) {
        SCOPED_TRACE(not_a_code);
        EXPECT_FALSE(apply_preset_site(not_a_code, site));
        // A refused code must leave the whole site as it was, not just report false.
        EXPECT_EQ(site, before);
    }
    for (const PresetSite& preset : preset_sites) {
        SCOPED_TRACE(std::string(preset.code));
        // The site is not reset between rows, so a field the lookup forgot to set would still hold
        // the previous preset's value.
        ASSERT_TRUE(apply_preset_site(preset.code, site));
        EXPECT_EQ(site, site_from_preset(preset));
    }
}

TEST(SiteNames, AreTrimmedCutAndPadded) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"PARIS", " PARIS "},
        {"  Paris, France  ", " Paris, France "},
        {"", ""},
        {"    ", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", " ABCDEFGHIJKLMNOPQRSTUV "},
        // The cut falls on a blank: no doubled blank after the name.
        {"ABCDEFGHIJKLMNOPQRSTU VWX", " ABCDEFGHIJKLMNOPQRSTU "},
    };
    // In the last row the first 22 characters are A to U and a blank; that blank is dropped before
    // padding, which leaves 21 letters between single blanks.
    for (const Case& c : cases) EXPECT_EQ(site_name_for_storage(c.typed), c.stored) << c.typed;
}

TEST(SiteNames, AnEmptyNameIsShownAsLocalCoordinates) {
    EXPECT_EQ(displayed_site_name(Site{}), " LOCAL COORDINATES ");
    EXPECT_EQ(displayed_site_name(default_local_site()), " USNO, Washington, DC ");
}

}  // namespace
}  // namespace korvalis
