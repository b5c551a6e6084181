// The age of a minor planet's elements: years from the osculation date to
// the instant, told in the page's frame, with a warning past a year.
#include <gtest/gtest.h>

#include "bodies/element_age.h"

namespace korvalis {
namespace {

constexpr double j2000 = 2451545.0;
constexpr double julian_year = 365.25;

TEST(ElementAge, YearsFromTheOsculationDateEitherWay) {
    EXPECT_DOUBLE_EQ(element_age_years(j2000, j2000 + 2 * julian_year), 2.0);
    EXPECT_DOUBLE_EQ(element_age_years(j2000, j2000 - julian_year / 2), -0.5);
    EXPECT_FALSE(elements_are_stale(1.0));
    EXPECT_TRUE(elements_are_stale(1.01));
    EXPECT_TRUE(elements_are_stale(-1.01));
}

TEST(ElementAge, TextSaysHowOldAndWarnsPastAYear) {
    const struct {
        double age;
        const char* text;
    } cases[] = {
        {0.0, "[ Elements 0.0 years old ]"},
        {-0.01, "[ Elements 0.0 years old ]"},
        {0.4, "[ Elements 0.4 years old ]"},
        {1.0, "[ Elements 1.0 years old ]"},
        {26.94, "[ Elements 26.9 years old: positions drift ]"},
        {-2.3, "[ Elements 2.3 years ahead: positions drift ]"},
        {-0.5, "[ Elements 0.5 years ahead ]"},
        {1e9, "[ Elements 99999.9 years old: positions drift ]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(element_age_text(c.age), c.text) << c.age;
        EXPECT_LE(element_age_text(c.age).size(), 48u);
    }
}

}  // namespace
}  // namespace korvalis
