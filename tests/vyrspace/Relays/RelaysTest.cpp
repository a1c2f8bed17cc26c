// Pointer and trigger events of an element's collider, relayed to another component.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Collider2D.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/Relays/MouseRelays.h"
#include "vyrspace/tools/Relays/Trigger2DRelays.h"
#include "vyrspace/tools/Relays/TriggerRelays.h"
#include "vyrspace/tools/SingletonLookup.h"

namespace {

using Engine::Element;
using namespace VyrSpace;

// typeid on a polymorphic reference gives the dynamic type, so this names the concrete relay, such
// as "MouseDownTo", and not the base class it is passed as.
std::string KindOf(const Engine::Component& relay) { return detail::ShortTypeName(typeid(relay)); }

// Writes "what relay [other]" for everything relayed to it.
struct Receiver : Engine::Component,
                  IMouseDownReceiver, IMouseDragReceiver, IMouseEnterReceiver, IMouseExitReceiver,
                  IMouseOverReceiver, IMouseUpAsButtonReceiver, IMouseUpReceiver,
                  ITriggerEnterReceiver, ITriggerStayReceiver, ITriggerExitReceiver,
                  ITriggerEnter2DReceiver, ITriggerStay2DReceiver, ITriggerExit2DReceiver {
    // Kept in order of arrival, so the tests check the sequence of events as well as their
    // presence.
    std::vector<std::string> heard;

    // Shared by the seven mouse callbacks. The relay names itself in the text, which shows that it
    // passed itself and not another relay of the same element.
    void Mouse(const char* what, AMouseTo& relay) { heard.push_back(std::string(what) + " " + KindOf(relay.GetAsComponent())); }
    void OnMouseDownReceived(AMouseTo& relay) override { Mouse("down", relay); }
    void OnMouseDragReceived(AMouseTo& relay) override { Mouse("drag", relay); }
    void OnMouseEnterReceived(AMouseTo& relay) override { Mouse("enter", relay); }
    void OnMouseExitReceived(AMouseTo& relay) override { Mouse("exit", relay); }
    void OnMouseOverReceived(AMouseTo& relay) override { Mouse("over", relay); }
    void OnMouseUpAsButtonReceived(AMouseTo& relay) override { Mouse("upAsButton", relay); }
    void OnMouseUpReceived(AMouseTo& relay) override { Mouse("up", relay); }

    // A template because the 3D and 2D callbacks have unrelated collider and relay parameters; it
    // needs only element() on the one and GetAsComponent() on the other. The name written is that
    // of the other collider's element, not of the element holding the relay.
    template <class Relay, class Other>
    void Trigger(const char* what, Other& other, Relay& relay) {
        heard.push_back(std::string(what) + " " + KindOf(relay.GetAsComponent()) + " " + other.element().name);
    }
    void OnTriggerEnterReceived(Engine::Collider& other, ATriggerTo& relay) override { Trigger("enter", other, relay); }
    void OnTriggerStayReceived(Engine::Collider& other, ATriggerTo& relay) override { Trigger("stay", other, relay); }
    void OnTriggerExitReceived(Engine::Collider& other, ATriggerTo& relay) override { Trigger("exit", other, relay); }
    void OnTriggerEnter2DReceived(Engine::Collider2D& other, ATrigger2DTo& relay) override { Trigger("enter2D", other, relay); }
    void OnTriggerStay2DReceived(Engine::Collider2D& other, ATrigger2DTo& relay) override { Trigger("stay2D", other, relay); }
    void OnTriggerExit2DReceived(Engine::Collider2D& other, ATrigger2DTo& relay) override { Trigger("exit2D", other, relay); }
};

class RelaysTest : public ::testing::Test {
protected:
    // Adds a relay to the element and points it at the fixture's receiver unless another component
    // is given.
    template <class Relay>
    Relay& Relaying(Element& element, Engine::Component* to = nullptr) {
        Relay& relay = element.AddComponent<Relay>();
        relay._receiver = to ? to : &receiver;
        return relay;
    }
    // Clears the record before running the frame, so the returned copy holds only what that one
    // frame relayed. Events must be queued before the call.
    std::vector<std::string> Frame() {
        receiver.heard.clear();
        backend.RunFrame();
        return receiver.heard;
    }

    // Members are built in this order: the backend, the scene and the receiver need the world, and
    // the log, built first, is destroyed last.
    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 200.f, 200.f};
    // The lambda is called on the spot so that the root can be stretched before the reference is
    // bound to it.
    Element& scene = [this]() -> Element& {
        Element& root = world.CreateRoot("Scene");
        root.Stretch();
        return root;
    }();
    Receiver& receiver = world.CreateRoot("Receiver").AddComponent<Receiver>();
};

