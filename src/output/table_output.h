#pragma once
// Rows of numbers for scripts: one table, written as an aligned text table,
// CSV with one header row, TSV, or JSON (one object per row, one row a line).
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

enum class OutputFormat { text, csv, tsv, json };

// "text", "csv", "tsv" or "json"; nothing for any other word.
std::optional<OutputFormat> output_format_named(std::string_view name);

struct Column {
    std::string name;   // the CSV header and the JSON key, with its unit: "ra_of_date_h"
    std::string title;  // the text table's heading; empty: the name
    // The widest value the column can hold, in characters, known before any
    // row; 0: none known, the heading's and the first row's width serve.
    std::size_t width = 0;
};

// One value: a number stated to a number of decimals, a text, or nothing.
struct TableCell {
    enum class Kind { empty, number, text };
    Kind kind = Kind::empty;
    double number = 0.0;
    int decimals = 0;
    // A text cell's text; for a number, what the text table shows in its
    // place ("18:41:50.5484" for 18.697374 hours), empty for the number itself.
    std::string text;

    static TableCell of_number(double value, int decimals, std::string shown = {});
    static TableCell of_text(std::string text);
    static TableCell none() { return {}; }
};

// The number as CSV, TSV and the text table write it: fixed decimals, no
// "-0" (a value that rounds to zero is written without its sign).
std::string number_text(double value, int decimals);
// The same, appended to a line (no allocation for a long table).
void append_number_text(std::string& line, double value, int decimals);

// The cells a UTF-8 text takes on a terminal: one per character.
std::size_t text_cells(std::string_view text);

// How the text table lays out its rows: one line per row under a heading,
// written as each row comes (the columns are as wide as their headings,
// their known widths and the first row's values; a wider value later moves
// only the rest of its own line), or, for a table of one row, one
// "title  value" line per column.
enum class TextLayout { rows, record };

class TableWriter {
public:
    virtual ~TableWriter() = default;
    virtual void begin(std::vector<Column> columns) = 0;
    // As many cells as columns.
    virtual void row(const std::vector<TableCell>& cells) = 0;
    // Writes what is still held (a heading without rows, the record layout).
    virtual void end() = 0;
};

// A text field that every JSON object carries after its columns (the theory
// the numbers come from); the other formats have no place for it.
struct JsonField {
    std::string name;
    std::string value;
};

std::unique_ptr<TableWriter> make_table_writer(OutputFormat format, std::ostream& out,
                                               TextLayout layout = TextLayout::rows,
                                               std::vector<JsonField> json_fields = {});

}  // namespace korvalis
