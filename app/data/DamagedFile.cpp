/*
 * Renames a file to an unused name next to it, made from its path and the current UTC time.
 */
#include "app/data/DamagedFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace NoctavisTools::DamagedFile {

namespace {
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    std::string kept = path + ".damaged-" + TimeStamp();
    std::error_code ec;
    // If the plain name is taken, the suffixes -2, -3 and so on are tried.
    for (int n = 2; std::filesystem::exists(kept, ec); ++n) kept = path + ".damaged-" + TimeStamp() + "-" + std::to_string(n);
    // The rename sets ec anew, so only its own outcome counts below.
    std::filesystem::rename(path, kept, ec);
    if (!ec) return kept;
    error = ec.message();
    return std::nullopt;
}

}  // namespace NoctavisTools::DamagedFile
