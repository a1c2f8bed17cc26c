#pragma once
// The command line's sheet exchange: noctavis --import FILE... and
// noctavis --export NAME --format noctavis|progeny|foundry --out FILE, on the data folder
// (--data-dir or the usual one), which it locks as the app does.

#include <ostream>
#include <string>
#include <vector>

namespace NoctavisTools {

class SheetCommandLine {
public:
    static constexpr int OK = 0;
    static constexpr int FAILED = 1;  // a file refused or not written, or no such sheet
    static constexpr int USAGE_ERROR = 2;
    static constexpr int FOLDER_IN_USE = 3;  // as the app's own exit code

    static bool IsSheetCommand(const std::vector<std::string>& args);
    // args without the program name; what was done goes to out, what went wrong to err.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace NoctavisTools
