/*
 * Writes one table as CSV, TSV, JSON lines or aligned text behind a common interface, with
 * make_table_writer choosing the class. A caller calls begin with the columns, then row for each
 * row, then end. CSV, TSV and JSON rows go out as they come; the text table holds its heading
 * until the first row, and its record layout holds everything until end. Number cells get their
 * digits from append_number_text, apart from JSON integers and texts supplied to be shown instead,
 * so the formats round alike.
 */
#include "output/table_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace korvalis {

// The match is exact and case counts: "CSV" gives nothing.
std::optional<OutputFormat> output_format_named(std::string_view name) {
    if (name == "text") return OutputFormat::text;
    if (name == "csv") return OutputFormat::csv;
    if (name == "tsv") return OutputFormat::tsv;
    if (name == "json") return OutputFormat::json;
    return std::nullopt;
}

TableCell TableCell::of_number(double value, int decimals, std::string shown) {
    TableCell cell;
    cell.kind = Kind::number;
    cell.number = value;
    cell.decimals = decimals;
    cell.text = std::move(shown);
    return cell;
}

TableCell TableCell::of_text(std::string text) {
    TableCell cell;
    cell.kind = Kind::text;
    cell.text = std::move(text);
    return cell;
}

// std::to_chars ignores the locale, so the decimal sign is a point everywhere. A value whose
// digits do not fit the buffer appends nothing.
void append_number_text(std::string& line, double value, int decimals) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    // "-0.000" says nothing a reader of numbers wants to hear.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos) text.remove_prefix(1);
    line.append(text);
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "12°" is four bytes
// but counts as three.
std::size_t text_cells(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
                                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string number_text(double value, int decimals) {
    std::string text;
    append_number_text(text, value, decimals);
    return text;
}

namespace {

// The number a JSON reader gets: the value as stated, to its decimals.
double rounded(double value, int decimals) {
    // Going through the text gives the double nearest to the stated decimals: 0.1 + 0.2 to two
    // decimals is written "0.30" and read back as 0.3, so JSON does not show 0.30000000000000004.
    const std::string text = number_text(value, decimals);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::string header_of(const Column& column) { return column.title.empty() ? column.name : column.title; }

// CSV and TSV, which differ in the separator and in how append_text protects it. The columns are
// not kept after the header, so a row has as many fields as it is given cells.
class SeparatedWriter : public TableWriter {
public:
    SeparatedWriter(std::ostream& out, char separator) : out_(out), separator_(separator) {}

    // The header uses the column names, not the titles, so scripts can rely on them.
    void begin(std::vector<Column> columns) override {
        line_.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) line_ += separator_;
            append_text(columns[i].name);
        }
        flush_line();
    }

    void row(const std::vector<TableCell>& cells) override {
        line_.clear();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The separator is written before looking at the cell, so an empty cell still takes up
            // its field and later values stay under their headers.
            if (i > 0) line_ += separator_;
            const TableCell& cell = cells[i];
            // Only the number is used here; a text meant to be shown in its place is for the text
            // table.
            if (cell.kind == TableCell::Kind::number) {
                append_number_text(line_, cell.number, cell.decimals);
            } else if (cell.kind == TableCell::Kind::text) {
                append_text(cell.text);
            }
        }
        flush_line();
    }

    void end() override { out_.flush(); }

private:
    // CSV quotes a field as RFC 4180 does; TSV cannot quote, so a tab or a
    // line end in a text becomes a blank.
    void append_text(const std::string& text) {
        if (separator_ == '\t') {
            for (char c : text) line_ += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
            return;
        }
        if (text.find_first_of(",\"\r\n") == std::string::npos) {
            line_ += text;
            return;
        }
        line_ += '"';
        for (char c : text) {
            // A quote inside a quoted field is doubled: a"b is written as "a""b".
            if (c == '"') line_ += '"';
            line_ += c;
        }
        line_ += '"';
    }

    void flush_line() {
        line_ += '\n';
        out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    }

    std::ostream& out_;
    char separator_;
    std::string line_;
};

// One object per row on a line of its own. ordered_json keeps keys in the order they are inserted,
// so they follow the columns and then the extra fields.
class JsonWriter : public TableWriter {
public:
    JsonWriter(std::ostream& out, std::vector<JsonField> fields) : out_(out), fields_(std::move(fields)) {}

    void begin(std::vector<Column> columns) override { columns_ = std::move(columns); }

    void row(const std::vector<TableCell>& cells) override {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < cells.size() && i < columns_.size(); ++i) {
            // Under 9e15 a double still holds whole numbers exactly and llround cannot overflow.
            // Larger values, NaN and infinities fail that test and go through rounded instead.
            const TableCell& cell = cells[i];
            // The lookup inserts the key with a null value, which is what an empty cell leaves
            // behind. Inserting another key may move the values, so the reference serves for this
            // cell only.
            nlohmann::ordered_json& value = object[columns_[i].name];
            // A whole number stated to no decimals is a JSON integer.
            if (cell.kind == TableCell::Kind::number && cell.decimals <= 0 && std::fabs(cell.number) < 9e15)
                value = static_cast<std::int64_t>(std::llround(cell.number));
            else if (cell.kind == TableCell::Kind::number) value = rounded(cell.number, cell.decimals);
            else if (cell.kind == TableCell::Kind::text) value = cell.text;
        }
        // Set after the columns, so a field with the name of a column replaces that column's
        // value.
        for (const JsonField& field : fields_) object[field.name] = field.value;
        // An indent of -1 keeps the object on one line. Invalid UTF-8 is replaced with U+FFFD; the
        // default handler would throw.
        out_ << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }

    void end() override { out_.flush(); }

