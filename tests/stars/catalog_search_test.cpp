/*
 * Follows a catalog search from the typed text to its result. An entry is normalized into a query,
 * which either names a record number, read directly, or is matched against the records in order; a
 * position is instead compared with the stars to find the nearest and to fill a short list of
 * neighbours. The CatalogSearch fixture writes the records to disk, opens them and supplies hooks
 * that log the counts shown and can cancel a scan. The last tests take the list, the typed centre
 * and the answer to the list prompt on their own, without a file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "catalog_fixture.h"
#include "stars/catalog_search.h"

namespace korvalis {
namespace {

using star_test::star_record;

TEST(NormalizeCatalogEntry, BringsEntriesToTheStoredForm) {
    struct Case { const char* entry; const char* text; bool is_signed; std::int64_t record; };
    // Designations are laid out with the constellation in the last three of eight columns, so "ALP
    // ORI" gains a second blank. Signed numbers are padded to eight characters instead and never
    // name a record. Longer entries are cut to eight characters before the number is read, which
    // is why the row of nines yields 99999999 and not an overflow.
    const Case cases[] = {
        {"58 ORI", "58   ORI", false, 58},    // six characters, blank third: a record number too
        {"ALP ORI", "ALP  ORI", false, 0},
        {"alp ori", "ALP  ORI", false, 0},
        {"M31", "M 31", false, 0},
        {"+38", "+38     ", true, 0},
        {"-05 1234", "-05 1234", true, 0},
        {"ALP", "ALP", false, 0},
        {"BETELGEUSE", "BETELGEU", false, 0},
        {"12.5", "12.5", false, 12},           // halves to even
        {"0", "0", false, 0},                   // record 0 is no record
        {"99999999999999999999999", "99999999", false, 99999999},
    };
    for (const Case& c : cases) {
        const CatalogQuery q = normalize_catalog_entry(c.entry);
        EXPECT_EQ(q.text, c.text) << c.entry;
        EXPECT_EQ(q.is_signed, c.is_signed) << c.entry;
        EXPECT_EQ(q.wanted_record, c.record) << c.entry;
    }
}

TEST(CatalogRecordMatches, PrefixOfDesignationOrNameOrTheWholeNumber) {
    const CatalogRecord r = star_record("ALP ORI", "BETELGEUSE", "+07 1055", 5.9, 7.4);
    const CatalogRecord zone38 = star_record("", "", "+38", 1.0, 38.0);
    EXPECT_TRUE(catalog_record_matches(normalize_catalog_entry("ALP ORI"), r));
    EXPECT_TRUE(catalog_record_matches(normalize_catalog_entry("ALP"), r));
    EXPECT_TRUE(catalog_record_matches(normalize_catalog_entry("BETEL"), r));
    EXPECT_TRUE(catalog_record_matches(normalize_catalog_entry("+07 1055"), r));
    // The query text is "+07" padded with blanks to eight characters, which differs from "+07
    // 1055" in the fifth; the record for zone 38 below does hold just "+38" and matches.
    EXPECT_FALSE(catalog_record_matches(normalize_catalog_entry("+07"), r));  // must be the whole field
    EXPECT_TRUE(catalog_record_matches(normalize_catalog_entry("+38"), zone38));
    // ORI stands at the end of the designation, and only a match from the first character counts.
    EXPECT_FALSE(catalog_record_matches(normalize_catalog_entry("ORI"), r));
}

class CatalogSearch : public star_test::CatalogFolder {
protected:
    CatalogFile open(const std::vector<CatalogRecord>& records) {
        CatalogOpening opening = open_catalog(catalog(records));
        EXPECT_EQ(opening.status, CatalogOpenStatus::opened);
        // The file is moved out, so it outlives the local opening it came in.
        return std::move(*opening.file);
    }
    // The first hook is asked whether to cancel, the second receives the count to show. The poll
    // is counted before the comparison, so with cancel_after_ at 150 the 151st poll cancels; the
    // default limit is never reached. Both hooks hold a pointer to the fixture and share its
    // counters.
    CatalogScanHooks recording_hooks() {
        return {[this] { return ++polls_ > cancel_after_; }, [this](std::int64_t n) { counts_.push_back(n); }};
    }
    std::int64_t polls_ = 0;
    std::int64_t cancel_after_ = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> counts_;
};

// The order matters: tests refer to these stars by their position, counted from 1.
std::vector<CatalogRecord> orion() {
    return {star_record("58 ORI", "", "", 5.9, 7.4),           // 1
            star_record("BET ORI", "RIGEL", "", 5.24, -8.2),  // 2
            star_record("ALP ORI", "BETELGEU", "", 5.92, 7.41),  // 3
            star_record("M42", "", "", 5.59, -5.4),           // 4
            star_record("", "", "+38 3238", 18.6, 38.8)};     // 5
}

TEST_F(CatalogSearch, ByEntryTheFirstMatchInRecordOrderWins) {
    CatalogFile file = open(orion());
    struct Case { const char* entry; std::int64_t record; };
    // Record 1 does carry the designation 58 ORI, but an entry that names a record number is
    // looked up by that number alone, so the match is not tried.
    const Case cases[] = {{"ALP ORI", 3}, {"RIG", 2}, {"M42", 4}, {"+38 3238", 5}, {"58 ORI", 0}};  // 58 ORI names record 58, past the end
    for (const Case& c : cases) {
        const CatalogSearchResult r = search_catalog_by_entry(file, normalize_catalog_entry(c.entry), {});
        if (c.record == 0) {
            EXPECT_EQ(r.outcome, CatalogSearchOutcome::not_found) << c.entry;
        } else {
            EXPECT_EQ(r.outcome, CatalogSearchOutcome::found) << c.entry;
            EXPECT_EQ(r.record_number, c.record) << c.entry;
        }
    }
}

TEST_F(CatalogSearch, ARecordNumberReadsThatRecordWithoutAScan) {
    CatalogFile file = open(orion());
    const CatalogSearchResult r = search_catalog_by_entry(file, normalize_catalog_entry("2"), recording_hooks());
    EXPECT_EQ(r.outcome, CatalogSearchOutcome::found);
    EXPECT_EQ(trimmed_text(r.record.name), "RIGEL");
    EXPECT_FALSE(r.scanned);
    EXPECT_TRUE(counts_.empty());
    // 58 ORI names record 58, past the five records: not found, and no count shown.
    const CatalogSearchResult past = search_catalog_by_entry(file, normalize_catalog_entry("58 ORI"), recording_hooks());
    EXPECT_EQ(past.outcome, CatalogSearchOutcome::not_found);
    EXPECT_FALSE(past.scanned);
    EXPECT_TRUE(counts_.empty());
}

TEST_F(CatalogSearch, ANameScanShowsTheCountEveryHundredRecordsAndAtTheEnd) {
    std::vector<CatalogRecord> records(250, star_record("", "NOBODY", "", 1.0, 1.0));
    CatalogFile file = open(records);
    const CatalogSearchResult r = search_catalog_by_entry(file, normalize_catalog_entry("VEGA"), recording_hooks());
    EXPECT_EQ(r.outcome, CatalogSearchOutcome::not_found);
    EXPECT_TRUE(r.scanned);
    // The count is shown at 0 and at each full hundred, then once more with the total when the
    // scan runs out.
    EXPECT_EQ(counts_, (std::vector<std::int64_t>{0, 100, 200, 250}));
    EXPECT_EQ(polls_, 250);  // polled before every record
}

TEST_F(CatalogSearch, SpaceCancelsTheScan) {
    std::vector<CatalogRecord> records(300, star_record("", "NOBODY", "", 1.0, 1.0));
    records.push_back(star_record("", "VEGA", "", 18.6, 38.8));
    CatalogFile file = open(records);
    // VEGA is record 301, well beyond the poll that cancels, so a scan that ignored the hook would
    // report it as found.
    cancel_after_ = 150;
    EXPECT_EQ(search_catalog_by_entry(file, normalize_catalog_entry("VEGA"), recording_hooks()).outcome,
              CatalogSearchOutcome::cancelled);
    // Without the reset the counter would already be past the limit, and the second scan would
    // stop at its first poll instead of midway.
    polls_ = 0;
    EXPECT_EQ(find_nearest_catalog_star(file, {279.0, 38.8}, true, recording_hooks()).outcome,
              CatalogSearchOutcome::cancelled);
}

TEST_F(CatalogSearch, UnusableRecordsAreNeverFound) {
    CatalogRecord nan_motion = star_record("ALP LYR", "VEGA", "", 18.6, 38.8);
    nan_motion.pm_ra = std::numeric_limits<float>::quiet_NaN();
    CatalogRecord off_sky = star_record("ALP LYR", "VEGA", "", 18.6, 38.8);
    // 360000 units make a degree, so this is 99 degrees, beyond the pole.
    off_sky.dec_cas = 99 * 360000;
    CatalogFile file = open({nan_motion, off_sky, star_record("ALP LYR", "VEGA", "", 18.61, 38.78)});
    const CatalogSearchResult by_name = search_catalog_by_entry(file, normalize_catalog_entry("VEGA"), {});
    EXPECT_EQ(by_name.record_number, 3);
    // Naming the record by number does not get round the check: record 1 has the NaN motion and is
    // refused too.
    EXPECT_EQ(search_catalog_by_entry(file, normalize_catalog_entry("1"), {}).outcome, CatalogSearchOutcome::not_found);
    // The centre is in degrees, hence 15 times the hours. Both spoiled records lie exactly on it
    // and would beat record 3 if they were not skipped.
    const NearestCatalogStar nearest = find_nearest_catalog_star(file, {15 * 18.6, 38.8}, true, {});
    EXPECT_EQ(nearest.record_number, 3);
    EXPECT_EQ(nearest.nearby.filled(), 1u);
}

TEST_F(CatalogSearch, ATruncatedLastRecordIsNeitherFoundNorListed) {
    const CatalogBytes near_one = encode_catalog_record(star_record("", "FAR", "", 6.0, 0.0));
    const CatalogBytes cut = encode_catalog_record(star_record("", "CUT", "", 1.0, 1.0));
    std::string bytes(reinterpret_cast<const char*>(near_one.data()), near_one.size());
    // 30 bytes reach past the name in bytes 8 to 15, so CUT is there to be read, yet an incomplete
    // record must not match. 76 / 46 is about 1.65 and counts as 2.
    bytes += std::string(reinterpret_cast<const char*>(cut.data()), 30);  // 76 bytes: 2 records counted
    CatalogOpening opening = open_catalog(raw_file(bytes));
    ASSERT_EQ(opening.file->record_count(), 2);
    EXPECT_EQ(search_catalog_by_entry(*opening.file, normalize_catalog_entry("2"), {}).outcome,
              CatalogSearchOutcome::not_found);
    EXPECT_EQ(search_catalog_by_entry(*opening.file, normalize_catalog_entry("CUT"), {}).outcome,
              CatalogSearchOutcome::not_found);
    const NearestCatalogStar nearest = find_nearest_catalog_star(*opening.file, {15.0, 1.0}, true, {});
    // The cut record would lie right at the centre; the whole one, 75 degrees off, is the nearest.
    EXPECT_EQ(nearest.record_number, 1);
    EXPECT_EQ(nearest.nearby.filled(), 1u);
}

TEST_F(CatalogSearch, NearestOfEqualDistancesIsTheEarlierRecordAndIsListedFirst) {
    // Seen from 30 degrees (2 h) on the equator, NEAREST is 0.5 degrees away, NORTH and SOUTH 1
    // degree each, and FAR 15 degrees. FAR is still listed because the ten-degree limit applies to
    // declination, not to the distance.
    CatalogFile file = open({star_record("", "FAR", "", 3.0, 0.0),
                             star_record("", "NORTH", "", 2.0, 1.0),
                             star_record("", "SOUTH", "", 2.0, -1.0),
                             star_record("", "NEAREST", "", 2.0, 0.5),
                             star_record("", "POLAR", "", 2.0, 80.0)});
    const NearestCatalogStar r = find_nearest_catalog_star(file, {30.0, 0.0}, true, {});
    ASSERT_EQ(r.outcome, CatalogSearchOutcome::found);
    EXPECT_EQ(r.record_number, 4);
    ASSERT_EQ(r.nearby.filled(), 4u);  // POLAR lies more than 10 degrees of declination away
    EXPECT_EQ(r.nearby.entry(0).record_number, 4);
    EXPECT_EQ(r.nearby.entry(1).record_number, 2);
    EXPECT_EQ(r.nearby.entry(2).record_number, 3);
    EXPECT_EQ(r.nearby.entry(3).record_number, 1);
    EXPECT_FLOAT_EQ(r.nearby.entry(1).distance, r.nearby.entry(2).distance);
    // Places beyond filled() can be read and hold the marker distance.
    EXPECT_EQ(r.nearby.entry(4).distance, empty_nearby_distance);

    CatalogFile tied = open({star_record("", "NORTH", "", 2.0, 1.0), star_record("", "SOUTH", "", 2.0, -1.0)});
    EXPECT_EQ(find_nearest_catalog_star(tied, {30.0, 0.0}, false, {}).record_number, 1);
}

TEST_F(CatalogSearch, NothingWithinTenDegreesOfDeclinationFindsNothing) {
    CatalogFile file = open({star_record("", "POLAR", "", 2.0, 80.0)});
    // The only star is 20 degrees of declination from the centre, so it is not offered even as a
    // distant nearest.
    const NearestCatalogStar r = find_nearest_catalog_star(file, {30.0, 60.0}, true, {});
    EXPECT_EQ(r.outcome, CatalogSearchOutcome::not_found);
    EXPECT_EQ(r.nearby.filled(), 0u);
}

TEST(NearbyStarList, KeepsTheTenNearestInOrderAndDropsTheTenth) {
    NearbyStarList list;
    // Record n lies at distance n, so the list is full and sorted before the cases that follow.
    for (int n = 1; n <= 10; ++n) list.offer({n, 0, 0, 0, static_cast<float>(n)});
    EXPECT_EQ(list.filled(), 10u);
    list.offer({11, 0, 0, 0, 10.0f});  // not nearer than the tenth: left out
    EXPECT_EQ(list.entry(9).record_number, 10);
    list.offer({12, 0, 0, 0, 2.0f});   // ties with 2 and goes in behind it
    EXPECT_EQ(list.entry(1).record_number, 2);
    EXPECT_EQ(list.entry(2).record_number, 12);
    // The order is now 1, 2, 12, 3 and so on up to 9: each entry behind the new one moved down a
    // place.
    EXPECT_EQ(list.entry(9).record_number, 9);  // the former tenth dropped out
}

TEST(NudgedTypedCentre, TheOriginIsMovedOffByATenThousandth) {
    const SkyPoint p = nudged_typed_centre({0.0, 0.0});
    EXPECT_EQ(p.ra_degrees, 0.0001);
    EXPECT_EQ(p.dec_degrees, 0.0001);
    // A value this close to zero is replaced, not shifted: adding 0.0001 to -0.00005 would give
    // 0.00005. At -0.5 the declination is kept.
    EXPECT_EQ(nudged_typed_centre({0.0, -0.00005}).dec_degrees, 0.0001);
    EXPECT_EQ(nudged_typed_centre({10.0, -0.5}).dec_degrees, -0.5);
}

TEST(ListPromptChoice, EmptyKeepsTheNearestANumberNamesARecord) {
    struct Case { const char* line; ListChoiceKind kind; std::int64_t record; };
    const Case cases[] = {
        {"", ListChoiceKind::keep_nearest, 0}, {"7", ListChoiceKind::record, 7},  {"-7", ListChoiceKind::record, 7},
        {"2.5", ListChoiceKind::record, 2},    {"0", ListChoiceKind::refused, 0}, {"11", ListChoiceKind::refused, 0},
        {"ABC", ListChoiceKind::refused, 0},   {"1e300", ListChoiceKind::refused, 0},
    };
    for (const Case& c : cases) {
        // The second argument is the highest record number accepted, so 11 is refused. The sign is
        // dropped, 2.5 becomes 2, and text without a number is refused like 0. 1e300 is far
        // outside the range of a 64-bit integer and must be turned down rather than converted.
        const ListChoice choice = list_prompt_choice(c.line, 10);
        EXPECT_EQ(choice.kind, c.kind) << c.line;
        EXPECT_EQ(choice.record_number, c.record) << c.line;
    }
}

}  // namespace
}  // namespace korvalis
