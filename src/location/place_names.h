#pragma once
// The form place names are compared in: case and accents folded away on
// both sides, so "zurich" finds "Zürich", "sao paulo" finds "São Paulo",
// and letters that have no decomposition fold too (ø to O, æ to AE, ß to
// SS, ł to L, đ to D, þ to TH, œ to OE).
#include <string>
#include <string_view>

namespace korvalis {

// Upper case, no combining marks, the letters above spelt out; UTF-8 in and
// out. Bytes that are not UTF-8 are compared as the code page's '?'.
std::string folded_place_name(std::string_view utf8);

}  // namespace korvalis
