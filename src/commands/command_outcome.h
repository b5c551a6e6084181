#pragma once
// What a one-shot mode ends with: the exit status and, unless it is 0, the
// message for standard error.
#include <string>

namespace korvalis {

struct CommandOutcome {
    int status = 0;       // 0 done, 1 a failure (a missing catalog), 2 a bad argument
    std::string message;  // without the program's name or a line end

    static CommandOutcome done() { return {}; }
    static CommandOutcome failure(std::string why) { return {1, std::move(why)}; }
    static CommandOutcome bad_argument(std::string why) { return {2, std::move(why)}; }
};

}  // namespace korvalis
