// The popups and the side panel on a 540×960 headless screen: the frames a user waits
// for after a tap. Peer: one frame that repaints the same screen with nothing new on it.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/KeyCode.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "vyrui/Popup/PopupTemplates.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/VyrSidePanel.h"
#include "vyrui/UIElements/WidgetTemplates.h"

namespace {

using namespace VyrUI;

struct Screen {
    Screen() : ui(world), backend(world, 540.f, 960.f) {
        Engine::Element& root = world.CreateRoot("Screen");
        root.Stretch();
        for (int i = 0; i < 8; ++i) {
            Engine::Element& button = UIElements::BuildSimpleButtonView(root);
            button.SetAnchoredPosition({0.f, -400.f + 100.f * static_cast<float>(i)});
            button.GetComponent<UIElements::SimpleButtonView>()->Initialize("Button", {});
        }
        panel = UIElements::BuildVyrSidePanel(root).GetComponent<UIElements::VyrSidePanel>();
        manager = Popup::BuildVyrPopupManager(root).GetComponent<Popup::VyrPopupManager>();
        backend.RunUntilIdle();
    }
    Popup::VyrButtonDataList Answers() const {
        using Type = Popup::VyrButtonData::ButtonType;
        return {std::make_shared<Popup::VyrButtonData>(Type::Cancel, "Cancel", nullptr, false, true),
                std::make_shared<Popup::VyrButtonData>(Type::Confirm, "Delete", nullptr, true, false)};
    }

    Engine::World world;
    Engine::UISystem ui;
    Engine::HeadlessBackend backend;
    UIElements::VyrSidePanel* panel = nullptr;
    Popup::VyrPopupManager* manager = nullptr;
};

// A popup made from its template, laid out and painted, then answered by Escape and
// the frame without it painted.
void PopupShowAndAnswer(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.manager->ShowInfoPopup(Popup::VyrPopupBase::Skin::Warning, "Delete the character?",
                                      "This cannot be undone.", screen.Answers());
        screen.backend.RunFrame();
        screen.backend.PressKey(Engine::KeyCode::Escape);
    }
}
BENCHMARK(PopupShowAndAnswer)->Unit(benchmark::kMillisecond);

// One frame of the side panel sliding (the whole screen repainted).
void SidePanelSlideFrame(benchmark::State& state) {
    Screen screen;
    bool open = true;
    for (auto _ : state) {
        if (!screen.panel->inTransition()) {
            screen.panel->SetOpenState(open);
            open = !open;
        }
        screen.backend.RunFrame();
    }
}
BENCHMARK(SidePanelSlideFrame)->Unit(benchmark::kMillisecond);

// Peer: a frame that repaints the same screen and changes nothing.
void SidePanelSlideFrame_PeerRepaintOnly(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.world.RequestRepaint();
        screen.backend.RunFrame();
    }
}
BENCHMARK(SidePanelSlideFrame_PeerRepaintOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
