#pragma once
// The printer: text handed to the `lp` command.
#include <string>
#include <vector>

namespace korvalis {

class Printer {
public:
    virtual ~Printer() = default;
    // Sends one print job; throws Failure (device unavailable or device fault)
    // when the printer command is missing or refuses it.
    virtual void print(const std::string& text) = 0;
    // Whether the printer command is installed, asked before a job is made.
    virtual bool available() const = 0;
};

class LpPrinter : public Printer {
public:
    explicit LpPrinter(std::string command = "lp") : command_(std::move(command)) {}
    void print(const std::string& text) override;
    bool available() const override;

private:
    std::string command_;
};

class FakePrinter : public Printer {
public:
    void print(const std::string& text) override { jobs.push_back(text); }
    bool available() const override { return !missing; }
    std::vector<std::string> jobs;
    bool missing = false;  // as if `lp` were not installed
};

}  // namespace korvalis
