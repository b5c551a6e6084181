/*
 * Plays a tune by synthesizing it to 16-bit samples and handing them to a player program run as a
 * child process. Starting a tune stops the old one, parses and renders the music, then tries the
 * known players in order until one keeps running or ends well; if none does, the bell rings. The
 * child plays on after the call returns. A watcher thread for each child reaps it and shares the
 * result with the waiting and stopping side under a mutex.
 */
#include "platform/player_sound.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/music_string.h"

namespace korvalis {

namespace {

// How long stop() waits after SIGTERM before it sends SIGKILL, and so about how long a stubborn
// player can hold up the caller.
constexpr double stop_patience_seconds = 0.5;

// Lowest byte first, whatever the byte order of the machine: 44100 (0xAC44) in 4 bytes is 44 AC 00
// 00.
void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string wav_header(std::size_t sample_count, int sample_rate) {
    const auto data_bytes = static_cast<std::uint32_t>(sample_count * 2);
    const auto rate = static_cast<std::uint32_t>(sample_rate);
    std::string header = "RIFF";
    // The header is 44 bytes, and this size counts what follows the field itself: 44 - 8 = 36,
    // plus the samples. 1000 samples give 2000 data bytes and 2036 here.
    put_le(header, 36 + data_bytes, 4);
    header += "WAVEfmt ";
    put_le(header, 16, 4);        // size of the format block
    put_le(header, 1, 2);         // integer PCM
    put_le(header, 1, 2);         // mono
    put_le(header, rate, 4);
    put_le(header, rate * 2, 4);  // bytes per second
    put_le(header, 2, 2);         // bytes per frame
    put_le(header, 16, 2);        // bits per sample
    header += "data";
    put_le(header, data_bytes, 4);
    return header;
}

bool is_executable_file(const std::string& path) {
    struct stat info{};
    // The regular-file test matters because a directory with search permission passes the X_OK
    // check too.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// An unnamed file holding the player's input, so the whole tune is handed over
// at once and this program never waits on a pipe the player reads slowly.
int input_file(const std::string& input) {
    int fd = memfd_create("korvalis-tune", MFD_CLOEXEC);
    if (fd < 0) {
        const char* dir = std::getenv("TMPDIR");
        // O_TMPFILE takes a directory and makes a file without a name in it, so there is nothing
        // to delete afterwards.
        fd = open((dir && *dir) ? dir : "/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    }
    if (fd < 0) return -1;
    std::size_t written = 0;
    while (written < input.size()) {
        const ssize_t n = write(fd, input.data() + written, input.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            return -1;
        }
        written += static_cast<std::size_t>(n);
    }
    // The child inherits this file offset along with the descriptor. Left at the end, it would
    // make the player read end of file at once.
    if (lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Follows the shell's convention: a player ended by SIGTERM (15) gives 128 + 15 = 143, so death by
// a signal is never taken for success.
int exit_status_of(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// A watcher thread waits for the player to end without reaping it, and reaps
// it under the lock, so stop() never signals a process id already reused.
class ChildPlayer : public PlayerProcess {
public:
    explicit ChildPlayer(pid_t pid) : pid_(pid), watcher_([this] { watch(); }) {}
    ~ChildPlayer() override { stop(); }

    // Empty means the player is still running when the time is up. Once it has been reaped the
    // status is returned at once, on later calls too.
    std::optional<int> wait_for_exit(double seconds) override {
        std::unique_lock lock(mutex_);
        ended_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return reaped_; });
        if (!reaped_) return std::nullopt;
        return exit_status_;
    }

    void stop() override {
        // The thread is joined by the first stop(), so a second call, such as the one from the
        // destructor, does nothing.
        if (!watcher_.joinable()) return;
        signal_if_running(SIGTERM);
        // wait_for_exit() and signal_if_running() each take the mutex themselves, so it must not
        // be held here.
        if (!wait_for_exit(stop_patience_seconds)) signal_if_running(SIGKILL);
        watcher_.join();
    }

private:
    void watch() {
        siginfo_t info{};
        // WNOWAIT leaves the ended child unreaped, which keeps its process id reserved. The wait
        // runs without the lock, so stop() can send signals meanwhile.
        while (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        // Reaping and setting reaped_ happen under one lock; between them a signal could otherwise
        // go to an id that is already free. The child has ended by now, so waitpid() does not hold
        // the lock for long.
        std::lock_guard lock(mutex_);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        exit_status_ = exit_status_of(status);
        reaped_ = true;
        ended_.notify_all();
    }

    void signal_if_running(int signal_number) {
        std::lock_guard lock(mutex_);
        // The whole group, so a player that is a script takes its children along.
        if (!reaped_) kill(-pid_, signal_number);
    }

    pid_t pid_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool reaped_ = false;
    int exit_status_ = 0;
    // Must stay the last member: members are initialized in order of declaration, and the thread
    // uses the mutex, the condition and the flags as soon as it starts.
    std::thread watcher_;
};

}  // namespace

std::vector<PlayerCommand> known_players(int sample_rate) {
    const std::string rate = std::to_string(sample_rate);
    return {
        {"aplay", {"-q", "-t", "raw", "-f", "S16_LE", "-r", rate, "-c", "1", "-"}, false},
        {"paplay", {"--raw", "--format=s16le", "--rate=" + rate, "--channels=1"}, false},
        // pw-play decodes its input as a sound file, so it gets a WAV stream.
        {"pw-play", {"--rate=" + rate, "--channels=1", "--format=s16", "-"}, true},
    };
}

std::string player_input(const std::vector<std::int16_t>& samples, int sample_rate, bool wav_header_wanted) {
    std::string input = wav_header_wanted ? wav_header(samples.size(), sample_rate) : std::string();
    input.reserve(input.size() + samples.size() * 2);
    // Going through uint16_t keeps the bit pattern of negative samples: -1 is written as FF FF.
    for (std::int16_t sample : samples) put_le(input, static_cast<std::uint16_t>(sample), 2);
    return input;
}

std::string find_on_path(const std::string& name, const std::string& search_path) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return is_executable_file(name) ? name : std::string();
    std::size_t from = 0;
    // The "<=" lets an empty entry at the end count: after "/bin:" the position equals the size,
    // and the working directory is tried.
    while (from <= search_path.size()) {
        std::size_t colon = search_path.find(':', from);
        if (colon == std::string::npos) colon = search_path.size();
        const std::string dir = colon == from ? std::string(".") : search_path.substr(from, colon - from);
        const std::string candidate = dir + "/" + name;
        if (is_executable_file(candidate)) return candidate;
        from = colon + 1;
    }
    return {};
}

SystemPlayerLauncher::SystemPlayerLauncher() {
    const char* path = std::getenv("PATH");
    // The fallback is for an unset PATH only; one that is set but empty stays empty and means the
    // working directory.
    search_path_ = path ? path : "/usr/local/bin:/usr/bin:/bin";
}

std::string SystemPlayerLauncher::find_program(const std::string& name) { return find_on_path(name, search_path_); }

std::unique_ptr<PlayerProcess> SystemPlayerLauncher::start(const PlayerCommand& command, const std::string& input) {
    const int in = input_file(input);
    if (in < 0) return nullptr;
    const int null_device = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_device < 0) {
        close(in);
        return nullptr;
    }
    // Everything the child needs is made before the fork: after it only
    // async-signal-safe calls are allowed.
    std::vector<std::string> words{command.program};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `words`, which must not be changed or moved until
    // the exec.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        // Ignored signals and the signal mask both survive an exec, so the player would otherwise
        // start with this program's settings and might not react to SIGTERM.
        for (int s : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD}) signal(s, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Copies made by dup2() lack the close-on-exec flag, so the player keeps these three while
        // the originals close at the exec.
        if (dup2(in, STDIN_FILENO) < 0 || dup2(null_device, STDOUT_FILENO) < 0 || dup2(null_device, STDERR_FILENO) < 0)
            _exit(127);
        execv(argv[0], argv.data());
        // A failed exec shows up as exit status 127, which makes the caller go on to the next
        // player.
        _exit(127);
    }
    close(in);
    close(null_device);
    if (child < 0) return nullptr;
    setpgid(child, child);  // also here, so the group exists before any kill
    return std::make_unique<ChildPlayer>(child);
}

PlayerSound::PlayerSound(std::function<void()> ring_bell, std::unique_ptr<PlayerLauncher> launcher,
                         PlayerSoundOptions options)
    : ring_bell_(std::move(ring_bell)), launcher_(std::move(launcher)), options_(options) {}

PlayerSound::~PlayerSound() { stop(); }

void PlayerSound::play(const std::string& music) {
    // Comes before the check for notes, so music without a note still silences the old tune, and
    // rings no bell.
    stop();
    const std::vector<MusicNote> notes = parse_music_string(music);
    if (notes.empty()) return;
    const std::vector<std::int16_t> samples = synthesize_tune(notes, options_.synth);
    if (!start_first_working_player(samples) && ring_bell_) ring_bell_();
}

bool PlayerSound::start_first_working_player(const std::vector<std::int16_t>& samples) {
    if (!launcher_) return false;
    for (PlayerCommand command : known_players(options_.synth.sample_rate)) {
        // The bare name is replaced by the path found, since execv() does not search PATH.
        command.program = launcher_->find_program(command.program);
        if (command.program.empty()) continue;
        std::unique_ptr<PlayerProcess> process =
            launcher_->start(command, player_input(samples, options_.synth.sample_rate, command.wants_wav_header));
        if (!process) continue;
        // A player that ends at once with an error has no device to play on;
        // one that ends well played a tune that short.
        const std::optional<int> status = process->wait_for_exit(options_.failure_grace_seconds);
        // No status means the player is still running after the grace time, which counts as
        // playing. A rejected process is destroyed before the next player is tried.
        if (status && *status != 0) continue;
        playing_ = std::move(process);
        current_player_ = std::move(command);
        return true;
    }
    return false;
}

void PlayerSound::stop() {
    if (playing_) playing_->stop();
    playing_.reset();
    current_player_.reset();
}

}  // namespace korvalis
