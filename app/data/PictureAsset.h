#pragma once
// A picture of the asset tables: the asset-relative path of an SVG file, which the
// drawing layer loads. An empty path is "none" (a lookup that found nothing).

#include <string>

namespace NoctavisTools {

struct PictureAsset {
    std::string path;  // relative to the assets folder, e.g. "pictures/clans/brujah.svg"

    bool IsNone() const { return path.empty(); }
    friend bool operator==(const PictureAsset&, const PictureAsset&) = default;
};

}  // namespace NoctavisTools
