/*
 * Shows the kept rolls in a popup and lets the player clear them after a confirmation. The button
 * opens Show, which lists the entries as text and offers clearing when there are some. That answer
 * leads to AskClear, and both of its answers lead back to Show, so the list is rebuilt from the
 * history each time. No rolls are held here: they stay with the root service object.
 */
#include "app/dice/RollHistoryPanel.h"

#include <string>
#include <vector>

#include "app/dice/RollHistoryEntries.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/FormPopups.h"
#include "app/texts/Wordings.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

namespace {
using VyrUI::Popup::VyrButtonData;
using Skin = VyrUI::Popup::VyrPopupBase::Skin;

// Null without the root service object or its history; callers test for it.
RollHistory* History() {
    ApplicationManager* app = ApplicationManager::Instance();
    return app ? app->rollHistory.get() : nullptr;
}
}  // namespace

void RollHistoryPanel::Start() {
    if (Engine::Button* button = _button.get())
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { Show(); }));
}

void RollHistoryPanel::OnDestroy() {
    if (Engine::Button* button = _button.get()) button->onClick.RemoveListener(_clickListener);
}

void RollHistoryPanel::Show() {
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    const RollHistory* history = History();
    // Without a popup manager or a history the click does nothing.
    if (!popups || !history) return;
    const auto& txt = ApplicationManager::txt();
    std::vector<VyrUI::Popup::VyrPopupOption> lines;
    lines.reserve(history->rolls().size());
    // The text is made when the popup opens, so entries follow the language in use at that moment.
    for (const RollRecord& record : history->rolls()) lines.emplace_back(HistoryEntryText(record), VyrUI::VyrObject());
    const size_t count = lines.size();
    // None and one have wordings of their own; only larger counts are passed as a number.
    const std::string summary = count == 0   ? Wording(txt.historyEmpty())
                                : count == 1 ? Wording(txt.historyCountOne())
                                             : Wording(txt.historyCount(), {std::to_string(count)});
    VyrUI::Popup::VyrButtonDataList answers;
    // An empty history gets just the closing answer, so AskClear is not offered with nothing to
    // clear.
    if (count > 0)
        answers.push_back(Answer(VyrButtonData::ButtonType::Info, txt.historyClear(),
                                 Engine::Guarded(*this, [this](const VyrUI::VyrObject&) { AskClear(); }), false, false));
    answers.push_back(Answer(VyrButtonData::ButtonType::Cancel, txt.historyClose(), nullptr, true, true));
    if (auto* popup = popups->ShowDropdownPopup(Skin::Default, Wording(txt.historyTitle()), summary, lines,
                                                VyrUI::VyrObject(), answers))
        popup->SetOwner(*this);
}

void RollHistoryPanel::AskClear() {
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    const RollHistory* history = History();
    if (!popups || !history) return;
    const auto& txt = ApplicationManager::txt();
    auto back = Engine::Guarded(*this, [this](const VyrUI::VyrObject&) { Show(); });
    auto clear = Engine::Guarded(*this, [this](const VyrUI::VyrObject&) {
        // The history is looked up again because the answer comes later than the question; the
        // pointer checked above is not kept for it.
        if (RollHistory* kept = History()) kept->Clear();
        // Comes after Clear, so the reopened list shows what the history holds then.
        Show();
    });
    if (auto* popup = popups->ShowInfoPopup(
            Skin::Warning, Wording(txt.historyClearTitle()),
            Wording(txt.historyClearText(), {std::to_string(history->rolls().size())}),
            {Answer(VyrButtonData::ButtonType::Cancel, txt.cancel(), back, false, true),
             Answer(VyrButtonData::ButtonType::Confirm, txt.historyClearConfirm(), clear, true, false)}))
        popup->SetOwner(*this);
}

}  // namespace NoctavisTools
