#pragma once
// The enabled components of one kind, in the order they were enabled: colliders and
// cameras add themselves in OnEnable and leave in OnDisable, so queries walk a short
// list instead of the whole tree.

#include <algorithm>
#include <vector>

namespace Engine::detail {

template <class T>
class Registry {
public:
    static const std::vector<T*>& all() { return List(); }
    static void Add(T* item) { List().push_back(item); }
    static void Remove(T* item) {
        auto& list = List();
        auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) list.erase(found);
    }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace Engine::detail
