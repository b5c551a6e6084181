/*
 * Translates sky alarms between typed text, a SkyAlarmSpec, a display title and a line of the
 * settings file. The sky_events table is the common source: the parser searches it by code, the
 * output functions by event. Settings lines reuse the same code text and parser as typed input, so
 * a change to the typed form also changes which stored lines can be read back.
 */
#include "timekeeping/sky_alarm.h"

#include <cctype>
#include <charconv>

namespace korvalis {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The cast matters because isalpha is undefined for negative char values, which bytes above 127
// can be.
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// Only the plus has to be added, as to_string already writes the minus; zero gives no text at all.
std::string signed_minutes(int minutes) {
    if (minutes == 0) return {};
    return (minutes > 0 ? "+" : "") + std::to_string(minutes);
}

}  // namespace

// Splits the text into leading letters and a signed offset. For "sr -30" the code is "SR", the
// rest "-30" and the offset -30 minutes; the daily flag is left false.
ParsedSkyAlarm parse_sky_alarm(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || !is_letter(text.front())) return {};
    std::size_t letters = 0;
    while (letters < text.size() && is_letter(text[letters])) ++letters;
    // Input is matched in upper case, so codes in sky_events must be upper case to be found.
    const std::string code = upper(text.substr(0, letters));
    const SkyEventInfo* found = nullptr;
    for (const SkyEventInfo& info : sky_events)
        if (info.code == code) found = &info;
    if (found == nullptr) return {SkyAlarmParse::unknown_code, {}};

    SkyAlarmSpec spec{found->event, 0, false};
    const std::string_view rest = trimmed(text.substr(letters));
    if (!rest.empty()) {
        // A sign is required, so "SR 30" cannot be read as thirty minutes
        // after when it was meant before.
        if (rest.front() != '+' && rest.front() != '-') return {SkyAlarmParse::bad_offset, spec};
        const std::string_view digits = trimmed(rest.substr(1));
        int minutes = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), minutes);
        // The number must reach the end of the text, so "SR+30m" is refused, as is a sign with
        // nothing after it.
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty() ||
            minutes > largest_sky_alarm_offset_minutes)
            return {SkyAlarmParse::bad_offset, spec};
        spec.offset_minutes = rest.front() == '-' ? -minutes : minutes;
    }
    return {SkyAlarmParse::event, spec};
}

const SkyEventInfo& sky_event_info(SkyEvent event) {
    for (const SkyEventInfo& info : sky_events)
        if (info.event == event) return info;
    // An event missing from the table gets the first entry, so the returned reference is valid as
    // long as the table is not empty.
    return sky_events.front();
}

bool is_target_event(SkyEvent event) {
    return event == SkyEvent::target_rise || event == SkyEvent::target_transit || event == SkyEvent::target_set;
}

bool is_moon_event(SkyEvent event) {
    switch (event) {
        case SkyEvent::moonrise: case SkyEvent::moonset: case SkyEvent::new_moon: case SkyEvent::first_quarter:
        case SkyEvent::full_moon: case SkyEvent::last_quarter: return true;
        default: return false;
    }
}

// This form can be parsed again: an offset of -30 gives a text like "SR-30", and a zero offset the
// bare code.
std::string sky_alarm_code_text(const SkyAlarmSpec& spec) {
    return std::string(sky_event_info(spec.event).code) + signed_minutes(spec.offset_minutes);
}

// The "m" after the minutes is for display only; parse_sky_alarm does not accept it.
std::string sky_alarm_title(const SkyAlarmSpec& spec) {
    std::string title(sky_event_info(spec.event).name);
    if (spec.offset_minutes != 0) title += " " + signed_minutes(spec.offset_minutes) + "m";
    return title;
}

// The code is quoted and the daily flag follows as a digit, for example "SR-30",1 for a daily
// alarm.
std::string sky_alarm_settings_line(const SkyAlarmSpec& spec) {
    return "\"" + sky_alarm_code_text(spec) + "\"," + (spec.daily ? "1" : "0");
}

// Gives nothing for any line that does not fit, including one with an unknown code, so the caller
// has to handle a missing alarm.
std::optional<SkyAlarmSpec> sky_alarm_of_settings_line(std::string_view line) {
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '"') return std::nullopt;
    const auto close = line.find('"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    const ParsedSkyAlarm parsed = parse_sky_alarm(line.substr(1, close - 1));
    if (parsed.result != SkyAlarmParse::event) return std::nullopt;
    const std::string_view rest = trimmed(line.substr(close + 1));
    // Only 0 or 1 is accepted after the comma, with at most one blank between; that lets the last
    // character alone decide the flag below.
    if (rest != ",0" && rest != ",1" && rest != ", 0" && rest != ", 1") return std::nullopt;
    SkyAlarmSpec spec = parsed.spec;
    spec.daily = rest.back() == '1';
    return spec;
}

}  // namespace korvalis
