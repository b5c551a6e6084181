/*
 * Checks the path of a tune from music string to sound: play makes samples of the string, tries
 * the known players in order, gives the samples to each on its input, and calls the bell function
 * when none works. The choice of player is tested with a fake launcher that starts no process;
 * starting, stopping and reaping are tested with the real launcher and shell scripts named like
 * players. A new tune, stop or destruction ends the tune still playing.
 */
#include "platform/player_sound.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* alarm_tune = "MB O2 <G>GFEC+DA2 <B>BAGF+G>C2 DC<BAGFEDA2<B2>C1";
// The longest a test waits for an event, not a fixed delay: the polling loops look every 5 ms and
// go on as soon as it has happened.
constexpr auto patience = std::chrono::seconds(10);

std::size_t alarm_tune_bytes(int rate) {
    ToneSynthOptions options;
    options.sample_rate = rate;
    // Two bytes for each 16-bit sample; the count comes from the synthesizer, so the expected size
    // follows the tune and the rate.
    return 2 * tune_sample_count(parse_music_string(alarm_tune), options);
}

TEST(KnownPlayers, AreTriedInOrderWithRawMonoSixteenBitArguments) {
    const auto players = known_players(22050);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].program, "aplay");
    EXPECT_EQ(players[0].arguments,
              (std::vector<std::string>{"-q", "-t", "raw", "-f", "S16_LE", "-r", "22050", "-c", "1", "-"}));
    EXPECT_EQ(players[1].program, "paplay");
    EXPECT_EQ(players[1].arguments,
              (std::vector<std::string>{"--raw", "--format=s16le", "--rate=22050", "--channels=1"}));
    EXPECT_EQ(players[2].program, "pw-play");
    EXPECT_EQ(players[2].arguments, (std::vector<std::string>{"--rate=22050", "--channels=1", "--format=s16", "-"}));
    EXPECT_FALSE(players[0].wants_wav_header);
    EXPECT_FALSE(players[1].wants_wav_header);
    EXPECT_TRUE(players[2].wants_wav_header);
    EXPECT_EQ(known_players(8000)[0].arguments[6], "8000");
}

TEST(PlayerInput, IsLittleEndianWithAWavHeaderOnlyWhenWanted) {
    const std::vector<std::int16_t> samples = {0x1234, -2};
    const std::string raw = player_input(samples, 22050, false);
    // The low byte comes first: 0x1234 gives 34 12, and -2 is 0xFFFE, which gives fe ff.
    EXPECT_EQ(raw, std::string("\x34\x12\xfe\xff", 4));

    const std::string wav = player_input(samples, 22050, true);
    // The header takes 44 bytes and its numbers are little-endian too: the RIFF size is 36 + 4 =
    // 40 = 0x28, and 22050 = 0x5622 is stored as 22 56 00 00. The lengths passed to std::string
    // below keep the zero bytes.
    ASSERT_EQ(wav.size(), 44u + 4);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(4, 4), std::string("\x28\0\0\0", 4));  // 36 + 4 data bytes
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.substr(24, 4), std::string("\x22\x56\0\0", 4));  // 22050
    EXPECT_EQ(wav.substr(36, 8), std::string("data\x04\0\0\0", 8));
    EXPECT_EQ(wav.substr(44), raw);
}

