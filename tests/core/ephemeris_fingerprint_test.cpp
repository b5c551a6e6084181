// A 10 000-line ephemeris of each planet, five days a step from 1900 through
// 2036 in all three angle forms, stays byte for byte what it was: a hash of
// every thousand lines and a few whole lines were taken from the program
// before its series and its line text were made faster. The blocks from 1955
// on were taken again when the steps became UTC and the Julian Date UT1
// (those before, where the clock is UT, stayed as they were).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "console/text_forms.h"
#include "core/screen_calls.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using testing::AppHarness;

constexpr double january_1_1900 = 2415020.5;  // 0h UT
// The last row lies 9999 steps of 5 days after the first: 2415020.5 + 49995 = 2465015.5, which is
// 18 November 2036. The printed 2465015.499883 is about 10 s less, the UT1 of that UTC midnight.
constexpr int lines_per_planet = 10000;
constexpr int lines_per_block = 1000;
constexpr int blocks = lines_per_planet / lines_per_block;

// What one planet's table must be: the hashes cover the rows with their CR LF, while the first and
// last row are kept as text without it, so that a failure shows readable lines. A change in the
// format option changes the hashes too.
struct Fingerprint {
    const char* planet;
    int target;
    int format_option;
    std::uint64_t block_hashes[blocks];
    const char* first_line;
    const char* last_line;
};

