/*
 * Draws the altitudes of the Sun and other bodies through one local day, with a list of event
 * times beside the graph. Samples are indexed by dot column, and project_day with dot_and_cell
 * turns an hour and an altitude into a dot and its character cell. The curves, guide lines and sky
 * bands are gathered on a canvas, and the scale, ribbon, hours and times are printed round it once
 * it is drawn. Layers settle what shows where lines cross: 0 for the dotted altitudes, 1 for the
 * horizon, 2 for the present time and 3 upwards for the curves.
 */
#include "pictures/day_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/frames.h"
#include "console/unicode_text.h"
#include "pictures/dot_canvas.h"

namespace korvalis {

namespace {

constexpr int times_column = 42;
// The bands' backgrounds (colour) and the ribbon's shades (for every scheme).
constexpr int band_background[] = {colour::cyan, colour::red, colour::magenta, colour::blue, colour::black};
constexpr std::uint8_t band_shade[] = {219, 178, 177, 176, ' '};  // █ ▓ ▒ ░ blank

void print_at(Screen& screen, int row, int column, int fg, std::string_view utf8) {
    screen.set_colours(fg, colour::black);
    screen.move_cursor(row, column);
    screen.print(utf8);
}

// Rounds to the minute first and then wraps into the day, so 23.995 hours (1439.7 minutes) reads
// "00:00" and not "24:00". The second remainder brings negative times round: -0.5 hours reads
// "23:30".
std::string clock_text(std::optional<double> hours) {
    if (!hours) return "--:--";
    const long minutes = std::lround(*hours * 60.0);
    const long within_day = ((minutes % 1440) + 1440) % 1440;
    char text[8];
    std::snprintf(text, sizeof text, "%02ld:%02ld", within_day / 60, within_day % 60);
    return text;
}

}  // namespace

// Two dots across and four down for each character cell, as a braille character has them.
DayAxes day_graph_axes() {
    return {day_graph_columns * 2, day_graph_rows * 4, day_graph_bottom, day_graph_top_altitude};
}

int sky_band(double sun_true_altitude) {
    if (sun_true_altitude >= -0.833) return 0;
    if (sun_true_altitude >= -6.0) return 1;
    if (sun_true_altitude >= -12.0) return 2;
    if (sun_true_altitude >= -18.0) return 3;
    return 4;
}

int day_graph_column_of(double local_hours) {
    const DotAndCell at = dot_and_cell(project_day(day_graph_axes(), local_hours, 0));
    // The clamp keeps an hour at or past the end of the day in the last column.
    return day_graph_left + std::clamp(at.column, 0, day_graph_columns - 1);
}

void draw_day_graph(Screen& screen, const DayGraphView& view) {
    draw_window(screen, colour::black, " G \xe2\x99\xa6 " + view.date_text + " \xe2\x99\xa6 Altitudes ");
    const DayAxes axes = day_graph_axes();
    DotCanvas canvas(day_graph_columns, day_graph_rows);
    // Each cell column takes the band of the darker of its two dot columns' Sun.
    std::vector<int> band_of_column(day_graph_columns, 0);
    // Cell columns without a sample stay in band 0.
    for (int x = 0; x < axes.dot_width && static_cast<std::size_t>(x) < view.sun_true_altitude.size(); ++x) {
        int& band = band_of_column[static_cast<std::size_t>(x / 2)];
        // Bands grow with darkness, so the larger is the darker: dots 20 and 21 with the Sun at -5
        // and -7 degrees have bands 1 and 2, and cell column 10 takes 2.
        band = std::max(band, sky_band(view.sun_true_altitude[static_cast<std::size_t>(x)]));
    }
    for (int column = 0; column < day_graph_columns; ++column)
        for (int row = 0; row < day_graph_rows; ++row)
            canvas.shade(column, row, band_background[band_of_column[static_cast<std::size_t>(column)]]);
    // The horizon, and dotted lines at 30 and 60 degrees.
    for (const double altitude : {0.0, 30.0, 60.0}) {
        const int y = dot_and_cell(project_day(axes, 0, altitude)).dot_y;
        const int step = altitude == 0.0 ? 1 : 3;
        // The last two arguments are the layer and the step between dots: the horizon is unbroken,
        // the other two lines have every third dot.
        canvas.line(0, y, axes.dot_width - 1, y, altitude == 0.0 ? colour::green : colour::grey, altitude == 0.0 ? 1 : 0, step);
    }
    if (view.now_hours) {
        const int x = dot_and_cell(project_day(axes, *view.now_hours, 0)).dot_x;
        canvas.line(x, 0, x, axes.dot_height - 1, colour::light_red, 2, 2);
    }
    // The first curve (the Sun) is drawn last, on top where curves meet.
    int layer = 3;
    for (auto each = view.curves.rbegin(); each != view.curves.rend(); ++each) {
        const DayCurve& curve = *each;
        for (int x = 0; x < axes.dot_width && static_cast<std::size_t>(x) < curve.altitude.size(); ++x) {
            const double altitude = curve.altitude[static_cast<std::size_t>(x)];
            // A sample outside the axes starts no line, so a curve coming into view begins at its
            // first sample inside.
            if (altitude < axes.bottom || altitude > axes.top) continue;
            const DotAndCell at = dot_and_cell(project_day(axes, hours_of_column(axes, x), altitude));
            // Joined to the next sample, so a steep curve stays one line.
            const std::size_t next = static_cast<std::size_t>(x + 1);
            if (next < curve.altitude.size() && static_cast<int>(next) < axes.dot_width) {
                // The next sample may lie outside; clamping it draws the curve up to the edge of
                // the graph.
                const double after = std::clamp(curve.altitude[next], axes.bottom, axes.top);
                const DotAndCell to = dot_and_cell(project_day(axes, hours_of_column(axes, x + 1), after));
                // The join is upright and stays in this sample's dot column: from dot row 20 to
                // 12, it fills that column between the two.
                canvas.line(at.dot_x, at.dot_y, at.dot_x, std::clamp(to.dot_y, 0, axes.dot_height - 1), curve.colour, layer);
            }
            canvas.plot(at.dot_x, at.dot_y, curve.colour, layer);
        }
        // Each curve gets a layer of its own, so the later one wins where two meet.
        ++layer;
    }
    if (!view.braille) {
        // Without braille each curve's cells take the body's own glyph.
        layer = 3;
        // The same reverse order and starting layer as above give each glyph the layer of its own
        // curve.
        for (auto each = view.curves.rbegin(); each != view.curves.rend(); ++each) {
            const DayCurve& curve = *each;
            // Two dot columns share a cell, so every second sample is enough for one glyph per
            // cell column.
            for (int x = 0; x < axes.dot_width && static_cast<std::size_t>(x) < curve.altitude.size(); x += 2) {
                const double altitude = curve.altitude[static_cast<std::size_t>(x)];
                if (altitude < axes.bottom || altitude > axes.top) continue;
                const DotAndCell at = dot_and_cell(project_day(axes, hours_of_column(axes, x), altitude));
                canvas.mark(at.column, at.row, curve.code, curve.set, curve.colour, layer);
            }
            ++layer;
        }
    }
    draw_canvas(screen, canvas, day_graph_top, day_graph_left, view.braille);

    // The altitude scale, the band ribbon and the hours.
    for (const double altitude : {90.0, 60.0, 30.0, 0.0, -18.0}) {
        // The labels use the same projection as the lines, so they stay beside them if the axes
        // change.
        const int row = day_graph_top + std::clamp(dot_and_cell(project_day(axes, 0, altitude)).row, 0, day_graph_rows - 1);
        char label[8];
        std::snprintf(label, sizeof label, "%3.0f", altitude);
        print_at(screen, row, 2, altitude == 0.0 ? colour::green : colour::grey, label);
    }
    for (int column = 0; column < day_graph_columns; ++column) {
        const int band = band_of_column[static_cast<std::size_t>(column)];
        screen.set_colours(colour::white, colour::black);
        // The ribbon takes the row directly below the graph and repeats the bands as shades, which
        // can be told apart without colour.
        screen.put(day_graph_top + day_graph_rows, day_graph_left + column, band_shade[band]);
    }
    print_at(screen, 14, 2, colour::grey, "sky");
    screen.set_colours(colour::white, colour::black);
    for (const int hour : {0, 6, 12, 18}) {
        char label[4];
        std::snprintf(label, sizeof label, "%d", hour);
        print_at(screen, 15, day_graph_column_of(hour), colour::white, label);
    }
    // Hour 24 lies at the right edge, so its label is placed to end on the last column instead of
    // starting there.
    print_at(screen, 15, day_graph_left + day_graph_columns - 2, colour::white, "24");
    // The times beside the graph: each body's glyph and name, then its events.
    int row = 4;
    for (const DayCurve& curve : view.curves) {
        // Row 15 is the last for this list, and both loops check it. A body with three events
        // takes four rows, so rows 4 to 15 hold three of them; what does not fit is left out.
        if (row > 15) break;
        screen.set_colours(curve.colour, colour::black);
        screen.put_glyph(row, times_column, curve.code, curve.set);
        print_at(screen, row, times_column + 1, curve.colour, utf8_prefix(curve.name, 7));
        ++row;
        for (const DayEvent& event : curve.events) {
            if (row > 15) break;
            // An up arrow for 'r', a triangle for 't' and a down arrow for any other kind. An
            // event without a time still gets its line, with "--:--".
            const char* sign = event.kind == 'r' ? "\xe2\x86\x91" : event.kind == 't' ? "\xe2\x96\xb2" : "\xe2\x86\x93";
            print_at(screen, row, times_column, colour::white, std::string(sign) + " " + clock_text(event.local_hours));
            ++row;
        }
    }
}

}  // namespace korvalis
