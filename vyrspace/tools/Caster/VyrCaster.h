#pragma once
// Turns the pointer over the 3D scene into hover, press, release, click and right-click
// events for prioritised listeners. It sits on an element with a Camera. Every frame
// (unless the pointer is over the interface) it casts the pointer's ray into each layer
// set, in their order, and offers the hits, nearest first, to the listeners:
//
// - listeners are taken by executeOrder; once one takes an event, the others of the
//   same order still hear of it and no later order does; after a hit that was taken
//   no farther hit is offered;
// - a listener offered a hover hears mouseHoverEnded once that object is no longer
//   offered to it;
// - a click is a press and release at most 0.18 s and 2 % of the view's diagonal apart;
//   clicking again on the same stack of objects offers the next one first, until the
//   pointer moves 5 % of the diagonal away;
// - with _doubleClickTime above 0, a click that follows a single click within that
//   many seconds and 2 % of the diagonal is a double click instead (doubleClick); by
//   default there are none.
//
// Listeners are not owned: each removes itself before it goes away.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vectors.h"
#include "engine/scene/Camera.h"
#include "vyrspace/tools/Caster/ClickData.h"
#include "vyrspace/tools/Caster/PrioritizedLayer.h"
#include "vyrspace/tools/Caster/PrioritizedListener.h"
#include "vyrspace/tools/Caster/VyrCastListeners.h"
#include "vyrspace/tools/InterfaceDelegate.h"

namespace VyrSpace {

class VyrCaster : public Engine::Component {
public:
    static constexpr float MAX_CLICK_DURATION = 0.18f;  // seconds from press to release

    // Editor fields: the layer sets (sorted by executeOrder when the component is
    // created) and the double-click window (seconds; 0: no double clicks).
    std::vector<PrioritizedLayer> _layers;
    float _doubleClickTime = 0.f;

    InterfaceDelegate<IBeginRaycastListener> IDOnBeginRaycast;

    // Listeners of equal order are offered events in the order they were added.
    void AddListener(IVyrCastListener* listener, int32_t executeOrder);
    // Removes every entry of the listener.
    void RemoveListener(IVyrCastListener* listener);

    // Whether two screen positions are within the squared limit of that kind.
    bool MouseInRange(Engine::Vector2 a, Engine::Vector2 b, ScreenDistanceType screenDistance) const;
    static bool MouseInRange(Engine::Vector2 a, Engine::Vector2 b, float maxSquaredScreenDistance);
    // "[1, 4]"
    static std::string PrintLayers(const std::vector<int32_t>& layer);

    const std::vector<PrioritizedLayer>& layers() const { return _layers; }

protected:
    void Awake() override;
    void Update() override;

private:
    using Listener = PrioritizedListener<IVyrCastListener>;
    using Hits = std::vector<Engine::RaycastHit>;
    using Offered = std::function<void(const Listener&, const Engine::RaycastHit&)>;
    struct Press {
        std::optional<Engine::Vector2> position;
        float time = -1.f;
    };

    void RefreshDistances();
    std::pair<std::optional<ClickData>, std::optional<ClickData>> GetClickState(bool overUI);
    std::optional<ClickData> DetectClick(int button, Press& press) const;
    void BufferClick(const ClickData& click);
    void ForgetWhatIsGone(PrioritizedLayer& layer, Engine::Vector2 pointer) const;
    void Dispatch(const std::optional<ClickData>& left, const std::optional<ClickData>& right, bool mouseDown,
                  bool mouseUp, Engine::Vector2 pointer);
    // The layer set's hits within farDistance, nearest first, one per container.
    static Hits GetHits(const PrioritizedLayer& layer, const Engine::Ray& ray, float farDistance);
    void HoverPass(PrioritizedLayer& layer, const Engine::Ray& ray, const Hits& hits);
    void UpdateClickMemory(PrioritizedLayer& layer, const Hits& hits, Engine::Vector2 pointer) const;
    // Offers one hit (or none) by the offering rule; true when a listener took it.
    bool Offer(const PrioritizedLayer& layer, const Engine::Ray& ray, const Engine::RaycastHit* hit,
               VyrCasterEventType type, const Hits& hits, const Offered& offered = {});
    // Offers the hits from the first until one is taken; none when there are no hits.
    void OfferHits(const PrioritizedLayer& layer, const Engine::Ray& ray, VyrCasterEventType type, const Hits& hits,
                   const Offered& offered = {});
    bool IsListening(const Listener& entry) const;

    std::vector<Listener> _listeners;
    std::vector<Listener> _dispatching;  // the listeners as the frame's dispatch began
    Engine::Handle<Engine::Camera> _camera;
    float _squaredMaxMouseDistanceBeforeReset = 0.f;
    float _squaredMaxMouseDistanceForClick = 0.f;
    float _squaredMaxMouseDistanceForDoubleClick = 0.f;
    int32_t _lastCameraPixelWidth = -1;
    int32_t _lastCameraPixelHeight = -1;
    Press _leftPress;
    Press _rightPress;
    std::vector<ClickData> _bufferedClick;
    std::optional<ClickData> _lastSingleClick;  // what a double click pairs with
};

}  // namespace VyrSpace
