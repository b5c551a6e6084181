#pragma once
// A catalog record as the Target.
#include <cstdint>
#include <string>

#include "stars/catalog_record.h"
#include "stars/target.h"

namespace korvalis {

// "C1234 <diamond> ALP ORI <diamond> BETELGEU <diamond> +07 1055": "C" and the
// record number, then each text that is not blank: the designation with its
// padding squeezed to one blank, the name, and the catalog number (a zone
// number as sign and zone, a blank, and the serial).
std::string catalog_target_name(std::int64_t record_number, const CatalogRecord& record);

// The Target for record n: number -n, the record's place, motions and magnitude.
Target make_catalog_target(std::int64_t record_number, const CatalogRecord& record);

}  // namespace korvalis
