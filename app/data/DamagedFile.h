#pragma once
// A stored file that cannot be read is moved aside under a name of its own, so that
// nothing ever writes over what it holds.

#include <optional>
#include <string>

namespace NoctavisTools::DamagedFile {

// Renames `path` to `path` + ".damaged-" + the UTC time (numbered past names in use).
// The new name, or none with the reason in `error`.
std::optional<std::string> MoveAside(const std::string& path, std::string& error);

}  // namespace NoctavisTools::DamagedFile
