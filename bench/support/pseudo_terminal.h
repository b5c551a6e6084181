#pragma once
// A pseudo-terminal of 80 x 25 for a curses terminal to write to, with a
// reader thread counting the bytes that arrive at the master side.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <pty.h>
#include <thread>
#include <unistd.h>

namespace korvalis::bench {

class PseudoTerminal {
public:
    PseudoTerminal() {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
        output_ = fdopen(slave_, "w");
        input_ = fdopen(dup(slave_), "r");
        reader_ = std::thread([this] {
            char buffer[4096];
            for (;;) {
                const ssize_t got = ::read(master_, buffer, sizeof buffer);
                if (got <= 0) return;
                bytes_ += static_cast<long>(got);
            }
        });
    }
    ~PseudoTerminal() {
        if (input_ != nullptr) std::fclose(input_);
        if (output_ != nullptr) std::fclose(output_);  // the reader sees the end
        if (reader_.joinable()) reader_.join();
        if (master_ >= 0) ::close(master_);
    }
    bool opened() const { return output_ != nullptr && input_ != nullptr; }
    std::FILE* output() const { return output_; }
    std::FILE* input() const { return input_; }
    long bytes_read() const { return bytes_; }
    // Long enough for the reader to take in what was last written.
    static void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

private:
    int master_ = -1, slave_ = -1;
    std::FILE* output_ = nullptr;
    std::FILE* input_ = nullptr;
    std::atomic<long> bytes_{0};
    std::thread reader_;
};

}  // namespace korvalis::bench
