#pragma once
// The frame clocks. The frame loop sets them at the start of every frame; game
// time is constant within a frame.

#include <cstdint>

namespace Engine {

class Time {
public:
    static double time() { return _time; }                                 // game seconds at the frame's start
    static double realtimeSinceStartup() { return _realtimeSinceStartup; } // wall-clock seconds since start
    static float deltaTime() { return _deltaTime; }                        // game seconds since the last frame
    static int64_t frameCount() { return _frameCount; }                    // frames started so far

    // Called by the frame loop only.
    static void BeginFrame(double gameTime, double realTime, float deltaTime) {
        _time = gameTime;
        _realtimeSinceStartup = realTime;
        _deltaTime = deltaTime;
        ++_frameCount;
    }
    static void Reset() { _time = _realtimeSinceStartup = 0.0, _deltaTime = 0.f, _frameCount = 0; }

private:
    static inline double _time = 0.0;
    static inline double _realtimeSinceStartup = 0.0;
    static inline float _deltaTime = 0.f;
    static inline int64_t _frameCount = 0;
};

}  // namespace Engine
