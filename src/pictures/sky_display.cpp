/*
 * Lays out three pictures of the sky: the whole sky in the window, the same on a full-screen grid,
 * and a chart round the target. The drawing functions compose on a DotCanvas first, copy it out
 * with draw_canvas, and then write letters, key and notes straight to the screen or grid. The
 * whole-sky maps leave the projection to compose_sky_map, while the chart projects its own stars.
 * The magnitude limits come from the same discs as the maps, so a caller can choose its stars
 * before drawing.
 */
#include "pictures/sky_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/cp437.h"
#include "console/frames.h"
#include "console/unicode_text.h"

namespace korvalis {

namespace {

// The sky canvas in the window: 24 columns by 12 rows, so the horizon
// circle's 48 dots fill the window's height.
constexpr int canvas_top = 4, canvas_left = 3, canvas_columns = 24, canvas_rows = 12;
// The canvas fills columns 3 to 26 and the W stands in column 27, so the key starts after one free
// column.
constexpr int key_column = 29, key_width = 20;

std::string altitude_text(double altitude) {
    char text[8];
    // Anything that rounds to zero is printed from a plain 0.0, since -0.3 rounds to minus zero
    // and would show as "-0". The degree sign takes two bytes in UTF-8, so four characters, the
    // sign and the ending null need 7 of the 8 bytes.
    std::snprintf(text, sizeof text, "%+4.0f\xc2\xb0", std::round(altitude) == 0 ? 0.0 : std::round(altitude));
    return text;
}

void print_at(Screen& screen, int row, int column, int fg, std::string_view utf8) {
    screen.set_colours(fg, colour::black);
    screen.move_cursor(row, column);
    screen.print(utf8);
}

void draw_key_entry(Screen& screen, int row, const SkyKeyEntry& entry) {
    screen.set_colours(entry.colour, colour::black);
    screen.put_glyph(row, key_column, entry.code, entry.set);
    screen.move_cursor(row, key_column + 2);
    // A body below the horizon keeps its row in the key, with its name and altitude in grey.
    screen.set_colours(entry.altitude >= 0 ? colour::white : colour::grey, colour::black);
    std::string name = utf8_prefix(entry.name, 12);
    screen.print(name);
    // The padding counts code points, not bytes, so that the altitudes line up after names with
    // accented letters.
    screen.print_spaces(12 - static_cast<int>(code_points(name).size()));
    screen.print(altitude_text(entry.altitude));
}

// Why the table stars stand in, on the bottom frame right of the S.
void draw_frame_note(Screen& screen, const std::string& note) {
    if (note.empty()) return;
    // With 29 characters of note and its brackets the text is 33 wide and runs from column 17 to
    // 49, clear of the S in column 15 and of the window's last column, 50.
    print_at(screen, 16, 17, colour::yellow, "[ " + utf8_prefix(note, 29) + " ]");
}

}  // namespace

std::uint8_t planet_initial(int body) {
    static constexpr char initials[] = "?mVMJSUNP";
    // Entry 0 is a filler that lets the body number be the index; numbers outside 1 to 8 give '?'
    // without touching the table.
    return body >= 1 && body <= 8 ? static_cast<std::uint8_t>(initials[body]) : '?';
}

int planet_colour(int body) {
    static constexpr int colours[] = {colour::white,      colour::light_cyan, colour::bright_white,
                                      colour::light_red,  colour::brown,      colour::yellow,
                                      colour::cyan,       colour::light_blue, colour::magenta};
    return body >= 1 && body <= 8 ? colours[body] : colour::white;
}

namespace {
SkyDisc window_disc() { return sky_disc_of(canvas_columns * 2, canvas_rows * 4); }

// The disc leaves a row above and below for N and S.
SkyDisc full_screen_disc(int rows, int columns) {
    // A row is 4 dots high, so 8 dots less leave two rows free, and moving the centre down by 4
    // puts one of them above the disc and one below. On 50 rows the disc gets 192 of the 200 dots.
    SkyDisc disc = sky_disc_of(columns * 2, rows * 4 - 8);
    disc.centre_y += 4;
    return disc;
}
}  // namespace

double sky_now_magnitude_limit() { return sky_map_magnitude_limit_for(window_disc()); }

double full_sky_magnitude_limit(int rows, int columns) {
    return sky_map_magnitude_limit_for(full_screen_disc(rows, columns));
}

SkyMapCounts draw_sky_now(Screen& screen, const SkyView& view) {
    // A short title: the N of the horizon stands on the frame at column 15.
    draw_window(screen, colour::black, " V \xe2\x99\xa6 Sky ");
    DotCanvas canvas(canvas_columns, canvas_rows);
    const SkyDisc disc = window_disc();
    const SkyMapCounts counts = compose_sky_map(canvas, disc, view.scene, view.braille);
    draw_canvas(screen, canvas, canvas_top, canvas_left, view.braille);
    // The horizon's points on the frame and the margin: the circle fills the window's height.
    const int middle_column = canvas_left + canvas_columns / 2, middle_row = canvas_top + canvas_rows / 2;
    // The letters stand just off the canvas, which covers rows 4 to 15 and columns 3 to 26: N on
    // row 3, S on row 16, E in column 2 and W in column 27. East is on the left because the map
    // shows the sky as seen looking up.
    print_at(screen, 3, middle_column, colour::yellow, "N");
    print_at(screen, 16, middle_column, colour::yellow, "S");
    print_at(screen, middle_row, canvas_left - 1, colour::yellow, "E");
    print_at(screen, middle_row, canvas_left + canvas_columns, colour::yellow, "W");
    int row = 4;
    for (const SkyKeyEntry& entry : view.key) {
        // Rows 4 to 14 hold eleven entries; further ones are dropped, because row 15 belongs to
        // the line about the stars.
        if (row > 14) break;
        draw_key_entry(screen, row++, entry);
    }
    char limit[24];
    std::snprintf(limit, sizeof limit, "stars to mag %.1f", sky_map_magnitude_limit_for(disc));
    if (view.note.empty()) print_at(screen, 15, key_column, colour::grey, limit);
    else print_at(screen, 15, key_column, colour::yellow, "58 table stars only");
    draw_frame_note(screen, view.note);
    return counts;
}

SkyMapCounts draw_full_sky(CellGrid& grid, const ColourScheme& scheme, const SkyView& view) {
    DotCanvas canvas(grid.columns(), grid.rows());
    const SkyDisc disc = full_screen_disc(grid.rows(), grid.columns());
    const SkyMapCounts counts = compose_sky_map(canvas, disc, view.scene, view.braille);
    // There is no frame here to carry the letters, so they go on the canvas and must be marked
    // before it is copied to the grid.
    mark_cardinal_points(canvas, disc);
    draw_canvas(grid, canvas, scheme, view.braille);
    // The key in the top left corner, the note in the bottom one.
    const auto text = [&](int row, int column, int fg, std::string_view utf8) {
        // In cp437 a character is one byte, so the byte's index is also its column offset; in
        // UTF-8 a degree sign would take two cells.
        const std::string bytes = cp437(utf8);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            grid.set(row, column + static_cast<int>(i),
                     Cell{static_cast<std::uint8_t>(bytes[i]), static_cast<std::uint8_t>(scheme.map_foreground(fg)), 0});
    };
    int row = 1;
    for (const SkyKeyEntry& entry : view.key) {
        if (row > grid.rows()) break;
        grid.set(row, 1, Cell{entry.code, static_cast<std::uint8_t>(scheme.map_foreground(entry.colour)), 0, entry.set});
        // The minimum keeps the unsigned subtraction from wrapping round should a name count more
        // than 12 code points.
        text(row, 3, entry.altitude >= 0 ? colour::white : colour::grey,
             utf8_prefix(entry.name, 12) + std::string(12 - std::min<std::size_t>(12, code_points(utf8_prefix(entry.name, 12)).size()), ' ') +
                 altitude_text(entry.altitude));
        ++row;
    }
    // The last rows are written after the key, so on a low grid they replace the key entries that
    // reach down there.
    text(grid.rows(), 1, colour::grey, "ESC or Home: back");
    if (!view.note.empty()) text(grid.rows() - 1, 1, colour::yellow, "58 table stars only: " + view.note);
    return counts;
}

SkyMapCounts draw_target_chart(Screen& screen, const ChartView& view) {
    draw_window(screen, colour::black, " V \xe2\x99\xa6 Chart ");
    DotCanvas canvas(canvas_columns, canvas_rows);
    // The height sets the scale: 30 degrees over 48 dots is 0.625 degrees a dot. The canvas is 48
    // dots wide as well, so the field is square.
    ChartFrame frame{canvas.dot_width() / 2.0, canvas.dot_height() / 2.0, chart_field_degrees / canvas.dot_height()};
    const double half_field = chart_field_degrees / 2.0;
    SkyMapCounts counts;
    std::vector<DotAndCell> at(view.stars.size());
    std::vector<bool> inside(view.stars.size(), false);
    int highest = -1;
    for (const ChartStar& star : view.stars) highest = std::max(highest, star.index);
    // Turns a star's number in the sky file into its position in view.stars, as the lines use the
    // former and the arrays here the latter. Without numbered stars highest stays -1 and the table
    // is empty.
    std::vector<int> by_index(static_cast<std::size_t>(highest + 1), -1);
    for (std::size_t i = 0; i < view.stars.size(); ++i) {
        const ChartStar& star = view.stars[i];
        // Stars too faint, or more than 15 degrees from the centre north-south or east-west, are
        // passed over: they keep false in inside and leave -1 in by_index.
        if (star.magnitude > view.magnitude_limit) continue;
        const ChartOffset offset = chart_offset(view.centre_ra_hours, view.centre_dec_degrees, star.ra_hours, star.dec_degrees);
        if (std::fabs(offset.north) > half_field || std::fabs(offset.east) > half_field) continue;
        at[i] = dot_and_cell(project_chart(frame, offset));
        inside[i] = true;
        if (star.index >= 0) by_index[static_cast<std::size_t>(star.index)] = static_cast<int>(i);
    }
    // The lines need the first pass finished, since a segment may join stars that stand anywhere
    // in the list.
    counts.lines = draw_star_lines(canvas, view.lines, by_index, at);
    for (std::size_t i = 0; i < view.stars.size(); ++i) {
        if (!inside[i]) continue;
        const double magnitude = view.stars[i].magnitude;
        // The chart goes a magnitude deeper than the whole sky: every glyph one step fainter.
        const double shown = magnitude + 1.0;
        // The size of the glyph follows the shifted magnitude, the colour the real one.
        if (view.braille) plot_star(canvas, at[i], shown, star_colour(magnitude), sky_layer::stars);
        else canvas.mark(at[i].column, at[i].row, star_fallback_glyph(shown), glyphs_cp437, star_colour(magnitude), sky_layer::stars);
        ++counts.stars;
    }
    const DotAndCell centre = dot_and_cell({frame.centre_x, frame.centre_y});
    if (view.braille) canvas.mark(centre.column, centre.row, 0, glyphs_sign, colour::light_magenta, sky_layer::target);
    else canvas.mark(centre.column, centre.row, 232, glyphs_cp437, colour::light_magenta, sky_layer::target);
    draw_canvas(screen, canvas, canvas_top, canvas_left, view.braille);
    const int middle_column = canvas_left + canvas_columns / 2, middle_row = canvas_top + canvas_rows / 2;
    print_at(screen, 3, middle_column, colour::yellow, "N");
    print_at(screen, middle_row, canvas_left - 1, colour::yellow, "E");

    print_at(screen, 4, key_column, colour::light_magenta, utf8_prefix(view.target_name, key_width));
    char place[40];
    const double ra = view.centre_ra_hours, dec = view.centre_dec_degrees;
    // The remainder is taken after rounding: 23.995 hours is 1439.7 minutes, rounds to 1440 and
    // wraps to 0h00m instead of showing 24h00m.
    const int ra_minutes = static_cast<int>(std::lround(ra * 60.0)) % (24 * 60);
    std::snprintf(place, sizeof place, "RA %2dh%02dm", ra_minutes / 60, ra_minutes % 60);
    print_at(screen, 5, key_column, colour::white, place);
    // Degrees and minutes come from the absolute value and the sign is printed apart, as -0.5
    // degrees has 0 whole degrees and would lose its minus; it shows as -00 degrees 30'.
    const long dec_minutes = std::lround(std::fabs(dec) * 60.0);
    std::snprintf(place, sizeof place, "Dec %c%02ld\xc2\xb0%02ld'", dec < 0 ? '-' : '+', dec_minutes / 60, dec_minutes % 60);
    print_at(screen, 6, key_column, colour::white, place);
    // The scale: 5 degrees is 5 / (30 / 48) = 8 dots, four cells.
    print_at(screen, 8, key_column, colour::bright_white, "\xe2\x94\x9c\xe2\x94\x80\xe2\x94\x80\xe2\x94\xa4 5\xc2\xb0");
    // The count is of the stars drawn, those within both the field and the magnitude limit, not of
    // the whole list.
    std::snprintf(place, sizeof place, "%d stars to %.1f", counts.stars, view.magnitude_limit);
    print_at(screen, 10, key_column, colour::grey, place);
    print_at(screen, 11, key_column, colour::grey, "field 30\xc2\xb0, N up");
    draw_frame_note(screen, view.note);
    return counts;
}

}  // namespace korvalis
