#pragma once
// Where the printed forms of times, angles and epochs go: the Screen at its
// cursor, or, while an ephemeris is written, a text sink that is later sent
// to the printer or a file. Every screen prints these forms through one
// channel, so an ephemeris gets exactly the text the screen would show.
#include <string>
#include <string_view>

#include "console/screen.h"

namespace korvalis {

class OutputChannel {
public:
    explicit OutputChannel(Screen& screen) : screen_(&screen) {}

    // cp437 bytes, at the cursor or appended to the sink.
    void write(std::string_view cp437_text);
    // UTF-8 source text, converted to cp437 first.
    void write_utf8(std::string_view utf8_text);
    // The end of a line: a line break on the screen, "\n" in the sink.
    void end_line();

    // From now on, text goes to `sink` (cp437 bytes; the caller keeps it alive
    // until it sends the channel back to the screen).
    void divert_to(std::string& sink) { sink_ = &sink; }
    void write_to_screen() { sink_ = nullptr; }
    bool writes_to_screen() const { return sink_ == nullptr; }

    Screen& screen() { return *screen_; }

private:
    Screen* screen_;
    std::string* sink_ = nullptr;
};

// Sends the channel to a sink for as long as the diversion lives.
class ChannelDiversion {
public:
    ChannelDiversion(OutputChannel& channel, std::string& sink) : channel_(channel) { channel_.divert_to(sink); }
    ~ChannelDiversion() { channel_.write_to_screen(); }
    ChannelDiversion(const ChannelDiversion&) = delete;
    ChannelDiversion& operator=(const ChannelDiversion&) = delete;

private:
    OutputChannel& channel_;
};

// The printed forms (their texts are those of console/text_forms.h).
void print_seconds(OutputChannel& out, double seconds);
void print_angle(OutputChannel& out, double degrees, int format_option);
void print_hours(OutputChannel& out, double hours, int format_option);
void print_epoch(OutputChannel& out, std::string_view label_utf8, double epoch_years);

}  // namespace korvalis