TEST_F(RelaysTest, EachMouseRelayForwardsItsEventAndPassesItself) {
    auto& camera = scene.AddComponent<Engine::Camera>();
    // Set back along z so that the middle of the 200 by 200 screen, (100, 100), looks at the cube.
    camera.position = {0.f, 0.f, -10.f};
    Element& cube = scene.AddChild("Cube");
    cube.AddComponent<Engine::BoxCollider>();
    // All seven relays sit on one element, so an event sent on by the wrong relay, or by two,
    // would show up in the exact lists below.
    Relaying<MouseDownTo>(cube);
    Relaying<MouseDragTo>(cube);
    Relaying<MouseEnterTo>(cube);
    Relaying<MouseExitTo>(cube);
    Relaying<MouseOverTo>(cube);
    Relaying<MouseUpAsButtonTo>(cube);
    Relaying<MouseUpTo>(cube);

    backend.QueuePointerMove({100.f, 100.f});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"enter MouseEnterTo", "over MouseOverTo"}));
    backend.QueuePointerDown({100.f, 100.f});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"down MouseDownTo", "over MouseOverTo"}));
    // The drag starts in the frame after the press and comes even though the pointer has not
    // moved.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"drag MouseDragTo", "over MouseOverTo"}));
    backend.QueuePointerUp({100.f, 100.f});
    // The release over the same cube counts as a click, which is relayed before the plain up. The
    // pointer is still on the cube, so the over event goes on.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"upAsButton MouseUpAsButtonTo", "up MouseUpTo", "over MouseOverTo"}));
    backend.QueuePointerMove({5.f, 5.f});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"exit MouseExitTo"}));
}

// Two overlaps are run side by side, spheres in 3D and a pad with a coin in 2D. In each pair only
// one collider is a trigger, yet relays on both sides are told, each with the collider of the
// other side.
TEST_F(RelaysTest, TriggerRelaysForwardTheOtherColliderIn3DAndIn2D) {
    Element& zone = scene.AddChild("Zone");
    zone.AddComponent<Engine::SphereCollider>().isTrigger = true;
    // This relay sends on enter, stay and exit, while those on the ball send one kind each. That
    // is why the ball adds no line to the stay frame.
    Relaying<TriggerTo>(zone);
    Element& ball = scene.AddChild("Ball");
    auto& sphere = ball.AddComponent<Engine::SphereCollider>();
    sphere.center = {3.f, 0.f, 0.f};
    Relaying<TriggerEnterTo>(ball);
    Relaying<TriggerExitTo>(ball);

    Element& pad = scene.AddChild("Pad");
    pad.SetSizeDelta({40.f, 40.f});
    pad.AddComponent<Engine::BoxCollider2D>().isTrigger = true;
    Relaying<Trigger2DTo>(pad);
    Element& coin = scene.AddChild("Coin");
    coin.SetSizeDelta({10.f, 10.f});
    // The pad is 40 wide and the coin has a radius of 5, so an offset of 80 keeps them apart and
    // one of 10 makes them overlap.
    coin.SetAnchoredPosition({80.f, 0.f});
    coin.AddComponent<Engine::CircleCollider2D>().radius = 5.f;
    Relaying<TriggerStay2DTo>(coin);

    backend.QueuePointerMove({0.f, 0.f});  // away from the pad
    EXPECT_TRUE(Frame().empty());
    sphere.center = {0.5f, 0.f, 0.f};
    coin.SetAnchoredPosition({10.f, 0.f});
    // The coin relays stay events only, so its first line comes a frame later. No stay is sent in
    // the frame of the enter.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"enter TriggerTo Ball", "enter TriggerEnterTo Zone", "enter2D Trigger2DTo Coin"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"stay TriggerTo Ball", "stay2D Trigger2DTo Coin", "stay2D TriggerStay2DTo Pad"}));
    sphere.center = {3.f, 0.f, 0.f};
    coin.SetAnchoredPosition({80.f, 0.f});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"exit TriggerTo Ball", "exit TriggerExitTo Zone", "exit2D Trigger2DTo Coin"}));
}

TEST_F(RelaysTest, AReceiverWithoutTheInterfaceOrGoneGetsNothing) {
    Element& zone = scene.AddChild("Zone");
    zone.AddComponent<Engine::SphereCollider>().isTrigger = true;
    // Any component can be set as receiver; whether it has the right interface is found out when
    // the relay looks for it, and the answer is null if not.
    Engine::Component& deaf = world.CreateRoot("Deaf").AddComponent<Engine::Camera>();  // no receiver interface
    auto& relay = Relaying<TriggerTo>(zone, &deaf);
    EXPECT_EQ(relay.GetReceiverAsEnterReceiver(), nullptr);
    Element& other = scene.AddChild("Other");
    other.AddComponent<Engine::SphereCollider>();
    auto& enter = Relaying<TriggerEnterTo>(other);
    // From here on the fixture's receiver reference must not be used. Frame() would clear its
    // record, so the backend is run directly below.
    Engine::DestroyImmediate(receiver);
    EXPECT_EQ(enter.Receiver(), nullptr);
    backend.RunFrame();  // both relays hear the overlap and forward nothing
    // Neither a receiver of the wrong kind nor a destroyed one is reported as an error.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
