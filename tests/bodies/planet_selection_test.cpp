// The planet selection, the catalog dialog and the typed orbit, driven key
// by key on the scripted terminal.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "astro/epochs.h"
#include "bodies/planet_selection.h"
#include "console/caution_box.h"
#include "console/colours.h"
#include "console/scripted_terminal.h"
#include "minor_planet_fixture.h"

namespace korvalis {
namespace {

using body_test::minor_planet;
using body_test::usable_record;

// Drives the planet selection from its first key to its return, with a scripted terminal in place
// of the keyboard and a screen in memory. Keys given before the run are read first; each time the
// dialog then waits with none left, the next queued step checks the screen and supplies more.
// Steps therefore have to be queued in the order in which the dialog will pause, before the run
// starts. The chosen body and its elements are read afterwards from the fixture's own members,
// which the dialog changes.
class Selection : public body_test::MinorPlanetFolder {
protected:
    void SetUp() override {
        MinorPlanetFolder::SetUp();
        file = path("KORVALIS.MPC");
        // Whenever the dialog waits with no key left, the next step looks at
        // the screen and gives more keys; with no step left the read throws.
        terminal.end_script();
        terminal.on_idle_read([this] {
            if (steps.empty()) return;
            // The step is moved out and removed before it is called, so the function being run is
            // no longer an element of the queue and could itself queue further steps.
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
        });
    }

    // A newline in the text stands for the RETURN key.
    void keys(const std::string& text) {
        for (char c : text) terminal.push_char(c == '\n' ? key_return : c);
    }
    // Keys to give once the dialog waits again.
    void then(std::function<void()> step) { steps.push_back(std::move(step)); }
    void then_keys(const std::string& text) {
        then([this, text] { keys(text); });
    }
    // Checks the caution box now shown, then closes it.
    void then_caution(const std::string& line2, const std::string& line1 = {}) {
        then([this, line1, line2] {
            EXPECT_NE(screen.dump().find(line2), std::string::npos) << screen.dump();
            if (!line1.empty()) {
                EXPECT_NE(screen.dump().find(line1), std::string::npos) << screen.dump();
            }
            keys("\n");
        });
    }

    void run() {
        // The choice is built anew for each run, so a test can change the present date or the body
        // index between two runs.
        BodyChoice choice{body_index, bodies, targets, file.string(), now_jd, CalendarRule::gregorian_from_1582, 1};
        planet_selection(console, choice);
        // A step left over means the dialog returned early and its checks were never made, which
        // would otherwise pass unnoticed.
        EXPECT_TRUE(steps.empty()) << "the dialog ended before every step was taken";
    }

    std::string text(int row, int column, int length) const { return screen.row_text(row, column, length); }

