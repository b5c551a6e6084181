// The three catalog searches of the F5 menu on the scripted terminal, over
// small catalogs made with the writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "catalog_fixture.h"
#include "console/colours.h"
#include "platform/failure.h"
#include "screen_script.h"
#include "stars/catalog_search_screens.h"
#include "stars/star_table.h"

namespace korvalis {
namespace {

using star_test::ScreenScript;
using star_test::selection_context_on;
using star_test::star_record;

class CatalogScreens : public star_test::CatalogFolder {
protected:
    void SetUp() override {
        CatalogFolder::SetUp();
        make_table_star_target(targets, 10);
        file = catalog({
            star_record("ALP  ORI", "BETELGEU", "+07 1055", 5.919529722, 7.407041667, 0.5),
            star_record("58   ORI", "", "", 5.9199, 7.4099, 0.42),
            star_record("ALP  LYR", "VEGA", "+38 3238", 18.615647778, 38.783658333, 0.03),
            star_record("M 31", "ANDROMED", "", 0.712, 41.269, 3.4),
        });
    }

    SelectionContext context(const std::filesystem::path& catalog_path) {
        return selection_context_on(s, targets, horizon, catalog_path.string());
    }
    void search(int kind, const std::filesystem::path& catalog_path) {
        s.end();
        SelectionContext ctx = context(catalog_path);
        search_catalog(ctx, kind);
    }

