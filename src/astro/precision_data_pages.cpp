/*
 * Draws the three pages in two passes: draw_precision_data_frame puts up the window and the white
 * labels, then draw_precision_data_values prints yellow numbers at fixed positions beside them.
 * The page number picks the label table in the first pass and the matching value routine in the
 * second. Labels and values are tied together by nothing but their row and column numbers, so a
 * row moved in a label table must also be moved in its value routine.
 */
#include "astro/precision_data_pages.h"

#include <cmath>
#include <string>

#include "astro/epoch_label.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"

namespace korvalis {

namespace {

// A fixed piece of UTF-8 text and the screen cell where it starts. The column counts cells and not
// bytes, which matters for labels with Greek letters.
struct Label {
    int row;
    int column;
    std::string_view text;
};

// Row 13 is absent because its wording depends on the format option; draw_precision_data_frame
// prints it separately. The longest labels here end in column 34, just before the values begin.
constexpr Label obliquity_labels[] = {
    {4, 7, "Mean Obliquity of Ecliptic:"},
    {5, 7, "True Obliquity of Ecliptic:"},
    {6, 7, "Nutation in Longitude:"},
    {7, 7, "Nutation in Obliquity:"},
    {8, 7, "Equation of Equinoxes (secs):"},
    {9, 4, "e  EARTH Eccentricity of Orbit:"},
    {10, 4, "L' MOON Mean Longitude:"},
    {11, 4, "M' MOON Mean Anomaly:"},
    {12, 4, "Ω  MOON Asc Node Longitude:"},
    {14, 4, "T  Jul Cent @ 2000 JAN 1.5 TDT:"},
    {15, 16, "@ 1900 JAN 0.5 ET:"},
};

constexpr Label sun_labels[] = {
    {4, 4, "Geocentric Data @ Equator & Ecliptic of Date:"},
    {6, 4, "L  SUN Mean Longitude:"},
    {7, 4, "0  SUN True Longitude:"},
    {8, 4, "0a SUN Apparent Longitude:"},
    {9, 4, "M  SUN Mean Anomaly:"},
    {10, 4, "v  SUN True Anomaly:"},
    {11, 4, "R  SUN Radius Vector (AU):"},
    {12, 4, "C  SUN Equation of Center:"},
    {13, 4, "α  SUN Apparent Rt. Ascension:"},
    {14, 4, "δ  SUN Apparent Declination:"},
};

constexpr Label vector_labels[] = {
    {5, 4, "SUN Geocentric Rectangular Equatorial Coords"},
    {7, 4, "@ Mean Equator & Equinox of Date:"},
    {8, 10, "X Coordinate:"},
    {9, 10, "Y Coordinate:"},
    {10, 10, "Z Coordinate:"},
    {11, 4, "@ Mean Equator & Equinox of J2000.0:"},
    {12, 10, "X Coordinate:"},
    {13, 10, "Y Coordinate:"},
    {14, 10, "Z Coordinate:"},
};

void print_at(Screen& screen, int row, int column, std::string_view utf8) {
    screen.move_cursor(row, column);
    screen.print(utf8);
}

// Counterpart of print_at for the texts built by the angle, hour and picture formatters, which go
// through print_text and not the UTF-8 print.
void print_cp437_at(Screen& screen, int row, int column, std::string_view cp437_text) {
    screen.move_cursor(row, column);
    screen.print_text(cp437_text);
}

template <std::size_t N>
void print_labels(Screen& screen, const Label (&labels)[N]) {
    for (const Label& label : labels) print_at(screen, label.row, label.column, label.text);
}

// Length is in cells. The line character takes three bytes in UTF-8, so the string is built by
// appending it and cannot be made by repeating a single char.
void print_rule(Screen& screen, int row, int column, int length) {
    std::string rule;
    for (int i = 0; i < length; ++i) rule += "─";
    print_at(screen, row, column, rule);
}

// Keeps the resolution of the equation of time similar in all three forms: 8 decimals of an hour
// are 0.000036 s, 6 decimals of a minute 0.00006 s, and 4 decimals of a second 0.0001 s.
int time_decimals(int format_option) {
    if (format_option == format_decimal_units) return 8;
    if (format_option == format_decimal_minutes) return 6;
    return 4;
}

void draw_obliquity_values(Screen& screen, const SolarData& solar, const SunOfDate& sun,
                           int format_option) {
    print_cp437_at(screen, 4, 35, angle_text(solar.epsilon_mean, format_option));
    print_cp437_at(screen, 5, 35, angle_text(solar.epsilon_true, format_option));
    print_cp437_at(screen, 6, 35, angle_text(solar.delta_psi, format_option));
    print_cp437_at(screen, 7, 35, angle_text(solar.delta_epsilon, format_option));
    // The start columns line up the decimal points of the picture texts in column 39: 37 with two
    // places before the point here, 35 with four for the eccentricity, 36 with three for the
    // centuries.
    print_cp437_at(screen, 8, 37, format_picture("##.######", solar.equation_of_equinoxes));
    print_cp437_at(screen, 9, 35, format_picture("  ##.########", solar.earth_eccentricity));
    print_cp437_at(screen, 10, 35, angle_text(sun.moon_mean_longitude, format_option));
    print_cp437_at(screen, 11, 35, angle_text(sun.moon_mean_anomaly, format_option));
    print_cp437_at(screen, 12, 35, angle_text(sun.moon_node_longitude, format_option));
    const double e = solar.equation_of_time;
    // The sign is printed on its own because the time text is made from the magnitude. That text
    // has no position of its own and continues at the cursor, so the sign must come first. Zero
    // shows as plus.
    print_at(screen, 13, 36, e >= 0 ? "+" : "-");
    screen.print_text(
        time_of_day_text(std::fabs(e), time_decimals(format_option), format_option, " "));
    print_cp437_at(screen, 14, 36, format_picture("###.#########", solar.t_2000));
    print_cp437_at(screen, 15, 36, format_picture("###.#########", solar.t_1900));
}

void draw_sun_values(Screen& screen, const SolarData& solar, const SunOfDate& sun,
                     int format_option) {
    print_cp437_at(screen, 6, 35, angle_text(sun.mean_longitude, format_option));
    print_cp437_at(screen, 7, 35, angle_text(sun.true_longitude, format_option));
    print_cp437_at(screen, 8, 35, angle_text(sun.apparent_longitude, format_option));
    print_cp437_at(screen, 9, 35, angle_text(sun.mean_anomaly, format_option));
    print_cp437_at(screen, 10, 35, angle_text(sun.true_anomaly, format_option));
    print_cp437_at(screen, 11, 38, format_picture("#.########", sun.radius_vector));
    print_cp437_at(screen, 12, 35, angle_text(sun.equation_of_centre, format_option));
    print_cp437_at(screen, 13, 37, hours_text(solar.sun_ra, format_option));
    print_cp437_at(screen, 14, 35, angle_text(solar.sun_dec, format_option));
}

void draw_vector_values(Screen& screen, const SunOfDate& sun, const PrecisionDataContext& context) {
    // Row number and value share an array of doubles, so the row is cast back to int. Rows 8 to 10
    // hold the vector of date, rows 12 to 14 the vector of the table epoch.
    const double rows[][2] = {{8, sun.x_of_date},  {9, sun.y_of_date},  {10, sun.z_of_date},
                              {12, sun.x_of_epoch}, {13, sun.y_of_epoch}, {14, sun.z_of_epoch}};
    for (const auto& row : rows) {
        print_cp437_at(screen, static_cast<int>(row[0]), 38, format_picture("##.#######", row[1]));
    }
    // The line names the epoch the second vector is actually referred to. An
    // epoch before our era is a character longer than J2000.0 and covers the
    // colon, so the colon follows the label.
    screen.set_colours(colour::bright_white, colour::blue);
    // Column 32 is where "J2000.0" starts in the row 11 label: column 4 plus the 28 characters
    // before it. Rewording or moving that label changes this number.
    screen.move_cursor(11, 32);
    print_epoch_label(screen, context.table_epoch_jd, context.table_epoch_kind);
    screen.print(":");
}

}  // namespace

// Finishes the label begun with "E  Equation of Time (", hence the closing bracket and colon. Even
// the longest ending stops at column 34, short of the sign in column 36.
std::string_view equation_of_time_unit_label(int format_option) {
    if (format_option == format_decimal_units) return "hours):";
    if (format_option == format_decimal_minutes) return "hrs:mins):";
    return "h:m:s):";
}

void draw_precision_data_frame(Screen& screen, int page, int format_option) {
    static constexpr std::string_view titles[] = {" PRECISION DATA DISPLAY #1 ",
                                                  " PRECISION DATA DISPLAY #2 ",
                                                  " PRECISION DATA DISPLAY #3 "};
    // Must come before the title lookup, which subtracts the first page number: page 2 takes
    // titles[0], page 4 titles[2]. Other pages draw nothing.
    if (page < first_precision_data_page || page > last_precision_data_page) return;
    draw_window(screen, colour::blue, titles[page - first_precision_data_page]);
    screen.set_colours(colour::bright_white, colour::blue);
    switch (page) {
        case 2:
            print_labels(screen, obliquity_labels);
            print_at(screen, 13, 4, "E  Equation of Time (");
            screen.print(equation_of_time_unit_label(format_option));
            break;
        case 3:
            print_labels(screen, sun_labels);
            // The rule is as long as the heading above it, 45 characters here and 44 on the vector
            // page.
            print_rule(screen, 5, 4, 45);
            break;
        // Page 4, since the range check above has turned away everything else.
        default:
            print_labels(screen, vector_labels);
            print_rule(screen, 6, 4, 44);
            break;
    }
}

void draw_precision_data_values(Screen& screen, int page, const SolarData& solar,
                                const SunOfDate& sun, const PrecisionDataContext& context) {
    screen.set_colours(colour::yellow, colour::blue);
    switch (page) {
        case 2: draw_obliquity_values(screen, solar, sun, context.format_option); break;
        case 3: draw_sun_values(screen, solar, sun, context.format_option); break;
        case 4: draw_vector_values(screen, sun, context); break;
        default: break;
    }
}

}  // namespace korvalis
