#pragma once
// What the user types to find a catalog star by name, designation or number,
// brought to the form the catalog stores.
#include <cstdint>
#include <string>
#include <string_view>

#include "stars/catalog_record.h"

namespace korvalis {

struct CatalogQuery {
    std::string text;                 // at most 8 characters
    bool is_signed = false;           // a zone number such as "+38", padded to the whole field
    std::int64_t wanted_record = 0;   // an entry that begins with a digit names a record; 0 none
};

// The entry in catalog form: "58 ORI" becomes "58", three blanks, "ORI" (and
// names record 58); "ALP ORI" becomes "ALP", two blanks, "ORI"; "M31" becomes
// "M 31"; "+38" is padded with blanks to 8 characters. Letters are taken in
// upper case, as the catalog stores them.
CatalogQuery normalize_catalog_entry(std::string_view entry);

// A record matches a signed query when its catalog number is the whole query,
// otherwise when its designation or name begins with the query or its catalog
// number equals it.
bool catalog_record_matches(const CatalogQuery& query, const CatalogRecord& record);

}  // namespace korvalis
