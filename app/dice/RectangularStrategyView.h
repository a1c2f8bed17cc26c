#pragma once
// A willpower strategy button: the strategy's icon and its name in the player's language,
// and under them what rerolling the strategy's dice would do.

#include <functional>
#include <string>
#include <vector>

#include "app/dice/V5WillPowerStrategy.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/draw/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

struct SOV5WillPowerStrategyRectangleStrategyViewDatasPair {
    V5WillPowerStrategy v5WillPowerStrategyData;
    Engine::Picture strategyIcon;
};

// The icon of each strategy.
class SOV5WillPowerStrategyToRectangleStrategyViewDatas {
public:
    // The first pair for that strategy; none found: logged, MaximiseSucess without an icon.
    SOV5WillPowerStrategyRectangleStrategyViewDatasPair GetWillpowerStrategyToRectangleView(
        V5WillPowerStrategy strategy) const;

    // The icons under pictures/strategies/ (shared by every button).
    static const SOV5WillPowerStrategyToRectangleStrategyViewDatas& Default();

    std::vector<SOV5WillPowerStrategyRectangleStrategyViewDatasPair> _willpowerStrategyToRectangleView;
};

// The strategy's name as the log writes it ("SeekCritical").
std::string ToString(V5WillPowerStrategy strategy);

class IStrategyView {
public:
    using StrategyCallback = std::function<void(V5WillPowerStrategy)>;
    virtual ~IStrategyView() = default;
    virtual void ApplyStrategy(V5WillPowerStrategy strategy, StrategyCallback onClick) = 0;
    // Switches the whole button on or off.
    virtual void SetVisibility(bool visible) = 0;
};

class RectangularStrategyView : public Engine::Component, public IStrategyView {
public:
    void ApplyStrategy(V5WillPowerStrategy strategy, StrategyCallback onClick) override;
    void SetVisibility(bool visible) override;
    V5WillPowerStrategy strategy() const { return _strategy; }
    // The reroll's odds in words; empty hides them.
    void SetFigures(const std::string& figures);

    // Editor fields.
    const SOV5WillPowerStrategyToRectangleStrategyViewDatas* _sOV5WillPowerToData =
        &SOV5WillPowerStrategyToRectangleStrategyViewDatas::Default();
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::Label> _title;
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;
    Engine::Handle<Engine::Label> _figures;

protected:
    void OnDestroy() override;

private:
    V5WillPowerStrategy _strategy = V5WillPowerStrategy::MaximiseSucess;
    StrategyCallback _onClick;
    Engine::ListenerId _clickListener = 0;
};

}  // namespace NoctavisTools
