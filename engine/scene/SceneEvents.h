#pragma once
// The physics pass of the frame (after input, before the per-frame calls): it tells
// the elements of overlapping colliders where a trigger is involved that an overlap
// began, lasts or ended, in 3D and in 2D, then tells the element under the pointer
// what the pointer does (SceneEventHandlers.h).
//
// An overlap ends when the shapes part or when either collider is disabled; the exit is
// reported when both colliders still exist.

namespace Engine {

class World;

class SceneEvents {
public:
    // Installs the pass on the world; colliders do it when they are enabled.
    static void Install(World& world);
    // The pass itself.
    static void Step();
};

}  // namespace Engine
