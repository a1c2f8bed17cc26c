#pragma once
// What the backends know of the screen: its size in logical units and pixels, the
// scale factor (pixels per logical unit) and the orientation. A square screen counts
// as landscape. Also the window's title, which the app sets and the backend shows.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    static float width();   // logical units
    static float height();
    static int pixelWidth();
    static int pixelHeight();
    static float scaleFactor();
    static ScreenOrientation orientation();
    static bool isLandscape() { return orientation() == ScreenOrientation::Landscape; }

    // Called at the start of the frame after the orientation changed; returns an id.
    static int AddOrientationListener(std::function<void(ScreenOrientation)> listener);
    static void RemoveOrientationListener(int id);

    // The title the window shows ("" until the app gives one: the backend keeps its own).
    static const std::string& title();
    static void SetTitle(std::string_view title);

    // --- backends ---
    // Zero or negative sizes are taken as 1, a scale that is not positive as 1.
    static void Set(float logicalWidth, float logicalHeight, float scaleFactor);

    // --- the frame loop ---
    // Notifies orientation listeners if needed; true when the size changed since the last call.
    static bool DispatchChanges();
    static void Reset();
};

}  // namespace Engine