private:
    std::ostream& out_;
    std::vector<JsonField> fields_;
    std::vector<Column> columns_;
};


// The aligned table. An empty widths_ means that the heading is still to be written; once filled,
// the widths stay fixed until the next begin.
class TextWriter : public TableWriter {
public:
    TextWriter(std::ostream& out, TextLayout layout) : out_(out), layout_(layout) {}

    void begin(std::vector<Column> columns) override {
        columns_ = std::move(columns);
        records_.clear();
        widths_.clear();
    }

    void row(const std::vector<TableCell>& cells) override {
        // Resizing to the same count keeps the strings and their buffers, so each field's text and
        // number flag must be set anew.
        fields_.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const TableCell& cell = cells[i];
            Field& field = fields_[i];
            field.number = cell.kind == TableCell::Kind::number;
            field.text.clear();
            // A supplied text such as "18:41:50.5484" wins over the digits, but the field still
            // counts as a number and is set to the right.
            if (field.number && cell.text.empty()) append_number_text(field.text, cell.number, cell.decimals);
            else field.text = cell.text;
        }
        if (layout_ == TextLayout::record) {
            // A copy, because fields_ is filled again by the next row.
            records_.push_back(fields_);
            return;
        }
        // The heading waits for the first row, which helps decide the widths and tells which
        // columns hold numbers.
        if (widths_.empty()) write_heading(&fields_);
        write_line(fields_);
    }

    void end() override {
        // With no row to go by, the heading is written here from titles and known widths, all of
        // it set to the left.
        if (layout_ == TextLayout::record) write_records();
        else if (widths_.empty()) write_heading(nullptr);
        out_.flush();
    }

private:
    struct Field {
        std::string text;
        bool number = false;
    };

    static void pad(std::string& line, std::size_t count) { line.append(count, ' '); }

    // The widths and the heading, from the columns and the first row (none
    // for a table without rows); a column of numbers has its heading on the
    // right, as its numbers are.
    void write_heading(const std::vector<Field>* first_row) {
        widths_.assign(columns_.size(), 0);
        std::vector<Field> heading(columns_.size());
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            heading[i].text = header_of(columns_[i]);
            // "RA of date (h)" has 14 characters, so a known width of 10 still gives a column of
            // 14.
            widths_[i] = std::max(text_cells(heading[i].text), columns_[i].width);
            if (first_row != nullptr && i < first_row->size()) {
                widths_[i] = std::max(widths_[i], text_cells((*first_row)[i].text));
                heading[i].number = (*first_row)[i].number;
            }
        }
        if (widths_.empty()) widths_.push_back(0);  // a table of no columns has its (empty) heading
        write_line(heading);
    }

    // Numbers to the right of their column, texts to the left; no blanks
    // at the end of a line.
    void write_line(const std::vector<Field>& fields) {
        line_.clear();
        for (std::size_t i = 0; i < fields.size() && i < columns_.size(); ++i) {
            if (i > 0) line_ += "  ";
            // The sizes are unsigned, so the smaller one is subtracted: a text of 9 in a column of
            // 6 gives a gap of 0 instead of wrapping round. The text is not cut.
            const std::size_t gap = widths_[i] - std::min(widths_[i], text_cells(fields[i].text));
            if (fields[i].number) pad(line_, gap);
            line_ += fields[i].text;
            if (!fields[i].number) pad(line_, gap);
        }
        while (!line_.empty() && line_.back() == ' ') line_.pop_back();
        line_ += '\n';
        out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    }

    void write_records() {
        std::size_t width = 0;
        // The widest title sets where the values start, so this pass must come before any line is
        // written.
        for (const Column& column : columns_) width = std::max(width, text_cells(header_of(column)));
        for (std::size_t r = 0; r < records_.size(); ++r) {
            if (r > 0) out_ << '\n';
            for (std::size_t i = 0; i < columns_.size() && i < records_[r].size(); ++i) {
                std::string line = header_of(columns_[i]);
                // The two extra blanks part the widest title from its value: with a width of 14,
                // "Mag" gets 11 + 2 blanks.
                pad(line, width - text_cells(line) + 2);
                line += records_[r][i].text;
                while (!line.empty() && line.back() == ' ') line.pop_back();
                out_ << line << '\n';
            }
        }
    }

    std::ostream& out_;
    TextLayout layout_;
    std::vector<Column> columns_;
    std::vector<std::size_t> widths_;  // empty until the heading is written
    std::vector<Field> fields_;        // the row being written, kept for its buffers
    std::string line_;
    std::vector<std::vector<Field>> records_;  // the record layout's one row
};

}  // namespace

// The writer keeps a reference to the stream, which must outlive it. The layout matters only to
// the text table, and the extra fields only to JSON.
std::unique_ptr<TableWriter> make_table_writer(OutputFormat format, std::ostream& out, TextLayout layout,
                                               std::vector<JsonField> json_fields) {
    switch (format) {
        case OutputFormat::csv: return std::make_unique<SeparatedWriter>(out, ',');
        case OutputFormat::tsv: return std::make_unique<SeparatedWriter>(out, '\t');
        case OutputFormat::json: return std::make_unique<JsonWriter>(out, std::move(json_fields));
        case OutputFormat::text: break;
    }
    return std::make_unique<TextWriter>(out, layout);
}

}  // namespace korvalis
