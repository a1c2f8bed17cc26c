/*
 * Fills a willpower strategy button from a table of icons and reports clicks with the strategy it
 * holds. ApplyStrategy stores the strategy and callback, fetches the icon pair, sets picture and
 * title, then connects the click. Widgets that are not set are skipped, so a button may lack some
 * of them.
 */
#include "app/dice/RectangularStrategyView.h"

#include "app/shell/ApplicationManager.h"
#include "engine/services/Log.h"

namespace NoctavisTools {

SOV5WillPowerStrategyRectangleStrategyViewDatasPair
SOV5WillPowerStrategyToRectangleStrategyViewDatas::GetWillpowerStrategyToRectangleView(
    V5WillPowerStrategy strategy) const {
    // A linear search that returns a copy, so the caller's pair does not depend on the table.
    for (const auto& pair : _willpowerStrategyToRectangleView)
        if (pair.v5WillPowerStrategyData == strategy) return pair;
    Engine::Log::Error("Not filled strategy : " + ToString(strategy) + " !");
    return {V5WillPowerStrategy::MaximiseSucess, {}};
}

const SOV5WillPowerStrategyToRectangleStrategyViewDatas& SOV5WillPowerStrategyToRectangleStrategyViewDatas::Default() {
    // The pictures are loaded once, on the first call. Each button's table field defaults to this
    // object, so constructing the first button triggers the loading.
    static const SOV5WillPowerStrategyToRectangleStrategyViewDatas table{{
        {V5WillPowerStrategy::MaximiseSucess, Engine::Picture::Load("pictures/strategies/maximise_successes.svg")},
        {V5WillPowerStrategy::SeekCritical, Engine::Picture::Load("pictures/strategies/seek_critical.svg")},
        {V5WillPowerStrategy::AvoidMessy, Engine::Picture::Load("pictures/strategies/avoid_messy.svg")},
    }};
    return table;
}

std::string ToString(V5WillPowerStrategy strategy) {
    switch (strategy) {
        case V5WillPowerStrategy::MaximiseSucess: return "MaximiseSucess";
        case V5WillPowerStrategy::SeekCritical: return "SeekCritical";
        case V5WillPowerStrategy::AvoidMessy: return "AvoidMessy";
    }
    // Reached only by a number outside the enum: a value of 7 gives "7", which keeps the error log
    // useful.
    return std::to_string(static_cast<int32_t>(strategy));
}

void RectangularStrategyView::ApplyStrategy(V5WillPowerStrategy strategy, StrategyCallback onClick) {
    _strategy = strategy;
    _onClick = std::move(onClick);
    // Without a table the pair still carries the requested strategy, so the title is right and
    // only the icon is empty.
    const auto pair = _sOV5WillPowerToData ? _sOV5WillPowerToData->GetWillpowerStrategyToRectangleView(strategy)
                                           : SOV5WillPowerStrategyRectangleStrategyViewDatasPair{strategy, {}};
    if (Engine::Image* image = _image.get()) image->SetPicture(pair.strategyIcon);
    if (Engine::LocalizeStringEvent* binder = _localizeTitle.get())
        binder->SetStringReference(ApplicationManager::txt().GetStrategyName(pair.v5WillPowerStrategyData));
    if (Engine::Button* button = _button.get()) {
        // The previous listener goes first, because ApplyStrategy can run again on the same button
        // and one click would otherwise call back several times. The new listener reads _strategy
        // and _onClick at the moment of the click.
        button->onClick.RemoveListener(_clickListener);
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] {
            if (_onClick) _onClick(_strategy);
        }));
    }
}

void RectangularStrategyView::SetVisibility(bool visible) { element().SetActive(visible); }

void RectangularStrategyView::SetFigures(const std::string& figures) {
    if (Engine::Label* label = _figures.get()) label->SetText(figures);
}

void RectangularStrategyView::OnDestroy() {
    if (Engine::Button* button = _button.get()) button->onClick.RemoveListener(_clickListener);
}

}  // namespace NoctavisTools
