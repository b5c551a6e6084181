/*
 * Sends text to one of two places, chosen by whether sink_ is set. The print functions only format
 * a value and pass it to write, so screen and sink get the same bytes.
 */
#include "console/output_channel.h"

#include "console/cp437.h"
#include "console/text_forms.h"

namespace korvalis {

void OutputChannel::write(std::string_view cp437_text) {
    // The sink stores bytes unchanged, even 7 and '\n', which the Screen acts on instead of
    // storing.
    if (sink_ != nullptr) sink_->append(cp437_text);
    else screen_->print_text(cp437_text);
}

void OutputChannel::write_utf8(std::string_view utf8_text) { write(cp437(utf8_text)); }

void OutputChannel::end_line() {
    if (sink_ != nullptr) sink_->push_back('\n');
    else screen_->line_break();
}

void print_seconds(OutputChannel& out, double seconds) { out.write(seconds_text(seconds)); }

void print_angle(OutputChannel& out, double degrees, int format_option) { out.write(angle_text(degrees, format_option)); }

void print_hours(OutputChannel& out, double hours, int format_option) { out.write(hours_text(hours, format_option)); }

void print_epoch(OutputChannel& out, std::string_view label_utf8, double epoch_years) {
    out.write(epoch_text(label_utf8, epoch_years));
}

}  // namespace korvalis
