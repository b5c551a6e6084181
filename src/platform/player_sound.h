#pragma once
// The alarm tune through a sound player of the machine (aplay, paplay or
// pw-play), synthesized here and fed to the player's standard input; the
// terminal bell when the machine has no player or no audio device.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/tone_synth.h"

namespace korvalis {

struct PlayerCommand {
    std::string program;                 // a bare name, or the path found for it
    std::vector<std::string> arguments;  // without the program name
    // The player reads its input through a file decoder and needs a WAV header.
    bool wants_wav_header = false;
};

// The players tried, in order, with the arguments for 16-bit mono PCM at the rate.
std::vector<PlayerCommand> known_players(int sample_rate);

// The standard input a player gets: little-endian samples, with a WAV header when it wants one.
std::string player_input(const std::vector<std::int16_t>& samples, int sample_rate, bool wav_header);

// The path of an executable file named `name` in a colon-separated search
// path; empty when there is none. Empty entries of the path are the working
// directory, as for the shell.
std::string find_on_path(const std::string& name, const std::string& search_path);

// A player started in the background.
class PlayerProcess {
public:
    virtual ~PlayerProcess() = default;
    // Waits at most `seconds` for the player to end; its exit status when it did
    // (128 + signal when a signal ended it).
    virtual std::optional<int> wait_for_exit(double seconds) = 0;
    // Ends the player if it still plays; it is reaped before this returns.
    virtual void stop() = 0;
};

// Where players are found and how they are started: the seam tests replace.
class PlayerLauncher {
public:
    virtual ~PlayerLauncher() = default;
    virtual std::string find_program(const std::string& name) = 0;
    // Null when the player could not be started at all.
    virtual std::unique_ptr<PlayerProcess> start(const PlayerCommand& command, const std::string& input) = 0;
};

// Finds players on a search path (by default $PATH) and runs each in its own
// process group with its output sent to /dev/null. A finished player is
// reaped as soon as it ends, so none is left behind as a zombie.
class SystemPlayerLauncher : public PlayerLauncher {
public:
    SystemPlayerLauncher();
    explicit SystemPlayerLauncher(std::string search_path) : search_path_(std::move(search_path)) {}
    std::string find_program(const std::string& name) override;
    std::unique_ptr<PlayerProcess> start(const PlayerCommand& command, const std::string& input) override;

private:
    std::string search_path_;
};

struct PlayerSoundOptions {
    ToneSynthOptions synth;
    // A player that ends with an error within this time found no audio device.
    double failure_grace_seconds = 0.15;
};

class PlayerSound : public Sound {
public:
    PlayerSound(std::function<void()> ring_bell, std::unique_ptr<PlayerLauncher> launcher,
                PlayerSoundOptions options = {});
    ~PlayerSound() override;
    PlayerSound(const PlayerSound&) = delete;
    PlayerSound& operator=(const PlayerSound&) = delete;

    // Starts the tune and returns; a tune still playing is stopped first.
    void play(const std::string& music) override;
    void stop() override;

    // The player that plays the last tune, when one does.
    const std::optional<PlayerCommand>& current_player() const { return current_player_; }

private:
    bool start_first_working_player(const std::vector<std::int16_t>& samples);

    std::function<void()> ring_bell_;
    std::unique_ptr<PlayerLauncher> launcher_;
    PlayerSoundOptions options_;
    std::unique_ptr<PlayerProcess> playing_;
    std::optional<PlayerCommand> current_player_;
};

}  // namespace korvalis
