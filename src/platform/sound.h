#pragma once
// Playing a PC music string (the alarm tune) in the background.
#include <string>
#include <vector>

namespace korvalis {

class Terminal;

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the tune and returns at once.
    virtual void play(const std::string& music) = 0;
    // Stops a tune still playing (at exit).
    virtual void stop() = 0;
};

// Rings the terminal bell in place of a tune.
class BellSound : public Sound {
public:
    explicit BellSound(Terminal& terminal) : terminal_(terminal) {}
    void play(const std::string& music) override;
    void stop() override {}

private:
    Terminal& terminal_;
};

class FakeSound : public Sound {
public:
    void play(const std::string& music) override { played.push_back(music); }
    void stop() override { ++stops; }
    std::vector<std::string> played;
    int stops = 0;
};

}  // namespace korvalis
