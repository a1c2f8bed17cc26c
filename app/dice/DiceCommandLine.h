#pragma once
// The command line's roller: noctavis --roll rolls a pool and reads it with the app's
// rules (optionally against a difficulty, optionally with the first willpower reroll
// offered); noctavis --roll --odds gives the exact odds of a pool without rolling.

#include <ostream>
#include <string>
#include <vector>

namespace NoctavisTools {

class DiceCommandLine {
public:
    static constexpr int OK = 0;
    static constexpr int USAGE_ERROR = 2;

    static bool IsRollCommand(const std::vector<std::string>& args);
    // args without the program name; the roll or the odds go to out, a refusal to err.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace NoctavisTools
