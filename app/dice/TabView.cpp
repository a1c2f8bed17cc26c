/*
 * Turns clicks on a tab's buttons into Click or Close reports to one callback, and shows the tab's
 * title, active and locked states. A click changes nothing in the tab itself; the callback's owner
 * decides and answers through calls such as SetActiveTab. The closable tab runs the inherited step
 * first, then does the same for its delete button.
 */
#include "app/dice/TabView.h"

#include "app/dice/OptionView.h"

namespace NoctavisTools {

std::string TabView::title() const { return _title ? _title->text() : std::string(); }

void TabView::Initialize(TabCallback callback, Engine::Handle<OptionView> data, bool active) {
    _onTabAction = std::move(callback);
    if (Engine::Button* button = _clickButton.get()) {
        // Removing the earlier listener first keeps a repeated Initialize from reporting each
        // click twice.
        button->onClick.RemoveListener(_clickListener);
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { OnClickTab(); }));
    }
    _data = std::move(data);
    SetActiveTab(active);
}

void TabView::SetTitle(const std::string& title) {
    if (Engine::Label* label = _title.get()) label->SetPlainText(title);
}

void TabView::SetActiveTab(bool active) {
    _activeTab = active;
    if (Engine::Button* button = _clickButton.get()) button->SetColors(active ? _activeTabColor : _inactiveTabColor);
}

void TabView::OnClickTab() {
    if (_onTabAction) _onTabAction(*this, TabAction::Click);
}

void TabView::SetLockState(bool locked) {
    _isLocked = locked;
    if (Engine::Button* button = _clickButton.get()) button->SetInteractable(!locked);
}

void TabView::OnDestroy() {
    if (Engine::Button* button = _clickButton.get()) button->onClick.RemoveListener(_clickListener);
}

void LocalizedTabView::SetTitle(const std::string& title) {
    // A running binder could write its localized text over this title, so it is switched off
    // first.
    if (Engine::LocalizeStringEvent* binder = _localizeTitle.get()) binder->SetEnabled(false);
    TabView::SetTitle(title);
}

void LocalizedTabView::SetLocalizedTitle(const Engine::LocalizedText& title) {
    Engine::LocalizeStringEvent* binder = _localizeTitle.get();
    if (!binder) return;
    // An earlier SetTitle may have left the binder off.
    binder->SetEnabled(true);
    binder->SetStringReference(title);
    binder->RefreshString();
}

void LocalizedDeletableTabView::Initialize(TabCallback callback, Engine::Handle<OptionView> data, bool active) {
    LocalizedTabView::Initialize(std::move(callback), std::move(data), active);
    if (Engine::Button* button = _deleteButton.get()) {
        button->onClick.RemoveListener(_deleteListener);
        _deleteListener = button->onClick.AddListener(Engine::Guarded(*this, [this] {
            // The callback is read at click time, so a later Initialize takes effect here too.
            if (_onTabAction) _onTabAction(*this, TabAction::Close);
        }));
    }
}

void LocalizedDeletableTabView::SetLockState(bool locked) {
    LocalizedTabView::SetLockState(locked);
    if (Engine::Button* button = _deleteButton.get()) button->SetInteractable(!locked);
}

void LocalizedDeletableTabView::OnDestroy() {
    TabView::OnDestroy();
    if (Engine::Button* button = _deleteButton.get()) button->onClick.RemoveListener(_deleteListener);
}

}  // namespace NoctavisTools
