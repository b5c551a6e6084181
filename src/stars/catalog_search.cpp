/*
 * Searches a catalog by reading its records in ascending order, except that an entry with a record
 * number goes straight to that record. The scans share before_record for progress and cancelling,
 * and usable_record to pass over records that cannot be read or used. The nearest-star search
 * keeps the best star and, on request, a sorted list of ten, both fed with the same rounded
 * distance. The last two functions prepare what the user typed: a search centre and a choice from
 * the list.
 */
#include "stars/catalog_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/angles.h"
#include "astro/angular_separation.h"
#include "stars/entry_numbers.h"

namespace korvalis {

namespace {

constexpr std::int64_t count_interval = 100;
constexpr double declination_window = 10.0;
// Target numbers are -N: a record past this cannot be told apart.
constexpr std::int64_t highest_record = std::numeric_limits<std::int32_t>::max();

std::int64_t searchable_records(const CatalogFile& file) { return std::min(file.record_count(), highest_record); }

// The count and the poll that come before every record; true means stop.
bool before_record(const CatalogScanHooks& hooks, std::int64_t records_read) {
    // The count comes before the poll, so 0 is shown even if the scan is cancelled at once. Either
    // hook may be empty; calling an empty std::function would throw.
    if (records_read % count_interval == 0 && hooks.show_count) hooks.show_count(records_read);
    return hooks.cancel_requested && hooks.cancel_requested();
}

std::optional<CatalogRecord> usable_record(CatalogFile& file, std::int64_t n) {
    std::optional<CatalogRecord> record = file.read_record(n);
    if (record && !is_usable_catalog_record(*record)) record.reset();
    return record;
}

}  // namespace

CatalogSearchResult search_catalog_by_entry(CatalogFile& file, const CatalogQuery& query,
                                            const CatalogScanHooks& hooks) {
    CatalogSearchResult result;
    const std::int64_t count = searchable_records(file);
    // A numbered entry is never looked up as text, even when its record turns out to be unusable.
    if (query.wanted_record > 0) {
        if (query.wanted_record > count) return result;
        if (auto record = usable_record(file, query.wanted_record)) {
            result.outcome = CatalogSearchOutcome::found;
            result.record_number = query.wanted_record;
            result.record = *record;
        }
        return result;
    }
    // An empty text is a prefix of every field and would match the first usable record.
    if (query.text.empty()) return result;
    result.scanned = true;
    for (std::int64_t n = 1; n <= count; ++n) {
        if (before_record(hooks, n - 1)) {
            result.outcome = CatalogSearchOutcome::cancelled;
            return result;
        }
        auto record = usable_record(file, n);
        if (record && catalog_record_matches(query, *record)) {
            result.outcome = CatalogSearchOutcome::found;
            result.record_number = n;
            result.record = *record;
            return result;
        }
    }
    // The loop shows counts only before a record: 250 records give 0, 100 and 200, and 250 comes
    // from here.
    if (hooks.show_count) hooks.show_count(count);
    return result;
}

NearbyStarList::NearbyStarList() = default;

void NearbyStarList::offer(const NearbyStar& star) {
    // A star no nearer than the tenth is turned away, and so is a NaN distance, for which the
    // comparison is false.
    if (!(star.distance < entries_[shown - 1].distance)) return;
    std::size_t slot = shown;
    entries_[slot] = star;
    // The new star moves up from the spare slot past strictly farther ones only; stopping at an
    // equal distance keeps the earlier record ahead.
    while (slot > 0 && entries_[slot - 1].distance > star.distance) {
        std::swap(entries_[slot - 1], entries_[slot]);
        --slot;
    }
    // The star pushed out of tenth place now sits in the spare slot and is wiped.
    entries_[shown] = NearbyStar{};
}

// Stars are sorted and empty lines hold 9999, so the first empty line ends the count.
std::size_t NearbyStarList::filled() const {
    std::size_t n = 0;
    while (n < shown && entries_[n].distance < empty_nearby_distance) ++n;
    return n;
}

NearestCatalogStar find_nearest_catalog_star(CatalogFile& file, SkyPoint centre, bool want_list,
                                             const CatalogScanHooks& hooks) {
    NearestCatalogStar result;
    SeparationCache cache;
    // Larger than any angle in degrees, so the first star measured becomes the best.
    float best = 100000.0f;
    const std::int64_t count = searchable_records(file);
    for (std::int64_t n = 1; n <= count; ++n) {
        if (before_record(hooks, n - 1)) {
            result.outcome = CatalogSearchOutcome::cancelled;
            return result;
        }
        const auto record = usable_record(file, n);
        if (!record) continue;
        const double dec = catalog_dec_degrees(*record);
        // A separation is never smaller than the difference in declination, so a record skipped
        // here is more than 10 degrees away. The star found may still be farther than that in
        // right ascension, and with no record in the window the outcome stays not_found.
        if (!(std::fabs(centre.dec_degrees - dec) <= declination_window)) continue;
        const double ra = catalog_ra_hours(*record);
        // Rounding to float before both comparisons keeps the best star and the head of the list
        // the same record when distances tie.
        const auto d = static_cast<float>(
            angular_separation(cache, centre.ra_degrees, centre.dec_degrees, degrees_per_hour * ra, dec));
        if (d < best) {
            best = d;
            result.outcome = CatalogSearchOutcome::found;
            result.record_number = n;
            result.record = *record;
        }
        if (want_list)
            result.nearby.offer({static_cast<std::int32_t>(n), static_cast<float>(ra), static_cast<float>(dec),
                                 catalog_magnitude(*record), d});
    }
    return result;
}

SkyPoint nudged_typed_centre(SkyPoint centre) {
    constexpr double least = 0.0001;
    // There is no absolute value here, so a negative right ascension also becomes 0.0001, while a
    // declination of -0.5 is left alone.
    if (centre.ra_degrees < least) centre.ra_degrees = least;
    if (std::fabs(centre.dec_degrees) < least) centre.dec_degrees = least;
    return centre;
}

ListChoice list_prompt_choice(std::string_view line, std::int64_t record_count) {
    if (line.empty()) return {};
    // The sign is dropped, so "-7" and "7" both choose record 7.
    const auto record = rounded_in_range(std::fabs(leading_number(line)), 1, std::numeric_limits<std::int32_t>::max());
    if (!record || *record > record_count) return {ListChoiceKind::refused, 0};
    return {ListChoiceKind::record, *record};
}

}  // namespace korvalis