// A scratch directory that is a search path of its own.
class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvalis-player-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so it needs a buffer it may
        // change; dir is set only once the folder exists.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    void write_script(const std::string& name, const std::string& body, bool executable = true) {
        const fs::path path = dir / name;
        // The stream is a temporary, so the script is written out and closed when this statement
        // ends, before its permissions are set and before a launcher can run it.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
    std::string read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool wait_for_file(const std::string& name) const {
        const auto until = Clock::now() + patience;
        // A file exists from the moment it is opened, before its text is in it, so the scripts
        // write pid.tmp and rename it to pid when complete.
        while (!fs::exists(dir / name)) {
            if (Clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    pid_t read_pid(const std::string& name) const { return static_cast<pid_t>(std::stol(read(name))); }

    fs::path dir;
};

// True once the process is gone and reaped: a zombie still takes signals.
bool reaped_within_patience(pid_t pid) {
    const auto until = Clock::now() + patience;
    while (kill(pid, 0) == 0) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Signal 0 only asks whether the process exists. The call can also fail for lack of permission
    // on a live process, so only ESRCH counts as gone.
    return errno == ESRCH;
}

using FindOnPath = ScratchDirectory;

TEST_F(FindOnPath, FindsOnlyExecutableFilesInPathOrder) {
    write_script("aplay", "exit 0");
    write_script("paplay", "exit 0", false);
    // Folders usually carry the execute bit too, so that bit alone must not make a match.
    fs::create_directory(dir / "pw-play");
    const std::string elsewhere = (dir / "bin").string();
    fs::create_directory(elsewhere);
    std::ofstream(elsewhere + "/aplay") << "#!/bin/sh\n";
    fs::permissions(elsewhere + "/aplay", fs::perms::owner_all);

    EXPECT_EQ(find_on_path("aplay", "/nonexistent:" + dir.string() + ":" + elsewhere), file("aplay"));
    EXPECT_EQ(find_on_path("aplay", elsewhere + ":" + dir.string()), elsewhere + "/aplay");
    EXPECT_EQ(find_on_path("paplay", dir.string()), "") << "not executable";
    EXPECT_EQ(find_on_path("pw-play", dir.string()), "") << "a directory";
    EXPECT_EQ(find_on_path("aplay", ""), "") << "the working directory has none";
    EXPECT_EQ(find_on_path("", dir.string()), "");
    EXPECT_EQ(find_on_path(file("aplay"), ""), file("aplay")) << "a path is taken as it is";
}

// A launcher that starts nothing: it reports which players the machine has
// and how each one ends.
class FakeLauncher : public PlayerLauncher {
public:
    struct Process : PlayerProcess {
        Process(int& stops, std::optional<int> exit) : stops_(stops), exit_(exit) {}
        // The time limit is ignored, so no test really waits: a number is an exit code seen within
        // the grace time, nullopt a player still running.
        std::optional<int> wait_for_exit(double) override { return exit_; }
        void stop() override { ++stops_; }
        int& stops_;
        std::optional<int> exit_;
    };
    struct Start {
        PlayerCommand command;
        std::size_t input_bytes;
        std::string input_start;
    };

    explicit FakeLauncher(int& stops) : stops_(stops) {}
    std::string find_program(const std::string& name) override {
        return installed.count(name) ? "/usr/bin/" + name : std::string();
    }
    std::unique_ptr<PlayerProcess> start(const PlayerCommand& command, const std::string& input) override {
        starts.push_back({command, input.size(), input.substr(0, 4)});
        // Cuts the folder off, as installed is keyed by bare names: "/usr/bin/paplay" gives
        // "paplay". Without a slash, npos + 1 is 0 and the whole name stays.
        const std::string name = command.program.substr(command.program.rfind('/') + 1);
        return std::make_unique<Process>(stops_, installed.at(name));
    }

    // Installed players and how each ends within the grace time (nothing: still playing).
    std::map<std::string, std::optional<int>> installed;
    std::vector<Start> starts;

private:
    int& stops_;  // kept by the test, so it outlives the launcher
};

class PlayerSoundChoice : public ::testing::Test {
protected:
    PlayerSound make_sound() {
        auto owned = std::make_unique<FakeLauncher>(stops);
        // The pointer is taken before the launcher moves into the sound, which then owns it, so
        // launcher may be used only while that sound lives. The map is copied on the next line, so
        // a test must fill installed first.
        launcher = owned.get();
        launcher->installed = installed;
        return PlayerSound([this] { ++bells; }, std::move(owned));
    }
    std::map<std::string, std::optional<int>> installed;
    FakeLauncher* launcher = nullptr;
    int bells = 0;
    int stops = 0;
};

TEST_F(PlayerSoundChoice, TakesTheFirstPlayerTheMachineHas) {
    installed = {{"paplay", std::nullopt}, {"pw-play", std::nullopt}};
    PlayerSound sound = make_sound();
    sound.play(alarm_tune);
    ASSERT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(launcher->starts[0].command.program, "/usr/bin/paplay");
    EXPECT_EQ(launcher->starts[0].command.arguments, known_players(22050)[1].arguments);
    EXPECT_EQ(launcher->starts[0].input_bytes, alarm_tune_bytes(22050));
    ASSERT_TRUE(sound.current_player());
    EXPECT_EQ(sound.current_player()->program, "/usr/bin/paplay");
    EXPECT_EQ(bells, 0);
}

TEST_F(PlayerSoundChoice, PwPlayGetsAWavStream) {
    installed = {{"pw-play", std::nullopt}};
    PlayerSound sound = make_sound();
    sound.play(alarm_tune);
    ASSERT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(launcher->starts[0].input_start, "RIFF");
    EXPECT_EQ(launcher->starts[0].input_bytes, 44 + alarm_tune_bytes(22050));
}

TEST_F(PlayerSoundChoice, APlayerFailingAtOnceGivesWayToTheNext) {
    installed = {{"aplay", 1}, {"paplay", 1}, {"pw-play", std::nullopt}};
    PlayerSound sound = make_sound();
    sound.play(alarm_tune);
    // A nonzero exit within the grace time sends play on to the next player, and each attempt
    // counts as a start: two failures and the one that stays.
    ASSERT_EQ(launcher->starts.size(), 3u);
    ASSERT_TRUE(sound.current_player());
    EXPECT_EQ(sound.current_player()->program, "/usr/bin/pw-play");
    EXPECT_EQ(bells, 0);
}

TEST_F(PlayerSoundChoice, APlayerEndingWellAtOnceCountsAsPlayed) {
    // Exit code 0 ends the search although the player has already gone, so paplay is installed but
    // never started.
    installed = {{"aplay", 0}, {"paplay", std::nullopt}};
    PlayerSound sound = make_sound();
    sound.play(alarm_tune);
    EXPECT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(bells, 0);
}

TEST_F(PlayerSoundChoice, RingsTheBellWithoutAPlayerOrADevice) {
    for (const auto& machine : std::vector<std::map<std::string, std::optional<int>>>{
             {}, {{"aplay", 1}}, {{"aplay", 1}, {"paplay", 139}, {"pw-play", 127}}}) {
        installed = machine;
        // The count belongs to the fixture and would carry over from one machine to the next.
        bells = 0;
        PlayerSound sound = make_sound();
        sound.play(alarm_tune);
        EXPECT_EQ(bells, 1);
        EXPECT_FALSE(sound.current_player());
    }
}

TEST_F(PlayerSoundChoice, AnEmptyTunePlaysNothing) {
    installed = {{"aplay", std::nullopt}};
    PlayerSound sound = make_sound();
    // The string holds commands but no note, so there is nothing to play, and that is not a
    // failure that rings the bell.
    sound.play("MB O3 <>");
    EXPECT_TRUE(launcher->starts.empty());
    EXPECT_EQ(bells, 0);
}

TEST_F(PlayerSoundChoice, ANewTuneStopsTheOneStillPlaying) {
    installed = {{"aplay", std::nullopt}};
    PlayerSound sound = make_sound();
    sound.play(alarm_tune);
    EXPECT_EQ(stops, 0);
    // This play first stops the earlier tune, taking the count from 0 to 1; the stop below ends
    // the second tune, making 2, and the last stop finds no player and leaves it there.
    sound.play(alarm_tune);
    EXPECT_EQ(stops, 1);
    sound.stop();
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(sound.current_player());
    sound.stop();
    EXPECT_EQ(stops, 2) << "nothing left to stop";
}

TEST_F(PlayerSoundChoice, TheTuneEndsWithTheSound) {
    installed = {{"aplay", std::nullopt}};
    {
        PlayerSound sound = make_sound();
        sound.play(alarm_tune);
        EXPECT_EQ(stops, 0);
    }
    EXPECT_EQ(stops, 1);
}

// The real launcher on a search path holding only scripts named like players.
class RealPlayer : public ScratchDirectory {
protected:
    PlayerSound make_sound() {
        // The search path is the scratch folder alone, so players installed on the machine are not
        // found.
        return PlayerSound([this] { ++bells; }, std::make_unique<SystemPlayerLauncher>(dir.string()));
    }
    int bells = 0;
};

TEST_F(RealPlayer, APlayGetsItsArgumentsAndTheWholeTuneOnItsInput) {
    // Inside $( ) the $$ is still the script's own shell, so readlink shows where the player's
    // output and error streams point. cat returns only at the end of its input and pid appears
    // after that, so once pid is there the whole tune has arrived.
    write_script("aplay", "streams=$(readlink /proc/$$/fd/1 /proc/$$/fd/2)\necho \"$streams\" > '" + file("output") + "'\nprintf '%s\\n' \"$@\" > '" + file("args") + "'\ncat > '" + file("input") + "'\necho $$ > '" +
                              file("pid.tmp") + "'\nmv '" + file("pid.tmp") + "' '" + file("pid") + "'");
    PlayerSound sound = make_sound();
    sound.play(alarm_tune);
    ASSERT_TRUE(wait_for_file("pid"));
    EXPECT_EQ(read("args"), "-q\n-t\nraw\n-f\nS16_LE\n-r\n22050\n-c\n1\n-\n");
    EXPECT_EQ(read("input").size(), alarm_tune_bytes(22050));
    EXPECT_EQ(read("output"), "/dev/null\n/dev/null\n") << "the player never writes over the screen";
    EXPECT_EQ(bells, 0);
    // Reaped as soon as it ended, with no call from here.
    EXPECT_TRUE(reaped_within_patience(read_pid("pid")));
}

TEST_F(RealPlayer, AFailingPlayerRingsTheBell) {
    write_script("aplay", "echo 'no audio device' >&2\nexit 1");
    PlayerSound sound = make_sound();
    sound.play(alarm_tune);
    // Checked as soon as play returns, so play itself must have waited long enough to see the
    // failure.
    EXPECT_EQ(bells, 1);
    EXPECT_FALSE(sound.current_player());
}

TEST_F(RealPlayer, NoPlayerOnThePathRingsTheBell) {
    PlayerSound sound = make_sound();
    sound.play(alarm_tune);
    EXPECT_EQ(bells, 1);
}

TEST_F(RealPlayer, StopEndsALongTuneAndWhatItStartedAtOnce) {
    // The child's number is written before pid is renamed into place, so waiting for pid covers
    // both files. The script never reads its input, so play must not wait for the tune to be
    // taken.
    write_script("paplay", "sleep 60 &\necho $! > '" + file("child") + "'\necho $$ > '" + file("pid.tmp") + "'\nmv '" +
                               file("pid.tmp") + "' '" + file("pid") + "'\nwait");
    PlayerSound sound = make_sound();
    const auto started = Clock::now();
    sound.play(alarm_tune);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(2)) << "play returns while the tune goes on";
    ASSERT_TRUE(wait_for_file("pid"));
    const pid_t pid = read_pid("pid");
    const pid_t child = read_pid("child");
    EXPECT_EQ(kill(pid, 0), 0) << "still playing";
    sound.stop();
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    // There is no polling here, so stop must itself have waited for the player. The sleep is the
    // script's child, not this program's, and another process reaps it, so it is given time below.
    EXPECT_EQ(kill(pid, 0), -1) << "ended and reaped by stop";
    EXPECT_TRUE(reaped_within_patience(child)) << "the player's own children end with it";
    EXPECT_EQ(bells, 0);
}

TEST_F(RealPlayer, TheDestructorStopsATuneStillPlaying) {
    // exec replaces the shell with sleep under the same process number, so the number written
    // before it is still the player's.
    write_script("aplay", "echo $$ > '" + file("pid.tmp") + "'\nmv '" + file("pid.tmp") + "' '" + file("pid") +
                              "'\nexec sleep 60");
    pid_t pid = 0;
    {
        PlayerSound sound = make_sound();
        sound.play(alarm_tune);
        ASSERT_TRUE(wait_for_file("pid"));
        pid = read_pid("pid");
        EXPECT_EQ(kill(pid, 0), 0);
    }
    EXPECT_EQ(kill(pid, 0), -1);
}

}  // namespace
}  // namespace korvalis
