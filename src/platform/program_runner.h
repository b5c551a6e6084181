#pragma once
// Starting outside programs with the terminal handed over and taken back.
#include <string>
#include <vector>

namespace korvalis {

class Terminal;

class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;
    // Runs a command line through the user's shell; an empty line starts an
    // interactive shell. The working directory, when given, is the child's
    // only. Returns the exit status (127 when the shell could not run it).
    virtual int run(const std::string& command_line, const std::string& working_directory = {}) = 0;
    // Whether a program can be started before it is run (program_found).
    virtual bool finds(const std::string& program) const;
};

// The user's shell: $SHELL, else /bin/sh.
std::string user_shell();

class ShellRunner : public ProgramRunner {
public:
    explicit ShellRunner(Terminal& terminal) : terminal_(terminal) {}
    int run(const std::string& command_line, const std::string& working_directory = {}) override;

private:
    Terminal& terminal_;
};

class FakeRunner : public ProgramRunner {
public:
    struct Call {
        std::string command_line, working_directory;
    };
    int run(const std::string& command_line, const std::string& working_directory = {}) override;
    // Programs named here, by their last path component, are not found.
    bool finds(const std::string& program) const override;
    std::vector<Call> calls;
    std::vector<std::string> missing;
    int exit_status = 0;
    int fail_with = 0;  // a failure category to throw instead of running
};

}  // namespace korvalis