// FNV-1a, 64 bits.
std::uint64_t hash_of(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // The bytes must be taken as unsigned. The degree sign is above 127 in UTF-8, and a signed
    // char would be widened with ones in the upper bits and give another hash.
    for (const unsigned char c : text) {
        // In FNV-1a the byte goes in before the multiplication; the other order is a different
        // hash. The product wraps modulo 2^64, which is well defined for an unsigned type.
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The format options 1, 0 and -1 take turns, so the three angle forms are covered without running
// every planet in all of them. The sample rows show the forms: minutes and seconds, decimal
// minutes, and decimal hours and degrees.
const Fingerprint fingerprints[] = {
    {"Mercury", 101, 1,
     {0xf73b8b0bb928161eull, 0x321923addeeabdd8ull, 0x565f8d85f8717e03ull, 0x47d2de90f84bcd61ull, 0x9f555058d6a2588aull,
      0x2edef5aa9e11254aull, 0x34811c5450a65ecaull, 0xf99543d9f23a1721ull, 0xe1a33006baef215aull, 0x8d8242b3807b3ffeull},
     "01 JAN 1900  00:00:00   2415020.500000  17:12:31.80  -21°52'22.66\" -1.72",
     "18 NOV 2036  00:00:00   2465015.499883  16:37:18.39  -24°05'47.90\" -1.42"},
    {"Venus", 102, 0,
     {0xe3fc8d242ef26e8eull, 0x23002de111e58d3bull, 0xd5f799274f8e1b22ull, 0xbdb38f3e50e52c59ull, 0x1495104ae7d88597ull,
      0xce6afb0181eb7542ull, 0x58fa7ecb2852698eull, 0xed71bf63e1c56e82ull, 0xca26d3b3fe1f5241ull, 0x80275acf972ce8ebull},
     "01 JAN 1900  00:00:00   2415020.500000   20:36.8243   -20°19.1435' -4.15",
     "18 NOV 2036  00:00:00   2465015.499883   13:42.2442    -8°42.9398' -4.25"},
    {"Mars", 104, -1,
     {0xac658046c5828e89ull, 0xec53d7d109564c88ull, 0x2b0215b425670804ull, 0xa0b36bbe61acbe5dull, 0x9fcf2ab7c5f3b36full,
      0x78c4d729bd0a6faaull, 0xc9e4f8dd9ddb861full, 0xf9230fa08c1e8104ull, 0x1c135dafb1ae3dc3ull, 0x4839a404d13370b5ull},
     "01 JAN 1900  00:00:00   2415020.500000   19.011066h    -23.649579°  1.15",
     "18 NOV 2036  00:00:00   2465015.499883   14.364953h    -13.621374°  1.52"},
    {"Jupiter", 105, 1,
     {0xf83d4e47bc7b05a3ull, 0x32cd95f2d62e8f42ull, 0xf295e9ebd54bcff6ull, 0xb94e57e47fe0c0e7ull, 0x3566aa1ac9b08b21ull,
      0x938f30d8589cfe27ull, 0xc57e3d31f74fdbb6ull, 0xb91af7ba21fdc4ccull, 0x178a7719bc4d2e21ull, 0x215837c0d9caedb4ull},
     "01 JAN 1900  00:00:00   2415020.500000  15:56:42.93  -19°36'04.25\" -1.81",
     "18 NOV 2036  00:00:00   2465015.499883   5:35:07.71   22°43'21.70\" -2.76"},
    {"Saturn", 106, 0,
     {0x3ce57a4190aab1beull, 0xdca075dea10929a0ull, 0xf10a9eaf649bdd36ull, 0x843604079cbd97baull, 0xac92a1312b3ff2efull,
      0x18ac5babe66b1d70ull, 0xe2054882eead77e0ull, 0x849c17d360c7e704ull, 0x6f7e55a174779d9aull, 0xf78099c184d82f80ull},
     "01 JAN 1900  00:00:00   2415020.500000   17:50.0115   -22°25.3663'  1.35",
     "18 NOV 2036  00:00:00   2465015.499883   10:19.2015    11°52.1627'  0.78"},
    {"Uranus", 107, -1,
     {0x7fdc1619dd8d27e2ull, 0xc488c772774f05eeull, 0xb10ba3f1cc695a81ull, 0x44b510b18477d439ull, 0x04e4697d56a6b872ull,
      0xa3b4bfe6b44b0e8dull, 0xa8a91ab57342302full, 0xd8fff2e190fbb32dull, 0xe72802003ce1087cull, 0x68c53145f289d5a0ull},
     "01 JAN 1900  00:00:00   2415020.500000   16.568215h    -21.919362°  5.69",
     "18 NOV 2036  00:00:00   2465015.499883    7.401557h     22.463605°  5.47"},
    {"Neptune", 108, 1,
     {0x49b4cb170ab1175bull, 0x82ebd5dd82086488ull, 0x19248bcc82e1744cull, 0xe365b42757b2d68bull, 0x81edcbe2779e7ca1ull,
      0xc84a22fe7c374603ull, 0xa82140b0bdbef035ull, 0xc19c40a2d6d8e859ull, 0x0782b46376b6b262ull, 0x06ec06ba4c3379feull},
     "01 JAN 1900  00:00:00   2415020.500000   5:39:22.53   22°04'01.12\"  7.81",
     "18 NOV 2036  00:00:00   2465015.499883   1:33:54.93    7°55'31.51\"  7.81"},
    {"Pluto", 109, 0,
     {0xcd7ad8198895674full, 0x55a2f0cbbb1be004ull, 0x86d782c0a9b06ec5ull, 0x62f27e6c71af8822ull, 0x19ca552b863c9038ull,
      0x248fd6f271f7ef24ull, 0xebc00538899747acull, 0x845a63907c54d33dull, 0xf6dac4f88b451e25ull, 0xd058a6f83fbe3f62ull},
     "01 JAN 1900  00:00:00   2415020.500000    5:00.3247    12°55.7102' 15.68",
     "18 NOV 2036  00:00:00   2465015.499883   21:37.5292   -23°19.6987' 14.83"},
};

class EphemerisFingerprint : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        h.state.clock_state = clocks_off;
        h.state.theory = Theory::classic;  // the tables of the classic theory
        // The process number alone is enough for a name here, since the fixture has a single test.
        dir = fs::temp_directory_path() / ("korvalis-fingerprint-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The table lines of the planet's ephemeris, each with its CR LF.
    std::vector<std::string> rows_of(int target, int format_option) {
        h.state.format_option = format_option;
        // The name can be the same for all planets, because it stands in the title and the title
        // is not among the rows kept.
        h.state.targets.target = Target{target, "Planet", 0.0, 0.0, 0.0f, 0.0f, 0.0f};
        // The start is entered anew for each planet, so a table does not depend on the one before
        // it.
        apply_entered_julian_date(h.app, january_1_1900);
        const fs::path path = dir / "planet.eph";
        // A text ephemeris is appended to an existing file, so without this the second planet
        // would bring 20000 rows.
        fs::remove(path);
        // The answers are the default epoch, an interval of 5 days, the count, F for a file and
        // its name.
        h.terminal.push_text("\r5\r" + std::to_string(lines_per_planet) + "\rF" + path.string() + "\r");
        h.app.dispatch_key(Key::extended(scan::f2));
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        std::vector<std::string> rows;
        // The pieces keep their LF, and with it the CR, because the hashes cover the line ends.
        // The closing form feed has no LF after it and so is never taken as a row.
        for (std::size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = all.substr(start, end + 1 - start);
            // A row begins with the two digits of its day, while the title and the headings begin
            // with a space.
            if (line.size() > 40 && line[0] >= '0' && line[0] <= '9') rows.push_back(std::move(line));
        }
        return rows;
    }

    AppHarness h;
    fs::path dir;
};

TEST_F(EphemerisFingerprint, EveryPlanetsTableIsTheSameByteForByte) {
    for (const Fingerprint& expected : fingerprints) {
        SCOPED_TRACE(expected.planet);
        const std::vector<std::string> rows = rows_of(expected.target, expected.format_option);
        // The count is asserted first because the loops below index up to row 9999.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(lines_per_planet));
        EXPECT_EQ(rows.front(), std::string(expected.first_line) + "\r\n");
        EXPECT_EQ(rows.back(), std::string(expected.last_line) + "\r\n");
        for (int b = 0; b < blocks; ++b) {
            std::string block;
            for (int k = b * lines_per_block; k < (b + 1) * lines_per_block; ++k) block += rows[static_cast<std::size_t>(k)];
            EXPECT_EQ(hash_of(block), expected.block_hashes[b]) << "lines " << b * lines_per_block + 1 << " to "
                                                                << (b + 1) * lines_per_block;
        }
    }
}

}  // namespace
}  // namespace korvalis
