/*
 * Copies the cities of libgeonames into a list of plain records that own their strings, so the
 * list outlives the library's objects.
 */
#include "platform/populated_places.h"

#include <geonames.h>

namespace korvalis {

namespace {

// A std::string may not be built from a null pointer, so an absent text becomes an empty one.
std::string text_of(const gchar* text) { return text == nullptr ? std::string{} : std::string(text); }

}  // namespace

std::vector<PopulatedPlace> read_geonames_places() {
    const gint count = geonames_get_n_cities();
    std::vector<PopulatedPlace> places;
    places.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (gint i = 0; i < count; ++i) {
        // Released at the end of each pass, on continue too, so the texts have to be copied before
        // then.
        g_autoptr(GeonamesCity) city = geonames_get_city(i);
        if (city == nullptr) continue;
        places.push_back({text_of(geonames_city_get_name(city)), text_of(geonames_city_get_state(city)),
                          text_of(geonames_city_get_country_code(city)), text_of(geonames_city_get_timezone(city)),
                          geonames_city_get_longitude(city), geonames_city_get_latitude(city),
                          static_cast<long>(geonames_city_get_population(city))});
    }
    return places;
}

}  // namespace korvalis
