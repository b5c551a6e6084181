// F6 / SHIFT-F6 on a scripted keyboard: the preset codes, the city-file
// search with its three match rules, the typed entry and the append.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/keys.h"
#include "console/scripted_terminal.h"
#include "console/text_forms.h"
#include "location/city_file_fixture.h"
#include "location/location_entry.h"
#include "location/places.h"
#include "platform/failure.h"

namespace korvalis {
namespace {

// Drives the site entry dialog through a scripted keyboard and checks the returned LocationChange,
// the sites it wrote, the city file's bytes and the last frame the terminal was given. A test
// queues its keys in order, then a run closes the script and calls enter_location, which consumes
// them. The two sites, the screen and the terminal belong to the fixture, so a second run in one
// test starts from what the first left behind. Where a test wants to see a prompt that is still
// waiting, it lets the script run dry and expects ScriptExhausted.
constexpr float a_millimetre = 0.001f;

// The order matters to the tests that step through matches: San Diego is record 1, Cairo 2 and
// Sacramento 3. Two names have a comma, and "CA" occurs in all three once case is ignored, which
// tells the three match rules apart.
const std::string three_cities =
    "\"San Diego, CA\",-117.1625,32.715278,20\r\n"
    "\"Cairo\",31.233333,30.05,23\r\n"
    "\"Sacramento, CA\",-121.494444,38.581667,9\r\n";

// Sets up one dialog per test, with a default observer, an empty destination and a city file path.
// SetUp creates no city file, so a test that needs records calls write_file first.
class LocationScreen : public testing::CityFileTest {
protected:
    void SetUp() override {
        CityFileTest::SetUp();
        city_file = path();
    }
    // A typed line, then polls with no key while the file is searched.
    void line(const std::string& text) {
        // The idle polls keep the next scripted key from being read while the search is still
        // running, where a SPACE would stop it. Prompts that search nothing simply pass over them,
        // so the same helper serves for typed values too.
        terminal.push_text(text);
        terminal.push_char(key_return);
        terminal.push_idle(200);
    }
    void key(int c) { terminal.push_char(c); }

    LocationChange run(bool for_destination = false) {
        // Once the script is closed, asking for one more key throws ScriptExhausted instead of
        // waiting for ever. More keys may be pushed afterwards for another run in the same test.
        terminal.end_script();
        return enter_location(console, city_file, for_destination, LocationSites{local, destination},
                              format_sexagesimal);
    }
    // This is the frame last presented to the terminal, so it still shows the final prompt or
    // caution after the dialog has returned.
    const Screen& shown() const { return terminal.last_frame(); }

