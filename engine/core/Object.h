#pragma once
// The common base of elements and components: the life flag that handles watch.

#include <memory>

namespace Engine {

// Shared between an object and its handles; `alive` drops the moment destruction is requested.
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment destruction is requested (the object may still exist until the frame ends).
    bool alive() const { return _life->alive; }
    const std::shared_ptr<const ObjectLife>& life() const { return _readLife; }

protected:
    Object() = default;
    void MarkDead() { _life->alive = false; }

private:
    std::shared_ptr<ObjectLife> _life = std::make_shared<ObjectLife>();
    std::shared_ptr<const ObjectLife> _readLife = _life;
};

}  // namespace Engine
