#pragma once
// The fields of one CSV line as the one-shot commands write it: a field in
// double quotes may hold commas (the tests read no doubled quotes).
#include <string>
#include <vector>

namespace korvalis::testing {

inline std::vector<std::string> csv_fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

}  // namespace korvalis::testing
