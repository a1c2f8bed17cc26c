/*
 * Holds the screen's size, scale and title, and reports changes once per DispatchChanges rather
 * than as they happen. Set only stores values; DispatchChanges compares them with those it last
 * dispatched. A screen turned and turned back between two calls therefore notifies nobody.
 */
#include "engine/core/Screen.h"

#include <cmath>
#include <exception>
#include <map>
#include <string>

#include "engine/services/Log.h"

namespace Engine {

namespace {

struct ScreenState {
    float width = 540.f;
    float height = 960.f;
    float scale = 1.f;
    bool set = false;  // the first size a backend gives is the starting size, not a change
    float dispatchedWidth = 540.f;
    float dispatchedHeight = 960.f;
    ScreenOrientation dispatchedOrientation = ScreenOrientation::Portrait;
    std::map<int, std::function<void(ScreenOrientation)>> listeners;
    int nextId = 1;
    std::string title;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

ScreenOrientation OrientationOf(float width, float height) {
    return width >= height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

// Replaces NaN and infinity as well as zero and negatives, so sizes and scale stay finite and
// above zero.
float Positive(float value) { return std::isfinite(value) && value > 0.f ? value : 1.f; }

}  // namespace

float Screen::width() { return State().width; }
float Screen::height() { return State().height; }
// Rounds to the nearest pixel instead of truncating: 411 units at scale 2.625 make 1078.875, hence
// 1079 pixels.
int Screen::pixelWidth() { return static_cast<int>(std::lround(State().width * State().scale)); }
int Screen::pixelHeight() { return static_cast<int>(std::lround(State().height * State().scale)); }
float Screen::scaleFactor() { return State().scale; }
ScreenOrientation Screen::orientation() { return OrientationOf(State().width, State().height); }

int Screen::AddOrientationListener(std::function<void(ScreenOrientation)> listener) {
    // Ids start at 1, so 0 can stand for an empty listener that was not added; removing id 0 does
    // nothing.
    if (!listener) return 0;
    int id = State().nextId++;
    State().listeners.emplace(id, std::move(listener));
    return id;
}

void Screen::RemoveOrientationListener(int id) { State().listeners.erase(id); }

const std::string& Screen::title() { return State().title; }
void Screen::SetTitle(std::string_view title) { State().title = title; }

void Screen::Set(float logicalWidth, float logicalHeight, float scaleFactor) {
    ScreenState& s = State();
    s.width = Positive(logicalWidth);
    s.height = Positive(logicalHeight);
    s.scale = Positive(scaleFactor);
    if (!s.set) {
        s.set = true;
        s.dispatchedWidth = s.width;
        s.dispatchedHeight = s.height;
        s.dispatchedOrientation = orientation();
    }
}

bool Screen::DispatchChanges() {
    ScreenState& s = State();
    bool resized = s.width != s.dispatchedWidth || s.height != s.dispatchedHeight;
    // Recorded before any listener runs, so a size set by a listener counts as a new change on the
    // next call.
    s.dispatchedWidth = s.width;
    s.dispatchedHeight = s.height;
    ScreenOrientation now = orientation();
    if (now != s.dispatchedOrientation) {
        s.dispatchedOrientation = now;
        auto listeners = s.listeners;  // listeners may add or remove listeners
        for (auto& [id, listener] : listeners) {
            // The loop walks the copy but checks the live map: a listener removed by an earlier
            // one is skipped, and one added meanwhile waits for the next orientation change.
            if (!State().listeners.count(id)) continue;
            try {
                listener(now);
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in orientation listener : ") + e.what());
            }
        }
    }
    return resized;
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
