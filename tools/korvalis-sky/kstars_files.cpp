/*
 * Turns the binary star and name lists and the text file of constellation lines into plain
 * vectors. For a binary file, read_layout takes in the header, field table and index, then
 * for_each_record seeks to each indexed block and hands raw record bytes to a callback that
 * decodes fields by their offsets. The stream must therefore be seekable and start at the
 * beginning of the file. Format errors come back as text in a problem member, not as exceptions.
 * The constellation reader uses none of this and works line by line.
 */
#include "kstars_files.h"

#include <array>
#include <cstring>
#include <sstream>

namespace korvalis {

namespace {

// The mark follows this text directly: S and K are head[124] and head[125], head[126] is not
// looked at, and the field count fills head[127] and head[128].
constexpr std::size_t description_length = 124;

struct Field {
    std::string name;
    int size = 0;
    std::int32_t scale = 1;
    int offset = 0;  // within the record
};

// The offset counts from the start of the stream, and count is a number of records, not bytes.
struct IndexEntry {
    std::uint32_t offset = 0;
    std::uint32_t count = 0;
};

// When problem is set the other members must not be used. record_size is the plain sum of the
// field sizes, with no padding between fields.
struct Layout {
    std::vector<Field> fields;
    int record_size = 0;
    std::vector<IndexEntry> index;
    std::string problem;
};

bool read_bytes(std::istream& in, void* to, std::size_t count) {
    in.read(static_cast<char*>(to), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

// Built byte by byte, so the host's byte order and alignment do not matter: 01 02 00 00 gives 1 +
// 512 = 513. The casts come before the shifts because a high byte shifted by 24 would not fit a
// signed int.
std::uint32_t little_u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int32_t little_i32(const unsigned char* p) { return static_cast<std::int32_t>(little_u32(p)); }

// Going through the unsigned type keeps the sign bit in place: FE FF is 0xFFFE, which becomes -2.
std::int16_t little_i16(const unsigned char* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

Layout read_layout(std::istream& in) {
    Layout layout;
    std::array<unsigned char, description_length + 5> head{};
    if (!read_bytes(in, head.data(), head.size())) return {{}, 0, {}, "too short for a kstars-data header"};
    if (head[description_length] != 'S' || head[description_length + 1] != 'K')
        return {{}, 0, {}, "not a little-endian kstars-data file (no SK mark)"};
    const int field_count = head[description_length + 3] | head[description_length + 4] << 8;
    for (int i = 0; i < field_count; ++i) {
        std::array<unsigned char, 16> entry{};
        if (!read_bytes(in, entry.data(), entry.size())) return {{}, 0, {}, "the field list is cut short"};
        Field field;
        // A name that fills all 10 bytes has no closing zero, so the length is capped.
        field.name = std::string(reinterpret_cast<const char*>(entry.data()), strnlen(reinterpret_cast<const char*>(entry.data()), 10));
        field.size = entry[10];
        field.scale = little_i32(&entry[12]);
        // Offsets are running sums: sizes 4, 4 and 2 give offsets 0, 4 and 8 and a record of 10
        // bytes.
        field.offset = layout.record_size;
        layout.record_size += field.size;
        layout.fields.push_back(field);
    }
    unsigned char count_bytes[4];
    if (!read_bytes(in, count_bytes, 4)) return {{}, 0, {}, "no index"};
    const std::uint32_t entries = little_u32(count_bytes);
    // Bounds the loop and the memory for the index before any entry is read; exactly 1,000,000
    // still passes.
    if (entries > 1'000'000) return {{}, 0, {}, "an index too large to be one"};
    for (std::uint32_t i = 0; i < entries; ++i) {
        unsigned char entry[12];
        if (!read_bytes(in, entry, 12)) return {{}, 0, {}, "the index is cut short"};
        layout.index.push_back({little_u32(entry + 4), little_u32(entry + 8)});
    }
    // With empty records every read of zero bytes would succeed, and a large count would produce
    // that many meaningless stars.
    if (layout.record_size == 0) layout.problem = "no fields";
    return layout;
}

// The pointer refers into layout.fields, so it lasts only as long as the layout. Of two fields
// with the same name the first wins.
const Field* field_named(const Layout& layout, const std::string& name) {
    for (const Field& field : layout.fields)
        if (field.name == name) return &field;
    return nullptr;
}

// Each index entry's records, in order.
template <class Take>
std::string for_each_record(std::istream& in, const Layout& layout, Take take) {
    std::vector<unsigned char> record(static_cast<std::size_t>(layout.record_size));
    for (const IndexEntry& entry : layout.index) {
        if (entry.count == 0) continue;
        in.clear();
        in.seekg(entry.offset);
        for (std::uint32_t i = 0; i < entry.count; ++i) {
            if (!read_bytes(in, record.data(), record.size()))
                return "records cut short at offset " + std::to_string(entry.offset);
            // The buffer is reused for the next record, so take must copy whatever it keeps.
            take(record.data());
        }
    }
    return {};
}

}  // namespace

KStarsReading read_kstars_stars(std::istream& in) {
    const Layout layout = read_layout(in);
    if (!layout.problem.empty()) return {{}, layout.problem};
    const Field* ra = field_named(layout, "RA");
    const Field* dec = field_named(layout, "Dec");
    const Field* dra = field_named(layout, "dRA");
    const Field* ddec = field_named(layout, "dDec");
    const Field* hd = field_named(layout, "HD");
    const Field* mag = field_named(layout, "mag");
    // The size check also keeps the four-byte decoding below inside the record.
    for (const Field* f : {ra, dec, dra, ddec, hd})
        if (f == nullptr || f->size != 4) return {{}, "a star field (RA, Dec, dRA, dDec, HD) is missing"};
    if (mag == nullptr || mag->size != 2) return {{}, "the magnitude field is missing"};
    KStarsReading out;
    // A stored 1500000 with scale 1000000 gives 1.5. A scale of 0 counts as 1, which avoids a
    // division by zero.
    const auto scaled = [](const Field* f, const unsigned char* record) {
        return static_cast<double>(little_i32(record + f->offset)) / (f->scale == 0 ? 1 : f->scale);
    };
    out.problem = for_each_record(in, layout, [&](const unsigned char* record) {
        KStarsStar star;
        star.ra_hours = scaled(ra, record);
        star.dec_degrees = scaled(dec, record);
        star.pm_ra_mas = scaled(dra, record);
        star.pm_dec_mas = scaled(ddec, record);
        star.hd = little_i32(record + hd->offset);
        star.magnitude = static_cast<double>(little_i16(record + mag->offset)) / (mag->scale == 0 ? 1 : mag->scale);
        out.stars.push_back(star);
    });
    return out;
}

KStarsNames read_kstars_names(std::istream& in) {
    const Layout layout = read_layout(in);
    if (!layout.problem.empty()) return {{}, layout.problem};
    const Field* bayer = field_named(layout, "bayerName");
    const Field* long_name = field_named(layout, "longName");
    if (bayer == nullptr || long_name == nullptr) return {{}, "the name fields are missing"};
    KStarsNames out;
    const auto text = [](const Field* f, const unsigned char* record) {
        const char* start = reinterpret_cast<const char*>(record + f->offset);
        return std::string(start, strnlen(start, static_cast<std::size_t>(f->size)));
    };
    out.problem = for_each_record(in, layout, [&](const unsigned char* record) {
        out.names.push_back({text(bayer, record), text(long_name, record)});
    });
    return out;
}

std::vector<std::vector<std::int32_t>> read_constellation_chains(std::istream& in) {
    std::vector<std::vector<std::int32_t>> chains;
    std::string line;
    int cultures = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "C") {
            // The second C line ends the reading, so only the first culture's chains are returned.
            if (++cultures > 1) break;
            continue;
        }
        std::int32_t hd = 0;
        if (!(words >> hd)) continue;
        // A D line before any M opens a chain too, so back() always has one to work on. M 10, D
        // 20, M 30 gives {10, 20} and {30}.
        if (kind == "M" || chains.empty()) chains.emplace_back();
        if (kind == "M" || kind == "D" || kind == "d") chains.back().push_back(hd);
    }
    return chains;
}

}  // namespace korvalis