    ScreenScript s;
    TargetState targets = start_up_target_state();
    HorizonCache horizon;
    std::filesystem::path file;
};

struct EntryCase {
    const char* typed;
    int record;  // 0: not found
};

TEST_F(CatalogScreens, SearchByNameDesignationOrNumber) {
    const EntryCase cases[] = {
        {"alp ori", 1}, {"ALP  ORI", 1}, {"alp", 1}, {"vega", 3}, {"+38 3238", 3}, {"+38", 0},
        {"m31", 4},     {"3", 3},       {"58 ORI", 0}, {"lyr", 0},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ScreenScript script;
        TargetState state = start_up_target_state();
        script.lines({c.typed});
        script.scan_polls();
        if (c.record == 0) script.lines({""});
        script.end();
        SelectionContext ctx = selection_context_on(script, state, horizon, file.string());
        search_catalog(ctx, catalog_search_by_entry);
        EXPECT_EQ(state.target.number, c.record > 0 ? -c.record : 0);
        EXPECT_EQ(script.terminal.cautions,
                  c.record > 0 ? std::vector<int>{} : std::vector<int>{selection_caution::star_not_found});
    }
}

TEST_F(CatalogScreens, FoundRecordBecomesTheTarget) {
    s.lines({"betel"});
    s.scan_polls();
    search(catalog_search_by_entry, file);
    const Target& t = targets.target;
    EXPECT_EQ(t.number, -1);
    EXPECT_EQ(t.name, "C1 \x04 ALP ORI \x04 BETELGEU \x04 +07 1055");
    EXPECT_NEAR(t.ra_hours, 5.919529722, 1e-6);
    EXPECT_NEAR(t.dec_degrees, 7.407041667, 1e-6);
    EXPECT_FLOAT_EQ(t.magnitude, 0.5f);
    EXPECT_EQ(s.text(5, 3, 44), "Search external STAR CATALOG for an entry by");
    EXPECT_EQ(s.text(10, 3, 42), "Enter CATALOG NAME/NUMBER:   BETEL        ");
    EXPECT_EQ(s.text(8, 10, 21), "Now searching record:");
    EXPECT_EQ(s.screen.cell(8, 10).foreground, colour::light_green);
    EXPECT_EQ(s.text(8, 35, 13), "            0");
    EXPECT_EQ(s.text(1, 52, 16), "F1=HELP ESC=QUIT");
}

TEST_F(CatalogScreens, NotFoundReportsTheCount) {
    s.lines({"NOSUCH"});
    s.scan_polls();
    s.lines({""});
    search(catalog_search_by_entry, file);
    EXPECT_EQ(s.text(13, 3, 40), "The catalog has 4 stars listed. KORVALIS");
    EXPECT_EQ(s.text(14, 3, 46), "could not find the requested star Name/Number!");
    EXPECT_EQ(s.text(8, 35, 13), "            4") << "the final count of a scan";
    EXPECT_EQ(targets.target.number, 10);
}

// "58 ORI" names record 58, past the end of a four-star catalog: no scan.
TEST_F(CatalogScreens, RecordNumberPastTheEndIsNotScanned) {
    s.lines({"58 ORI", ""});
    search(catalog_search_by_entry, file);
    EXPECT_EQ(s.terminal.cautions, std::vector<int>{selection_caution::star_not_found});
    EXPECT_EQ(s.text(8, 10, 21), std::string(21, ' '));
    EXPECT_EQ(s.text(10, 32, 13), "58   ORI     ");
}

TEST_F(CatalogScreens, EmptyEntryMakesNoSearch) {
    s.lines({""});
    search(catalog_search_by_entry, path("NONE.CC1"));
    EXPECT_TRUE(s.terminal.cautions.empty());
    EXPECT_EQ(targets.target.number, 10);
}

TEST_F(CatalogScreens, SpaceCancelsTheScan) {
    s.lines({"NOSUCH"});
    s.character(' ');
    s.lines({""});
    search(catalog_search_by_entry, file);
    EXPECT_EQ(s.terminal.cautions, std::vector<int>{selection_caution::search_cancelled});
    EXPECT_EQ(targets.target.number, 10);
}

// The keyboard is read with every tenth count, every thousand records: SPACE
// pressed during the first thousand stops the scan at the thousandth.
TEST_F(CatalogScreens, SpaceDuringTheScanStopsItAtTheNextThousand) {
    std::vector<CatalogRecord> records(2500, star_record("", "FILLER", "", 1.0, 1.0));
    const auto large = catalog(records, "LARGE.CC1");
    s.lines({"NOSUCH"});
    s.terminal.push_idle(1);  // nothing pressed at record 0
    s.character(' ');
    s.lines({""});
    search(catalog_search_by_entry, large);
    EXPECT_EQ(s.terminal.cautions, std::vector<int>{selection_caution::search_cancelled});
    EXPECT_EQ(s.text(8, 35, 13), "        1,000");
}

// A missing catalog is reported and never created; an empty one is left as
// it is.
TEST_F(CatalogScreens, MissingOrEmptyCatalog) {
    const auto missing = path("MISSING.CC1");
    s.lines({"vega", ""});
    search(catalog_search_by_entry, missing);
    EXPECT_EQ(s.terminal.cautions, std::vector<int>{selection_caution::catalog_not_found});
    EXPECT_FALSE(std::filesystem::exists(missing));

    ScreenScript again;
    const auto empty = raw_file("", "EMPTY.CC1");
    again.lines({"5.9", "7.4", "n", ""});
    again.end();
    SelectionContext ctx = selection_context_on(again, targets, horizon, empty.string());
    search_catalog(ctx, catalog_search_by_ra_dec);
    EXPECT_EQ(again.terminal.cautions, std::vector<int>{selection_caution::catalog_not_found});
    EXPECT_TRUE(std::filesystem::exists(empty));
    EXPECT_EQ(targets.target.number, 10);
}

// A catalog that is there but cannot be read (a name no file system takes, a
// FIFO that would hang the read, a folder, a file without read permission)
// gets the caution of a missing one, and the run goes on.
TEST_F(CatalogScreens, AnUnreadableCatalogGivesTheCautionAndTheSearchEnds) {
    const auto fifo = path("FIFO.CC1");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto folder = path("FOLDER.CC1");
    std::filesystem::create_directory(folder);
    const auto locked = raw_file("x", "LOCKED.CC1");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::vector<std::filesystem::path> unreadable{path(std::string(300, 'K') + ".CC1"), fifo, folder};
    if (::geteuid() != 0) unreadable.push_back(locked);  // root reads any file
    for (const auto& catalog_path : unreadable) {
        SCOPED_TRACE(catalog_path.filename().string().substr(0, 20));
        ScreenScript script;
        script.lines({"vega", ""});
        script.end();
        SelectionContext ctx = selection_context_on(script, targets, horizon, catalog_path.string());
        EXPECT_NO_THROW(search_catalog(ctx, catalog_search_by_entry));
        EXPECT_EQ(script.terminal.cautions, std::vector<int>{selection_caution::catalog_not_found});
        EXPECT_EQ(targets.target.number, 10);
    }
}

TEST_F(CatalogScreens, NearestToTypedPositionWithTheList) {
    s.lines({"5.92", "7.41"});
    s.character('y');
    s.scan_polls();
    s.lines({""});
    search(catalog_search_by_ra_dec, file);
    EXPECT_EQ(targets.target.number, -2) << "58 Ori lies nearer the typed point";
    EXPECT_EQ(s.text(4, 2, 48), "     CAT # °Diff RtAscension   Declination   Mag");
    EXPECT_EQ(s.text(5, 2, 17), "         2  0.00 ");
    EXPECT_EQ(s.text(6, 2, 17), "         1  0.01 ");
    EXPECT_EQ(s.screen.cell(5, 3).foreground, colour::yellow);
    EXPECT_EQ(s.screen.cell(6, 3).foreground, colour::bright_white);
    EXPECT_EQ(s.text(7, 3, 5), "     ") << "Vega and M31 are more than 10 degrees off in declination";
    EXPECT_EQ(s.text(15, 3, 36), "Press RETURN for #2 or enter CAT #: ");
}

// In a sparse catalog the nearest star within ten degrees of declination can
// lie more than 100 degrees away in right ascension. Its line keeps the width
// of the others, so the window's right border stays whole.
TEST_F(CatalogScreens, AFarNearestStarKeepsTheListInsideTheWindow) {
    const auto sparse = catalog({star_record("TST", "EDGE RA", "", 23.99999, 0.0, 9.9)}, "SPARSE.CC1");
    s.lines({"6.75", "0"});
    s.character('y');
    s.scan_polls();
    s.lines({""});
    search(catalog_search_by_ra_dec, sparse);
    EXPECT_EQ(targets.target.number, -1);
    EXPECT_EQ(s.text(5, 2, 17), "         1 101.3 ");
    EXPECT_EQ(s.text(5, 44, 6), "   9.9");
    EXPECT_EQ(s.text(5, 50, 1), "║");
}

// A catalog of more than a million records: the record number, the count of
// the scan and the list's lines all stay inside the window.
TEST_F(CatalogScreens, RecordNumbersAboveAMillionFitTheirFields) {
    constexpr std::int64_t last = 1'234'567;
    const auto big = path("BIG.CC1");
    {
        // Records of zeros before it (a place at 0 h, 0 degrees, far in declination).
        std::ofstream out(big, std::ios::binary);
        out.seekp(static_cast<std::streamoff>((last - 1) * catalog_record_size));
        const CatalogBytes bytes = encode_catalog_record(star_record("ALP  AUR", "CAPELLA", "", 5.278, 45.998, 0.08));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    s.lines({"5.28", "46"});
    s.character('y');
    s.terminal.push_idle(last / 1000 + 1);  // one look at the keyboard a thousand records
    s.lines({""});
    search(catalog_search_by_ra_dec, big);
    EXPECT_EQ(targets.target.number, -last);
    EXPECT_EQ(s.text(4, 2, 48), "     CAT # °Diff RtAscension   Declination   Mag");
    EXPECT_EQ(s.text(5, 2, 17), "   1234567  0.03 ");
    EXPECT_EQ(s.text(5, 43, 8), "\"   0.1║") << "the line ends inside the frame";
    EXPECT_EQ(s.text(15, 3, 42), "Press RETURN for #1234567 or enter CAT #: ");
}

struct ListPromptCase {
    const char* typed;
    int target;
    std::vector<int> cautions;
};

TEST_F(CatalogScreens, ListPromptChoosesAnotherRecord) {
    const ListPromptCase cases[] = {
        {"1", -1, {}},
        {"-3", -3, {}},   // the absolute value names the record
        {"5", -2, {selection_caution::star_not_found}},
        {"0", -2, {selection_caution::star_not_found}},
    };
    for (const ListPromptCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ScreenScript script;
        TargetState state = start_up_target_state();
        script.lines({"5.92", "7.41", ""});
        script.scan_polls();
        script.lines({c.typed, ""});
        script.end();
        SelectionContext ctx = selection_context_on(script, state, horizon, file.string());
        search_catalog(ctx, catalog_search_by_ra_dec);
        EXPECT_EQ(state.target.number, c.target);
        EXPECT_EQ(script.terminal.cautions, c.cautions);
    }
}

TEST_F(CatalogScreens, TypedPositionIsCheckedAndTheListCanBeDeclined) {
    s.lines({"24", "", "18.6", "91", "", "38.8"});
    s.character('N');
    s.scan_polls();
    search(catalog_search_by_ra_dec, file);
    EXPECT_EQ(s.terminal.cautions, (std::vector<int>{selection_caution::illegal_right_ascension, selection_caution::illegal_declination}));
    EXPECT_EQ(targets.target.number, -3);
    EXPECT_EQ(s.text(13, 3, 31), "Show nearby star list [Y/n]: NO");
    EXPECT_EQ(s.text(6, 3, 41), "star using Right Ascension & Declination:");
}

TEST_F(CatalogScreens, NearestToAPointedAltitudeAndAzimuth) {
    // Straight up at Washington with 18h37m of sidereal time: near Vega.
    s.lines({"90", "0"});
    s.character('n');
    s.scan_polls();
    SelectionContext ctx = context(file);
    ctx.lmst_seconds = 18.615647778 * 3600.0;
    s.end();
    search_catalog(ctx, catalog_search_by_alt_az);
    EXPECT_EQ(targets.target.number, -3);
    EXPECT_EQ(s.text(6, 3, 38), "star using local observer coordinates:");
}

}  // namespace
}  // namespace korvalis
