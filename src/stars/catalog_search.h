#pragma once
// The three searches of an external star catalog: by name, designation or
// record number, and for the star nearest to a point of the sky. They scan
// from the first record, poll for cancellation before every record (SPACE,
// caution 11) and report the count of records read every hundred records.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "stars/catalog_entry.h"
#include "stars/catalog_file.h"
#include "stars/sky_position.h"

namespace korvalis {

struct CatalogScanHooks {
    std::function<bool()> cancel_requested;          // polled before every record
    std::function<void(std::int64_t)> show_count;    // records read so far: 0, 100, 200, ...
};

enum class CatalogSearchOutcome { found, not_found, cancelled };

struct CatalogSearchResult {
    CatalogSearchOutcome outcome = CatalogSearchOutcome::not_found;
    std::int64_t record_number = 0;  // the record found
    CatalogRecord record;
    // Whether the records were scanned: a not-found scan has shown its final
    // count; a record number past the end was never scanned.
    bool scanned = false;
};

// Kind 3: a record number at the start of the entry reads that record; any
// other entry is looked for in record order and the first match wins. Records
// that cannot be a target (a part record at the end, a place off the sky, a
// NaN motion) are never found.
CatalogSearchResult search_catalog_by_entry(CatalogFile& file, const CatalogQuery& query,
                                            const CatalogScanHooks& hooks);

// One line of the list of nearby catalog stars.
struct NearbyStar {
    std::int32_t record_number = 0;
    float ra_hours = 0, dec_degrees = 0, magnitude = 0;
    float distance = 9999.0f;  // degrees; 9999 marks an empty line
};

inline constexpr float empty_nearby_distance = 9999.0f;

// The ten nearest stars in ascending distance. A star goes in after every
// star not farther than itself, so of equal distances the earlier record
// stays ahead, and the tenth drops out.
class NearbyStarList {
public:
    static constexpr std::size_t shown = 10;
    NearbyStarList();
    void offer(const NearbyStar& star);
    const NearbyStar& entry(std::size_t index) const { return entries_[index]; }
    std::size_t filled() const;

private:
    std::array<NearbyStar, shown + 1> entries_;  // the last one is the insertion slot
};

struct NearestCatalogStar {
    CatalogSearchOutcome outcome = CatalogSearchOutcome::not_found;
    std::int64_t record_number = 0;
    CatalogRecord record;
    NearbyStarList nearby;
};

// Kinds 1 and 2: the catalog star nearest to the point. Only records within
// 10 degrees of declination of the point are measured; the nearest is the
// first of equal distances (single precision, as the list keeps them).
NearestCatalogStar find_nearest_catalog_star(CatalogFile& file, SkyPoint centre, bool want_list,
                                             const CatalogScanHooks& hooks);

// A typed search centre is moved off the origin: right ascension below
// 0.0001 becomes 0.0001 and a declination within 0.0001 of 0 becomes +0.0001.
SkyPoint nudged_typed_centre(SkyPoint centre);

enum class ListChoiceKind { keep_nearest, record, refused };

struct ListChoice {
    ListChoiceKind kind = ListChoiceKind::keep_nearest;
    std::int64_t record_number = 0;
};

// What a line typed at the list prompt asks for: empty keeps the nearest
// star; otherwise the absolute value, rounded, names a record, refused
// (caution 12) outside 1 to the record count.
ListChoice list_prompt_choice(std::string_view line, std::int64_t record_count);

}  // namespace korvalis