    Screen screen;
    ScriptedTerminal terminal;
    // Built from screen and terminal, so both must stay declared above it: members are initialised
    // in declaration order.
    Console console{screen, terminal, [] {}};
    Site local = default_local_site();
    Site destination;
    std::string city_file;
};

// Blanks around the code and its case are ignored. The absent city file shows that a preset is
// resolved before the file is needed.
TEST_F(LocationScreen, APresetCodeInAnyCaseSetsTheObserverWithoutTheCityFile) {
    line("  rgo ");
    EXPECT_EQ(run(), LocationChange::observer);
    EXPECT_EQ(local, site_from_preset(preset_sites[1]));
    EXPECT_FALSE(std::filesystem::exists(city_file));
}

TEST_F(LocationScreen, TheSearchPromptOfTheDestination) {
    // No key at all: the screen is presented as the first key is awaited.
    EXPECT_THROW(run(true), ScriptExhausted);
    EXPECT_EQ(shown().row_text(3, 1, 34), "╔[ SET DESTINATION COORDINATES ]══");
    EXPECT_EQ(shown().row_text(5, 3, 43), "Enter CITY NAME to search for in CITY FILE:");
    // The scratch path is too long for the window: its end is shown.
    ASSERT_GT(city_file.size(), 44u);
    // Three dots and the last 41 characters fill 44 columns, 6 to 49, and the frame's right edge
    // follows at column 50. The assertion above makes sure the path is long enough to be cut.
    EXPECT_EQ(shown().row_text(6, 6, 45), "..." + city_file.substr(city_file.size() - 41) + "║");
    EXPECT_EQ(shown().row_text(8, 3, 20), "Enter desired name: ");
    EXPECT_EQ(shown().row_text(10, 3, 46), "Match starts at left of name. Or, prefix input");
    EXPECT_EQ(shown().row_text(13, 3, 37), "Enter '*' to set DESTINATION = LOCAL.");
    EXPECT_EQ(shown().row_text(15, 3, 35), "Press RETURN for MANUAL data entry.");
    EXPECT_EQ(shown().cell(15, 3).foreground, colour::yellow + colour::blink);
    EXPECT_EQ(shown().cell(5, 3).foreground, colour::yellow);
    EXPECT_EQ(shown().cell(8, 3).foreground, colour::bright_white);
    // The prompt starts at column 3 and is 20 characters long with its closing blank, so typing
    // begins at 3 + 20 = 23.
    EXPECT_EQ(shown().cursor_column(), 23);
}

TEST_F(LocationScreen, TheObserverHasNoDestinationLine) {
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(shown().row_text(3, 1, 28), "╔[ SET LOCAL COORDINATES ]══");
    EXPECT_EQ(shown().row_text(13, 3, 37), std::string(37, ' '));
}

TEST_F(LocationScreen, TheTypedEntryShowsTheCurrentValues) {
    // An empty answer to the search prompt opens the typed entry. The script then ends at the
    // longitude question, which leaves that screen in view.
    line("");
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(shown().row_text(5, 3, 34), "Current LONGITUDE:   -77°04'00.00\"");
    EXPECT_EQ(shown().row_text(6, 3, 34), "Current LATITUDE:     38°55'18.00\"");
    EXPECT_EQ(shown().row_text(7, 3, 33), "Current ELEVATION:    92.0 meters");
    // The second blank after the colon belongs to the site's name, which is stored with a blank at
    // each end.
    EXPECT_EQ(shown().row_text(8, 3, 42), "Current LOCAL NAME:  USNO, Washington, DC ");
    EXPECT_EQ(shown().row_text(10, 3, 30), "Enter new LONGITUDE (W=neg):  ");
    EXPECT_EQ(shown().row_text(12, 3, 45), "Enter new coordinates in DEGREES; you may use");
    EXPECT_EQ(shown().row_text(15, 3, 43), "Press RETURN to leave this entry UNCHANGED.");
}

// Preset codes apply to the observer alone. The Failure proves that the missing file was really
// opened, since a preset would have returned without it.
TEST_F(LocationScreen, AtTheDestinationPromptAPresetCodeIsSearchedInTheFile) {
    city_file = path("MISSING.CTY");
    line("USNO");
    EXPECT_THROW(run(true), Failure);
    EXPECT_EQ(destination, Site{});
}

TEST_F(LocationScreen, StarCopiesTheObserverIntoTheDestination) {
    line("*");
    EXPECT_EQ(run(true), LocationChange::destination);
    EXPECT_EQ(destination.name, local.name);
    EXPECT_EQ(destination.longitude, local.longitude);
    EXPECT_EQ(destination.latitude, local.latitude);
}

// With no prefix the text must match from the left of the name, so "sac" passes over San Diego.
// The stored name keeps the file's mixed case and gains a blank at each end.
TEST_F(LocationScreen, ASearchIsCaseInsensitiveAndKeepsTheFilesSpelling) {
    write_file(three_cities);
    line("sac");
    key(key_return);
    EXPECT_EQ(run(), LocationChange::observer);
    EXPECT_EQ(local.name, " Sacramento, CA ");
    EXPECT_DOUBLE_EQ(local.longitude, -121.494444);
    EXPECT_DOUBLE_EQ(local.latitude, 38.581667);
    EXPECT_FLOAT_EQ(local.elevation_m, 9.0f);
}

TEST_F(LocationScreen, ALineNumberAboveAMillionFitsItsFieldInsideTheFrame) {
    std::string file;
    for (int n = 0; n < 1'234'566; ++n) file += "x,1,2\n";
    file += "Zzyzx,-116.1,35.1\n";
    write_file(file);
    line("ZZY");
    // At one look per thousand lines the search polls about 1,234 times, more than the 200 idle
    // polls that line() supplies. With 1,300 more, RETURN comes after the candidate has been
    // found.
    terminal.push_idle(1300);  // the keyboard is looked at every thousand lines
    key(key_return);
    EXPECT_EQ(run(), LocationChange::observer);
    EXPECT_EQ(local.name, " Zzyzx ");
    // The number is right-aligned in ten columns between its brackets, so the frame stays at
    // column 50, as it does for short numbers.
    EXPECT_EQ(shown().row_text(9, 37, 14), "(   1234567) ║");
}

TEST_F(LocationScreen, TheCandidateIsShownWithItsNumberAndValues) {
    write_file(three_cities);
    line("CAIRO");
    key(key_return);
    run();
    EXPECT_EQ(shown().row_text(9, 37, 12), "(         2)");
    EXPECT_EQ(shown().row_text(10, 3, 30), "CURRENT SELECTION:  Cairo     ");
    // 31.233333 degrees is 31°13'59.9988". Rounded to hundredths the seconds reach 60.00, which
    // must carry into the minutes and give 31°14'00.00" rather than 13'60.00".
    EXPECT_EQ(shown().row_text(11, 23, 24), "  31°14'00.00\" Longitude");
    EXPECT_EQ(shown().row_text(12, 23, 23), "  30°03'00.00\" Latitude");
    EXPECT_EQ(shown().row_text(13, 29, 15), "   23.0  Meters");
    EXPECT_EQ(shown().row_text(15, 3, 45), "(Press RETURN to ACCEPT, SPACE to find next.)");
    EXPECT_EQ(shown().cell(10, 3).foreground, colour::yellow);
    EXPECT_EQ(shown().cell(10, 23).foreground, colour::bright_white);
}

TEST_F(LocationScreen, SlashAloneMatchesEveryRecordInTurn) {
    write_file(three_cities);
    line("/");
    key(' ');
    // Each SPACE at a candidate starts the search again, so idle polls must separate it from the
    // next one. A SPACE read during the search would end it with no change.
    terminal.push_idle(20);
    key(' ');
    terminal.push_idle(20);
    key(key_return);
    run();
    EXPECT_EQ(local.name, " Sacramento, CA ");
}

TEST_F(LocationScreen, SlashMatchesAnywhereAndMinusOnlyAfterAComma) {
    write_file(three_cities);
    line("/CA");  // "CAiro" is the first name holding CA after San Diego's ", CA"
    key(' ');
    terminal.push_idle(20);
    key(key_return);
    run();
    EXPECT_EQ(local.name, " Cairo ");

    Site first = local;
    // This second run starts with Cairo as the observer. San Diego matches first, and one SPACE
    // then leads to Sacramento.
    line("-CA");  // ", CA": Cairo is passed over
    key(' ');
    terminal.push_idle(20);
    key(key_return);
    run();
    EXPECT_EQ(local.name, " Sacramento, CA ");
    EXPECT_NE(local, first);
}

TEST_F(LocationScreen, MinusAloneMatchesEveryNameWithACommaAndBlank) {
    write_file(three_cities);
    // San Diego and Sacramento have a comma followed by a blank and Cairo does not, so a single
    // SPACE reaches the third record.
    line("-");
    key(' ');
    terminal.push_idle(20);
    key(key_return);
    run();
    EXPECT_EQ(local.name, " Sacramento, CA ");
}

TEST_F(LocationScreen, NoMatchOrAnEmptyFileGivesCaution14AndNoChange) {
    for (const std::string& contents : {std::string(), three_cities}) {
        write_file(contents);
        line("PARIS");
        // The caution waits for a key, and this RETURN answers it. The text in row 23 can still be
        // read in the last frame.
        key(key_return);
        EXPECT_EQ(run(), LocationChange::none);
        EXPECT_EQ(local, default_local_site());
        EXPECT_EQ(shown().row_text(23, 3, 24), "Requested city not found");
    }
}

TEST_F(LocationScreen, DamagedLinesAreCountedButNeverOffered) {
    // The three damaged lines are an unclosed quote, fields that are not numbers, and 300 letters
    // without a comma. Berlin is therefore offered as number 4, and it is read although its line
    // has no line end.
    write_file("\"Broken,1,2\r\nnot,a,record,x\r\n" + std::string(300, 'z') + "\r\n\"Berlin\",13.4,52.52,34");
    line("/");
    key(key_return);
    EXPECT_EQ(run(), LocationChange::observer);
    EXPECT_EQ(local, (Site{" Berlin ", 13.4, 52.52, 34}));
    EXPECT_EQ(shown().row_text(9, 37, 12), "(         4)");
}

TEST_F(LocationScreen, SpaceDuringTheSearchEndsItWithABell) {
    write_file(three_cities);
    // The SPACE follows RETURN with no idle polls between, so it is read during the search and not
    // at the candidate. That is why line() is not used here.
    terminal.push_text("CAIRO\r ");
    EXPECT_EQ(run(), LocationChange::none);
    EXPECT_EQ(local, default_local_site());
    EXPECT_EQ(screen.pending_bells(), 1);
}

TEST_F(LocationScreen, EscapeAtACandidateEndsWithABellAndOtherKeysRingAndWait) {
    write_file(three_cities);
    line("SAN");
    key('x');
    key(key_escape);
    EXPECT_EQ(run(), LocationChange::none);
    EXPECT_EQ(local, default_local_site());
    // The 'x' rings once and the dialog goes on waiting, then Escape rings once and ends it.
    // Adding the bells still pending on the screen to those the terminal has received counts both,
    // wherever each one stands.
    EXPECT_EQ(screen.pending_bells() + terminal.bells(), 2);
}

TEST_F(LocationScreen, AKeyTypedDuringTheSearchAnswersTheCandidate) {
    write_file(three_cities);
    // The second RETURN is typed ahead with no idle polls. Unlike SPACE it does not stop the
    // search but is kept and accepts the candidate.
    terminal.push_text("SAC\r\r");
    EXPECT_EQ(run(), LocationChange::observer);
    EXPECT_EQ(local.name, " Sacramento, CA ");
}

// A path that cannot be read as a file raises Failure. It must not pass for an empty file, which
// would give the "not found" caution instead.
TEST_F(LocationScreen, ACityFileThatIsADirectoryFailsAtOnce) {
    city_file = directory_path();
    line("SAN");
    EXPECT_THROW(run(), Failure);
    EXPECT_EQ(local, default_local_site());
}

// The typed entry: RETURN at the search prompt, then one line per value.
class TypedLocation : public LocationScreen {
protected:
    // Queues the answers in the order the observer's dialog asks for them: search prompt,
    // longitude, latitude, elevation, name and append. An empty elevation still sends its RETURN,
    // or the name would answer the elevation question. The destination has no such question, so
    // its tests queue their lines by hand.
    void typed(const std::string& longitude, const std::string& latitude, const std::string& elevation,
               const std::string& name, int append_key = 'n') {
        line("");
        line(longitude);
        line(latitude);
        if (!elevation.empty() || elevation_asked) line(elevation);
        line(name);
        key(append_key);
    }
    bool elevation_asked = true;
};

TEST_F(TypedLocation, ElevationInFeetUsesTheSinglePrecisionFactor) {
    // The F suffix works in either case. The expected value stands for 0.3048006 metres to the
    // foot, as 1000 × 0.3048006 = 304.8006.
    for (const char* feet : {"1000F", "1000f"}) {
        typed("", "", feet, "");
        run();
        EXPECT_NEAR(local.elevation_m, 304.8006f, a_millimetre) << feet;
        local = default_local_site();
    }
}

TEST_F(TypedLocation, ReturnThroughEveryStepKeepsTheSite) {
    typed("", "", "", "");
    // The result names the site that was entered, not whether a value differs: it is observer even
    // though nothing changed.
    EXPECT_EQ(run(), LocationChange::observer);
    EXPECT_EQ(local, default_local_site());
}

TEST_F(TypedLocation, ANameIsCapitalizedAndCutTo22Characters) {
    // The input has 23 letters, so the final "w" is dropped. The stored name is 24 characters
    // long, 22 capitals and a blank at each end.
    typed("10", "20", "5", "abcdefghijklmnopqrstuvw");
    run();
    EXPECT_EQ(local, (Site{" ABCDEFGHIJKLMNOPQRSTUV ", 10, 20, 5}));
}

TEST_F(TypedLocation, OutOfRangeCoordinatesAreRefusedAndAskedAgain) {
    line("");
    line("-180.5");
    key(key_return);  // closes caution 2
    // A comma separates degrees from minutes, and the sign covers both: -(122 + 25/60) =
    // -122.416667.
    line("-122,25");
    line("90.01");
    key(key_return);  // closes caution 3
    // The limit itself is accepted: 90.01 was refused, but exactly -90 is stored.
    line("-90");
    line("");
    line("");
    key('n');
    run();
    EXPECT_NEAR(local.longitude, -122.416666667, 1e-9);
    EXPECT_EQ(local.latitude, -90);
    EXPECT_EQ(local.name, " Local Coordinates ");
}

TEST_F(TypedLocation, ADestinationWithNewCoordinatesAndNoNameIsLocalCoordinates) {
    line("");
    line("12.5");
    // The star leaves the latitude at 0 and does not bring in the observer's 38.921667. The next
    // answer is already the name, because a destination is not asked for an elevation.
    line("*");
    line("");
    key('n');
    EXPECT_EQ(run(true), LocationChange::destination);
    EXPECT_EQ(destination, (Site{" Local Coordinates ", 12.5, 0, 0}));
}

TEST_F(TypedLocation, TheNamingStepShowsItsRuler) {
    typed("", "", "", "");
    run();
    EXPECT_EQ(shown().row_text(10, 3, 30), "Append data to file [y,N]:    ");
    // By the time the append question stands in row 10, row 9 is blank over its whole inner width,
    // columns 3 to 49.
    EXPECT_EQ(shown().row_text(9, 3, 47), std::string(47, ' '));
}

TEST_F(TypedLocation, AppendingTheNavalObservatoryWritesOneRecordByteForByte) {
    write_file("\"Cairo\",31.233333,30.05,23");  // no last line end
    typed("", "", "", "", 'y');
    run();
    // The old last record first gets its missing line end, otherwise the two records would run
    // together. The new one is written without the name's outer blanks, with six decimals at most
    // and no trailing zeros, so 92.0 becomes 92.
    EXPECT_EQ(read_file(), "\"Cairo\",31.233333,30.05,23\r\n"
                           "\"USNO, Washington, DC\",-77.066667,38.921667,92\r\n");
    EXPECT_EQ(local, default_local_site());
}

TEST_F(TypedLocation, ADestinationIsAppendedWithElevationZero) {
    destination = {" PORT ", -5.5, 36.25, 0};
    line("");
    line("");
    line("");
    line("");
    // No city file has been written in this test, so the append has to create it. A capital Y
    // counts as yes as well.
    key('Y');
    run(true);
    EXPECT_EQ(read_file(), "\"PORT\",-5.5,36.25,0\r\n");
}

TEST_F(TypedLocation, AnUnwritableCityFileFailsTheAppendWithNothingStored) {
    city_file = directory_path();
    typed("10", "20", "", "X", 'y');
    // The new values reach the observer only if the append succeeds. Storing them earlier would
    // leave a changed site behind after the Failure.
    EXPECT_THROW(run(), Failure);
    EXPECT_EQ(local, default_local_site());
}

// Letters beyond ASCII as the terminal gives them: the cp437 byte the screen
// shows (or '?') with the character typed.
void push_typed(ScriptedTerminal& terminal, const std::u32string& text) {
    for (char32_t c : text) {
        // ASCII goes in as a plain key code. Other letters carry both the cp437 byte and the
        // character itself, because the byte alone could not restore a letter that became '?'.
        if (c < 0x80) terminal.push_char(static_cast<int>(c));
        else terminal.push(Key::typed_character(unicode_to_cp437(c), c));
    }
}

TEST_F(TypedLocation, ANameBeyondAsciiIsShownInCapitalsAndAppendedInUtf8AsTyped) {
    struct Case {
        std::u32string typed;
        const char* shown;     // cp437 on the screen and in the site
        const char* appended;  // UTF-8 in the city file
    };
    // The literals are split after \x9a because a hex escape takes in all the hex digits that
    // follow: "\x9aD" would be read as one oversized escape, not as Ü and D.
    const Case cases[] = {
        {U"Zürich Süd", " Z\x9a" "RICH S\x9a" "D ", "\"ZÜRICH SÜD\",8.5,47.25,400\r\n"},
        // ø and ã have no cp437 glyph: a "?" on the screen, the letter in the file.
        {U"Tromsø", " TROMS? ", "\"TROMSØ\",8.5,47.25,400\r\n"},
        {U"São Paulo", " S?O PAULO ", "\"SÃO PAULO\",8.5,47.25,400\r\n"},
    };
    for (const Case& c : cases) {
        // Emptying the file on each pass lets read_file() be compared with that case's single
        // record.
        write_file("");
        line("");
        line("8.5");
        line("47.25");
        line("400");
        push_typed(terminal, c.typed);
        terminal.push_char(key_return);
        key('y');
        run();
        EXPECT_EQ(local.name, c.shown);
        EXPECT_EQ(read_file(), c.appended);
        local = default_local_site();
    }
}

TEST_F(LocationScreen, ASearchBeyondAsciiFindsTheNameInAnyCase) {
    write_file("\"ZÜRICH SÜD\",8.5,47.25,400\r\n\"São Paulo\",-46.6333,-23.55,760\r\n");
    push_typed(terminal, U"zürich");
    terminal.push_char(key_return);
    terminal.push_idle(200);
    key(key_return);
    EXPECT_EQ(run(), LocationChange::observer);
    EXPECT_EQ(local.name, " Z\x9a" "RICH S\x9a" "D ");
    // full_name is filled only when the cp437 name has lost something. It then holds the UTF-8
    // spelling, as for São Paulo below.
    EXPECT_EQ(local.full_name, "");  // cp437 holds every letter of it
    push_typed(terminal, U"SÃO");
    terminal.push_char(key_return);
    terminal.push_idle(200);
    key(key_return);
    EXPECT_EQ(run(), LocationChange::observer);
    EXPECT_EQ(local.name, " S?o Paulo ");
    EXPECT_EQ(local.full_name, "São Paulo");  // the ã cp437 lacks
    EXPECT_DOUBLE_EQ(local.latitude, -23.55);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// A few towns as libgeonames gives them, two of one name in two countries.
const Places& few_towns() {
    // London, Ontario, is listed before the far larger London, England, so finding England first
    // shows that the order comes from population and not from this list. The static object
    // outlives the runs that are given a pointer to it.
    static const Places places(
        {
            {"London", "Ontario", "CA", "America/Toronto", -81.23304, 42.98339, 346765},
            {"London", "England", "GB", "Europe/London", -0.12574, 51.50853, 8961989},
            {"Zurich", "Zurich", "CH", "Europe/Zurich", 8.55, 47.36667, 341730},
            {"São Paulo", "Sao Paulo", "BR", "America/Sao_Paulo", -46.63611, -23.5475, 10021295},
        },
        {});
    return places;
}

class TownSearchScreen : public LocationScreen {
protected:
    LocationChange run_with_towns(bool for_destination = false) {
        terminal.end_script();
        CityFilePaths paths{city_file, city_file};
        // Passing a list of towns makes the search go on there after the city file. Both paths
        // name the same file here.
        return enter_location(console, paths, &few_towns(), for_destination, LocationSites{local, destination},
                              format_sexagesimal);
    }
};

TEST_F(TownSearchScreen, AfterTheCityFileTheTownsComeMostPopulousFirstWithStateAndCountry) {
    write_file(three_cities);
    line("london");
    key(key_return);
    // A town carries no elevation, so accepting one for the observer leads to that question, and
    // the script ends there.
    EXPECT_THROW(run_with_towns(), ScriptExhausted);  // at the elevation question
    // The field has room for 26 letters: the whole name, not the site's short one.
    EXPECT_EQ(shown().row_text(8, 3, 42), "Current LOCAL NAME: London, England, GB   ");

    line("london");
    key(key_escape);
    EXPECT_EQ(run_with_towns(), LocationChange::none);
    EXPECT_EQ(shown().row_text(10, 3, 40), "CURRENT SELECTION:  London, England, GB ");

    line("london");
    key(' ');
    terminal.push_idle(5);
    key(key_escape);
    EXPECT_EQ(run_with_towns(), LocationChange::none);
    EXPECT_EQ(shown().row_text(10, 3, 40), "CURRENT SELECTION:  London, Ontario, CA ");

    line("london");
    key(' ');
    terminal.push_idle(5);
    key(key_return);
    key(key_return);  // the elevation question: RETURN keeps 0
    EXPECT_EQ(run_with_towns(), LocationChange::observer);
    // The short name leaves out the state and keeps the country, while full_name has all three
    // parts. The elevation starts at 0 for a town and does not carry over the 92 metres of the
    // former site.
    EXPECT_EQ(local.name, " London, CA ");
    EXPECT_EQ(local.full_name, "London, Ontario, CA");
    EXPECT_DOUBLE_EQ(local.longitude, -81.23304);
    EXPECT_DOUBLE_EQ(local.latitude, 42.98339);
    EXPECT_EQ(local.elevation_m, 0.0f);
}

TEST_F(TownSearchScreen, AccentsAndCaseFoldAndTheElevationCanBeGiven) {
    write_file(three_cities);
    line("SAO PAULO");
    key(key_return);
    line("760");
    EXPECT_EQ(run_with_towns(), LocationChange::observer);
    EXPECT_DOUBLE_EQ(local.longitude, -46.63611);
    EXPECT_EQ(local.elevation_m, 760.0f);
    // The screen name has '?' for the ã that cp437 lacks, and full_name keeps the letter.
    EXPECT_EQ(local.name, " S?o Paulo, BR ");
    EXPECT_EQ(local.full_name, "São Paulo, Sao Paulo, BR");
}

// A site with a whole name keeps it while it keeps its name: the typed entry
// shows it where the field has room, RETURN at the name keeps both, and new
// coordinates or a new name leave only what the new name says.
TEST_F(TownSearchScreen, TheWholeNameStaysWithTheNameItBelongsTo) {
    struct Case {
        const char* what;
        const char* longitude;
        const char* typed_name;
        const char* name;
        const char* full_name;
    };
    const Case cases[] = {
        {"nothing changed", "", "", " S?o Paulo, BR ", "São Paulo, São Paulo, BR"},
        {"new coordinates", "-46.5", "", " Local Coordinates ", ""},
        {"a new name", "", "Santos", " SANTOS ", ""},
    };
    for (const Case& c : cases) {
        local = Site{" S?o Paulo, BR ", -46.63611, -23.5475, 760, "São Paulo, São Paulo, BR"};
        line("");
        EXPECT_THROW(run_with_towns(), ScriptExhausted) << c.what;
        // The screen is cp437, which has no ã.
        EXPECT_EQ(shown().row_text(8, 3, 46), "Current LOCAL NAME: S?o Paulo, S?o Paulo, BR  ") << c.what;
        // The run above ended at the longitude question, so this one begins again at the search
        // prompt and needs another empty answer before the four values.
        line("");
        line(c.longitude);
        line("");
        line("");
        line(c.typed_name);
        key('n');
        EXPECT_EQ(run_with_towns(), LocationChange::observer) << c.what;
        EXPECT_EQ(local.name, c.name) << c.what;
        EXPECT_EQ(local.full_name, c.full_name) << c.what;
    }
    // A preset site has no more to its name than the name.
    line("RGO");
    EXPECT_EQ(run_with_towns(), LocationChange::observer);
    EXPECT_EQ(local, site_from_preset(preset_sites[1]));
    EXPECT_EQ(local.full_name, "");
}

TEST_F(TownSearchScreen, ANameOnlyInTheCityFileIsFoundThereAndNoneAnywhereGivesCaution14) {
    write_file(three_cities);
    line("cairo");
    // A city file record brings its own elevation, so no question follows. If one did, the script
    // would run out and throw.
    key(key_return);
    EXPECT_EQ(run_with_towns(), LocationChange::observer);
    EXPECT_EQ(local, (Site{" Cairo ", 31.233333, 30.05, 23}));

    local = default_local_site();
    // The caution appears only after both the city file and the towns have failed to match.
    line("Atlantis");
    key(key_return);
    EXPECT_EQ(run_with_towns(), LocationChange::none);
    EXPECT_EQ(local, default_local_site());
    EXPECT_EQ(shown().row_text(23, 3, 24), "Requested city not found");
}

TEST_F(TownSearchScreen, TheDestinationTakesATownWithoutAnElevationQuestion) {
    write_file(three_cities);
    line("zur");
    // This RETURN is the last key in the script, so an elevation question would throw
    // ScriptExhausted and fail the test.
    key(key_return);
    EXPECT_EQ(run_with_towns(true), LocationChange::destination);
    EXPECT_EQ(destination.name, " Zurich, CH ");
    EXPECT_DOUBLE_EQ(destination.latitude, 47.36667);
}

}  // namespace
}  // namespace korvalis
