#pragma once
// The navigation screens on a scripted terminal: key batches are handed over
// one at a time whenever the screens wait, and the screen is kept as it stood
// at each wait, so a test can look at the caution box or a prompt it passed.
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "navigation/navigation_screens.h"
#include "stars/star_table.h"

namespace korvalis::testing {

// 1991 December 20, 18h UT.
inline constexpr double evening_jd = 2448611.25;

// What the star prompt answers: a table star (-1 for an entry that names
// none), or a text typed, offered to the caller's own names first.
struct StarPromptAnswer {
    StarPromptAnswer(int number) : star(number) {}  // NOLINT: a star number reads as the answer
    StarPromptAnswer(const char* text) : typed(text) {}  // NOLINT: so does a typed name
    int star = -1;
    std::string typed;
};

struct NavigationScreens {
    NavigationScreens() {
        state.instant.jd = evening_jd;
        terminal.on_idle_read([this] {
            waits.push_back(screen);
            if (next < batches.size()) {
                for (const Key& key : batches[next]) terminal.push(key);
                ++next;
            } else {
                terminal.end_script();
            }
        });
    }

    // One batch of keys for the next wait: text, and RETURN when asked.
    void then_type(const std::string& text, bool with_return = true) {
        std::vector<Key> batch;
        for (unsigned char c : text) batch.push_back(Key::character(c));
        if (with_return) batch.push_back(Key::character(13));
        batches.push_back(batch);
    }
    void then_key(Key key) { batches.push_back({key}); }
    void then_scan(int code) { then_key(Key::extended(code)); }
    void then_return() { then_type("", true); }

    // A fix with the UT offset set, ready to run.
    void set_fix(double longitude, double latitude, double course, float knots) {
        state.clock_ut_offset_seconds = 0;
        state.navigation.fix_jd = evening_jd;
        state.navigation.fix_longitude = longitude;
        state.navigation.fix_latitude = latitude;
        state.navigation.course = course;
        state.navigation.speed_knots = knots;
    }

    // Whether any wait showed the text anywhere on the screen.
    bool ever_showed(const std::string& text) const {
        for (const Screen& s : waits)
            for (int row = 1; row <= 25; ++row)
                if (s.row_text(row, 1, 80).find(text) != std::string::npos) return true;
        return false;
    }

    Screen screen;
    ScriptedTerminal terminal;
    Console console{screen, terminal, [] {}};
    ProgramState state;
    int local_coordinates_drawn = 0;
    std::vector<StarPromptAnswer> stars_to_select;  // in turn
    NavigationContext context{console, state, [this] { ++local_coordinates_drawn; },
                              [this](const NavigationContext::OtherEntry& other_entry) -> std::optional<int> {
                                  if (stars_to_select.empty()) return 0;
                                  const StarPromptAnswer answer = stars_to_select.front();
                                  stars_to_select.erase(stars_to_select.begin());
                                  if (!answer.typed.empty()) {
                                      if (other_entry) other_entry(answer.typed);
                                      return std::nullopt;
                                  }
                                  const int star = answer.star;
                                  if (star < 0) return std::nullopt;
                                  make_table_star_target(state.targets, star);
                                  return star;
                              }};
    std::vector<Screen> waits;

private:
    std::vector<std::vector<Key>> batches;
    std::size_t next = 0;
};

}  // namespace korvalis::testing