    Screen screen;
    ScriptedTerminal terminal;
    // Members are initialised in the order of declaration, so the screen and the terminal must
    // stand above the console that is built from them.
    Console console{screen, terminal, {}};
    std::deque<std::function<void()>> steps;
    int body_index = 0;
    double now_jd = 2448610.5;  // 1991 December 20, 0h UT
    BodyState bodies;
    TargetState targets = start_up_target_state();
    std::filesystem::path file;
};

TEST_F(Selection, KeysChooseThePlanets) {
    const struct {
        const char* keys;
        // The digits count the planets from the Sun and the body numbers leave out the Earth, so
        // from 4 on the body is the digit less one: 9 gives 8. M alone is ambiguous and waits for
        // a second letter.
        int body;
    } cases[] = {{"1", 1}, {"me", 1}, {"v", 2}, {"2", 2}, {"ma", 3}, {"4", 3}, {"j", 4}, {"5", 4}, {"s", 5},
                 {"6", 5}, {"u", 6},  {"7", 6}, {"n", 7}, {"8", 7},  {"p", 8}, {"9", 8},
                 {"l", moon_body}, {"L", moon_body}};
    for (const auto& c : cases) {
        // The fixture is shared by all passes of this loop, so the index is cleared to keep one
        // case from passing on the result of the one before.
        body_index = 0;
        keys(c.keys);
        run();
        EXPECT_EQ(body_index, c.body) << c.keys;
        EXPECT_FALSE(targets.minor_planet_active);
    }
}

TEST_F(Selection, TheWindowListsTheChoicesAndEchoesTheKey) {
    then([this] {
        EXPECT_EQ(text(3, 2, 20), "[ PLANET SELECTION ]");
        EXPECT_EQ(text(6, 8, 27), "1 = Mercury      6 = Saturn");
        EXPECT_EQ(text(9, 8, 26), "5 = Jupiter      9 = Pluto");
        EXPECT_EQ(text(6, 37, 8), "L = Moon");
        EXPECT_EQ(text(10, 8, 32), "H = Comet Halley (internal data)");
        EXPECT_EQ(text(12, 8, 27), "Z = Enter Orbital Parmeters");
        EXPECT_EQ(text(13, 3, 45), "► All orbital elements @ Mean Equinox of Date");
        EXPECT_EQ(text(14, 3, 41), "► Use UP and DOWN arrows to change PLANET");
        EXPECT_EQ(text(15, 5, 31), "after making initial selection.");
        EXPECT_EQ(text(5, 4, 26), "Enter PLANET NAME/NUMBER: ");
        EXPECT_TRUE(screen.cursor_visible());
        keys("5");
    });
    run();
    // The prompt begins in column 4 and is 26 cells long, so the echoed key stands in column 30.
    EXPECT_EQ(text(5, 30, 1), "5");
    EXPECT_EQ(screen.cell(5, 30).foreground, colour::yellow);
    EXPECT_FALSE(screen.cursor_visible());
}

TEST_F(Selection, AnyOtherKeyIsRefusedUntilAPlanetIsNamed) {
    keys("q");
    then_caution("number requested!", "Illegal PLANET name or");
    // After M, the X is taken as the second letter of a name and refused; it does not open the
    // catalog.
    then_keys("mx");
    then_caution("number requested!");
    then_keys("8");
    run();
    EXPECT_EQ(body_index, 7);
}

TEST_F(Selection, AnArrowOrFunctionKeyIsNoLetter) {
    // Down is scan code 80 ('P', Pluto), Up 72 ('H', the comet).
    terminal.push_scan(scan::down);
    then_caution("number requested!", "Illegal PLANET name or");
    then([this] { terminal.push_scan(scan::up); });
    then_caution("number requested!", "Illegal PLANET name or");
    then_keys("5");
    run();
    EXPECT_EQ(body_index, 4);
}

TEST_F(Selection, HChoosesTheCometWithItsOwnEpoch) {
    // Starts with a minor planet in use, so the comet has to clear the flag and also replace the
    // date of the elements with its own, 1984 December 31.5.
    targets.minor_planet_active = true;
    bodies.minor_planet.elements_jd = 2448600.5;
    keys("h");
    run();
    EXPECT_EQ(body_index, 9);
    EXPECT_FALSE(targets.minor_planet_active);
    EXPECT_EQ(bodies.minor_planet.elements_jd, 2446066.0);
}

TEST_F(Selection, AMissingCatalogIsReportedAndNeverCreated) {
    keys("x");
    then_caution("File not found!");
    // The caution leads back to the selection, which still takes a planet.
    then_keys("2");
    run();
    EXPECT_EQ(body_index, 2);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Selection, AnEmptyCatalogIsReportedAndLeftAsItIs) {
    // A file of no length is reported like a missing one, and must neither be removed nor be given
    // a header.
    raw_file("", "KORVALIS.MPC");
    keys("x");
    then_caution("File not found!");
    then_keys("2");
    run();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST_F(Selection, ACorruptCatalogIsReported) {
    MinorPlanetCatalogHeader h;
    // The marker is what spoils this header: a catalog written with the default marker, as in the
    // test of the parabola below, gets as far as the number prompt.
    h.marker = 200;
    h.total = 1;
    h.first = 1;
    raw_catalog(h, {usable_record("CERES")}, {}, "KORVALIS.MPC");
    keys("x");
    // The path gives up its start to fit the box; its end names the file.
    then_caution("not BINARY or is CORRUPT!", path_fitting(file.string(), caution_line_room - 3) + " is");
    then_keys("3");  // 3 is not a key of the selection
    then_caution("number requested!");
    then_keys("4");
    run();
    EXPECT_EQ(body_index, 3);
    EXPECT_FALSE(targets.minor_planet_active);
}

// Adds a catalog of seven records numbered from 5 to 14, with 8, 11 and 13 left out, so that tests
// can tell a gap in the file from a number outside it. Names are written in mixed case and shown
// in capitals.
class CatalogDialog : public Selection {
protected:
    void SetUp() override {
        // The base class goes first, since it prepares the folder before the catalog is written
        // there.
        Selection::SetUp();
        catalog({minor_planet(5, "Astraea"), minor_planet(6, "Hebe"), minor_planet(7, "Iris"),
                 minor_planet(9, "Metis"), minor_planet(10, "Hygiea"), minor_planet(12, "Victoria"),
                 minor_planet(14, "Irene")},
                body_test::b1950_description(), "KORVALIS.MPC");
    }
};

TEST_F(CatalogDialog, TheHeaderPageDescribesTheCatalog) {
    keys("x");
    then([this] {
        EXPECT_EQ(text(3, 2, 26), "[ MINOR PLANET SELECTION ]");
        EXPECT_EQ(text(5, 3, 25), "Minor Planet SOURCE file:");
        EXPECT_EQ(text(5, 31, 9), "TEST.CSV ");
        EXPECT_EQ(text(6, 3, 27), "  [ELEMENTS FOR THE TESTS] ");
        EXPECT_EQ(text(7, 3, 26), "Minor Planet CATALOG file:");
        EXPECT_EQ(text(7, 31, 9), "TEST.MPC ");
        EXPECT_EQ(text(8, 3, 23), "Minor Planet Data Date:");
        EXPECT_EQ(text(8, 31, 16), "10.0000 DEC 1991");
        EXPECT_EQ(text(9, 3, 27), "Minor Planet Ecliptic Date:");
        EXPECT_EQ(text(9, 31, 8), "B1950.0 ");
        EXPECT_EQ(text(10, 3, 19), "First Minor Planet:");
        EXPECT_EQ(text(10, 30, 3), " 5 ");
        EXPECT_EQ(text(11, 3, 18), "Last Minor Planet:");
        EXPECT_EQ(text(11, 30, 3), " 14");
        EXPECT_EQ(text(12, 3, 20), "Total Minor Planets:");
        // The total covers the whole span of numbers, gaps included: 14 - 5 + 1 = 10, though only
        // seven records were given.
        EXPECT_EQ(text(12, 30, 3), " 10");
        EXPECT_EQ(screen.cell(12, 31).foreground, colour::yellow);
        EXPECT_EQ(screen.cell(12, 3).foreground, colour::bright_white);
        EXPECT_EQ(text(14, 3, 26), "Enter Minor Planet NUMBER:");
        EXPECT_EQ(text(15, 3, 38), "[Press RETURN to enter NAME or cancel]");
        keys("\n\n");  // no number, no name: the comet
    });
    run();
    EXPECT_EQ(body_index, 9);
    EXPECT_FALSE(targets.minor_planet_active);
}

TEST_F(CatalogDialog, ANumberShowsItsRecordAndReturnAcceptsIt) {
    keys("x7\n");
    then([this] {
        EXPECT_EQ(text(4, 6, 15), "Minor Planet 7:");
        EXPECT_EQ(text(4, 33, 4), "IRIS");
        EXPECT_EQ(text(5, 6, 34), "Ecliptic Epoch:            B1950.0");
        EXPECT_EQ(text(6, 33, 16), "10.0000 DEC 1991");
        EXPECT_EQ(text(11, 3, 16), "e  Eccentricity:");
        EXPECT_EQ(text(11, 32, 13), "   0.10000000");
        EXPECT_EQ(text(12, 32, 16), "   2.50000000 AU");
        EXPECT_EQ(text(14, 32, 7), "   8.50");
        EXPECT_EQ(text(15, 3, 41), "Press RETURN to ACCEPT, SPACE to cancel: ");
        keys("\n");
    });
    run();
    EXPECT_EQ(body_index, 9);
    ASSERT_TRUE(targets.minor_planet_active);
    const MinorPlanetElements& mp = bodies.minor_planet;
    EXPECT_EQ(mp.name, "IRIS");
    EXPECT_EQ(mp.catalog_number, 7);
    EXPECT_DOUBLE_EQ(mp.elements_jd, 2448600.5);
    EXPECT_DOUBLE_EQ(mp.ecliptic_epoch_jd, jd_from_besselian_epoch(1950.0));
    EXPECT_DOUBLE_EQ(mp.blue_magnitude, 8.5);
    // At this rate 360 degrees take about 1444 days, or 3.95 years, which is the period 2.5^1.5 of
    // an orbit of 2.5 AU.
    EXPECT_NEAR(mp.daily_motion, 0.2493415, 0.5e-7);
}

TEST_F(CatalogDialog, TheRecordPageTellsTheAgeOfTheElements) {
    // Elements of 1991 December 10 seen ten days on: fresh.
    keys("x7\n");
    then([this] {
        // Ten days are 0.03 of a year, printed as 0.0.
        EXPECT_EQ(text(16, 3, 26), "[ Elements 0.0 years old ]");
        EXPECT_EQ(screen.cell(16, 3).foreground, colour::yellow);
        keys(" \n\n");  // cancel, then no number and no name
    });
    run();

    // Two years and a half on, the age is a warning, blinking.
    now_jd = 2448600.5 + 2.5 * 365.25;
    keys("x7\n");
    then([this] {
        EXPECT_EQ(text(16, 3, 43), "[ Elements 2.5 years old: positions drift ]");
        EXPECT_EQ(screen.cell(16, 3).foreground, colour::yellow | colour::blink);
        keys("\n");
    });
    run();
    EXPECT_TRUE(targets.minor_planet_active);
}

TEST_F(CatalogDialog, NumbersOutsideTheFileAreRefused) {
    // 4 and 15 lie just outside the file's 5 to 14. Each refusal returns to the number prompt, so
    // the next number is typed without a new X.
    keys("x4\n");
    then_caution("NUMBER not in file!", "Requested Minor Planet");
    then_keys("15\n");
    then_caution("NUMBER not in file!");
    then_keys("junk\n");  // the value 0
    then_caution("NUMBER not in file!");
    then_keys("5.4\n");  // rounds to 5
    then([this] {
        EXPECT_EQ(text(4, 33, 7), "ASTRAEA");
        keys(" \n\n");  // cancel the page, then no number and no name
    });
    run();
    EXPECT_FALSE(targets.minor_planet_active);
}

TEST_F(CatalogDialog, AMissingNumberSaysSo) {
    // 8 lies between the first and last number, so it is not refused at the prompt; its page opens
    // and says that the record is missing.
    keys("x8\n");
    then([this] {
        EXPECT_EQ(text(4, 6, 15), "Minor Planet 8:");
        EXPECT_EQ(text(4, 32, 13), "** Missing **");
        EXPECT_EQ(screen.cell(4, 32).foreground, colour::yellow | colour::blink);
        EXPECT_NE(screen.dump().find("is MISSING from Catalog!"), std::string::npos);
        keys("\n");
    });
    then([this] {
        EXPECT_EQ(text(10, 3, 19), "First Minor Planet:");  // the header page again
        keys("\n\n");
    });
    run();
    EXPECT_FALSE(targets.minor_planet_active);
}

TEST_F(CatalogDialog, TheNameSearchFindsTheFirstMatchAndSpaceGoesOn) {
    keys("x\nI\n");  // IRIS and IRENE
    terminal.push_idle(20);  // the search looks for SPACE before every record
    then([this] {
        EXPECT_EQ(text(4, 33, 4), "IRIS");
        EXPECT_EQ(text(15, 3, 43), "Press RETURN to ACCEPT, SPACE to continue: ");
        // The page must read SPACE first, and only then does the search go on and use up the idle
        // looks, so the key is queued ahead of them.
        keys(" ");
        terminal.push_idle(20);
    });
    then([this] {
        EXPECT_EQ(text(4, 6, 16), "Minor Planet 14:");
        EXPECT_EQ(text(4, 33, 5), "IRENE");
        keys("\n");
    });
    run();
    EXPECT_EQ(bodies.minor_planet.name, "IRENE");
    EXPECT_EQ(bodies.minor_planet.catalog_number, 14);
}

TEST_F(CatalogDialog, ANameNotInTheFileOrTooLongIsReported) {
    // The typed text is itself 17 characters long. It gets the caution of the number prompt, but
    // the dialog stays at the name, which is why CERES follows without another RETURN.
    keys("x\nseventeen letters\n");
    then_caution("NUMBER not in file!");
    then([this] {
        keys("CERES\n");
        terminal.push_idle(20);
    });
    then([this] {
        EXPECT_EQ(text(13, 3, 28), "Searching for:    'CERES...'");
        // The search has run through to the last number before it reports that the name was not
        // found.
        EXPECT_EQ(text(14, 3, 19), "Current record:  14");
        EXPECT_NE(screen.dump().find("NAME not found!"), std::string::npos);
        keys("\n");
    });
    then([this] {
        EXPECT_EQ(text(14, 3, 26), "Enter Minor Planet NUMBER:");
        keys("\n\n");
    });
    run();
    EXPECT_FALSE(targets.minor_planet_active);
}

TEST_F(CatalogDialog, SpaceStopsTheSearch) {
    // The closing SPACE is already waiting when the search first looks for a key, so the search
    // ends and the header page returns.
    keys("x\nZZZ\n ");
    then([this] {
        EXPECT_EQ(text(14, 3, 26), "Enter Minor Planet NUMBER:");
        EXPECT_EQ(text(10, 3, 19), "First Minor Planet:");
        keys("\n\n");
    });
    run();
    EXPECT_GE(terminal.bells(), 1);
}

TEST_F(Selection, ARecordThatIsNoEllipseIsRefused) {
    MinorPlanetCatalogHeader h;
    h.total = 2;
    h.first = 1;
    MinorPlanetRecord parabola = usable_record("PARABOLA");
    // An eccentricity of exactly 1 is already no ellipse.
    parabola.eccentricity = 1.0;
    MinorPlanetRecord nan_record = usable_record("NAN");
    // Comparisons with NaN are false, so a test for an axis of zero or less would let this record
    // through; it has to be refused as well.
    nan_record.semi_major_axis = std::numeric_limits<double>::quiet_NaN();
    raw_catalog(h, {parabola, nan_record}, {}, "KORVALIS.MPC");
    keys("x1\n");
    then_caution("not BINARY or is CORRUPT!");
    then_keys("2\n");
    then_caution("not BINARY or is CORRUPT!");
    then_keys("\n\n");
    run();
    EXPECT_FALSE(targets.minor_planet_active);
}

TEST_F(Selection, ATypedOrbitIsAcceptedWithItsRules) {
    keys("z");
    then([this] {
        EXPECT_EQ(text(3, 2, 22), "[ ENTER ORBITAL DATA ]");
        EXPECT_EQ(text(15, 6, 41), "Press RETURN to leave an entry unchanged.");
        EXPECT_EQ(text(5, 6, 12), "Object Name:");
        keys("test body\n");
    });
    then([this] {
        EXPECT_EQ(text(6, 6, 15), "Ecliptic Epoch:");
        EXPECT_EQ(text(6, 30, 5), "J2000");  // the first default
        // The date is typed as day, month, year: 10,12,1991 is 1991 December 10, JD 2448600.5.
        keys("b1950\n10,12,1991\n");
    });
    then([this] {
        EXPECT_EQ(text(10, 6, 34), "Enter 'M' for M = Mean Anomaly, OR");
        EXPECT_EQ(text(11, 6, 35), "Enter 'T' for T = Perihelion Date: ");
        keys("xm");  // other keys are ignored
    });
    then([this] {
        EXPECT_EQ(text(10, 3, 40), std::string(40, ' '));
        EXPECT_EQ(text(8, 3, 16), "M  Mean Anomaly:");
        // The answers follow the rows of the form: the mean anomaly, three angles, the
        // eccentricity, the semi-major axis and the magnitude.
        keys("200\n70\n80\n10\n1.2\n2.5\n8.125\n");
    });
    then([this] {
        EXPECT_EQ(text(3, 2, 29), "[ MANUAL ORBITAL PARAMETERS ]");
        EXPECT_EQ(text(4, 33, 9), "TEST BODY");
        EXPECT_EQ(text(11, 32, 13), "   1.00000000");  // e = 1.2 held to 0.999999999
        // From M = 200 degrees the body has 160 left to go, 641.69 days at 0.2493415 degrees a
        // day. The eccentricity plays no part in this date.
        EXPECT_EQ(text(13, 33, 16), "11.6900 SEP 1993");
        // 8.125 is exact in binary and lies midway between two hundredths. It is shown as 8.12,
        // and the same rounded value is stored, as checked below.
        EXPECT_EQ(text(14, 32, 7), "   8.12");
        EXPECT_EQ(text(15, 3, 41), "Press RETURN to ACCEPT, SPACE to cancel: ");
        keys("\n");
    });
    run();
    EXPECT_EQ(body_index, 9);
    ASSERT_TRUE(targets.minor_planet_active);
    const MinorPlanetElements& mp = bodies.minor_planet;
    EXPECT_EQ(mp.name, "TEST BODY");
    EXPECT_EQ(mp.catalog_number, 0);
    EXPECT_DOUBLE_EQ(mp.eccentricity, 0.999999999);
    EXPECT_DOUBLE_EQ(mp.blue_magnitude, 8.12);
    EXPECT_DOUBLE_EQ(mp.mean_anomaly, 200.0);
    EXPECT_DOUBLE_EQ(mp.elements_jd, 2448600.5);
    EXPECT_DOUBLE_EQ(mp.ecliptic_epoch_jd, jd_from_besselian_epoch(1950.0));
}

TEST_F(Selection, TheNextTypedEntryStartsFromThePreviousValues) {
    bodies.typed.name = "OLD";
    bodies.typed.epoch_text = "B1950";
    bodies.typed.elements_jd = 2448600.5;
    bodies.typed.mean_anomaly = 30.0;
    bodies.typed.eccentricity = 0.2;
    bodies.typed.semi_major_axis = 3.0;
    bodies.typed.blue_magnitude = 9.0;
    // The three RETURNs keep name, epoch and date; T then replaces the mean anomaly by the
    // perihelion date.
    keys("z\n\n\nt");  // name, epoch, date unchanged; then by perihelion date
    then([this] {
        EXPECT_EQ(text(8, 3, 27), "T  Perihelion Date (D,M,Y):");
        // Five RETURNs keep the date, the three angles and the eccentricity.
        keys("\n\n\n\n\n");
    });
    then([this] {
        EXPECT_EQ(text(13, 3, 26), "q  Perihelion Distance:   ");
        // An orbit entered by perihelion date asks for q instead of the semi-major axis, and its
        // default comes from the stored values: 3.0 * (1 - 0.2) = 2.4 AU.
        EXPECT_EQ(text(13, 30, 16), "   2.40000000 AU");
        // The axis is worked back from the distance with the eccentricity kept above: 1.6 / (1 -
        // 0.2) = 2.
        keys("1.6\n\n");  // q = 1.6 AU gives a = 2 AU
    });
    then_keys("\n");
    run();
    EXPECT_EQ(bodies.minor_planet.name, "OLD");
    EXPECT_DOUBLE_EQ(bodies.minor_planet.semi_major_axis, 2.0);
    EXPECT_DOUBLE_EQ(bodies.minor_planet.eccentricity, 0.2);
}

TEST_F(Selection, AnOrbitWithoutSemiMajorAxisCanOnlyBeCancelled) {
    // After M, seven RETURNs leave every element as it was, so the semi-major axis never gets a
    // value.
    keys("zlost comet\n\n\nm\n\n\n\n\n\n\n");
    then([this] {
        EXPECT_EQ(text(4, 33, 10), "LOST COMET");  // upper case here too, as when accepted
        EXPECT_EQ(text(15, 3, 23), "Press SPACE to cancel: ");
        keys("\n ");  // RETURN does nothing, SPACE cancels
    });
    run();
    // Cancelling falls back to body 9 as the comet, with the minor planet flag off, but what was
    // typed is kept.
    EXPECT_EQ(body_index, 9);
    EXPECT_FALSE(targets.minor_planet_active);
    EXPECT_EQ(bodies.typed.name, "LOST COMET");  // the next entry's default
}

}  // namespace
}  // namespace korvalis
