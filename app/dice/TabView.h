#pragma once
// The tabs of the option panel: a plain tab, one whose title follows the language, and
// one that can be closed.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Selectable.h"

namespace NoctavisTools {

class OptionView;

class TabView : public Engine::Component {
public:
    enum class TabAction : int32_t {
        Click = 0,
        Close = 1,
    };
    using TabCallback = std::function<void(TabView&, TabAction)>;

    virtual std::string title() const;
    // A click on the tab reports Click; `data` is the tab's option view.
    virtual void Initialize(TabCallback callback, Engine::Handle<OptionView> data, bool active);
    virtual void SetTitle(const std::string& title);
    // Gives the button the active or the inactive colours.
    virtual void SetActiveTab(bool active);
    virtual void OnClickTab();
    virtual void SetLockState(bool locked);

    bool activeTab() const { return _activeTab; }
    OptionView* data() const { return _data.get(); }
    void SetData(Engine::Handle<OptionView> data) { _data = std::move(data); }

    // Editor fields.
    Engine::Handle<Engine::Label> _title;
    Engine::Handle<Engine::Button> _clickButton;
    Engine::ColorBlock _activeTabColor;
    Engine::ColorBlock _inactiveTabColor;

protected:
    void OnDestroy() override;

    bool _activeTab = false;
    Engine::Handle<OptionView> _data;
    bool _isLocked = false;
    TabCallback _onTabAction;
    Engine::ListenerId _clickListener = 0;
};

class LocalizedTabView : public TabView {
public:
    // Shows the text as it is (the binder stops).
    void SetTitle(const std::string& title) override;
    // The binder follows the language from now on.
    void SetLocalizedTitle(const Engine::LocalizedText& title);

    // Editor field.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;
};

class LocalizedDeletableTabView : public LocalizedTabView {
public:
    // The delete button reports Close.
    void Initialize(TabCallback callback, Engine::Handle<OptionView> data, bool active) override;
    // The delete button is clickable exactly when the tab is not locked.
    void SetLockState(bool locked) override;

    // Editor field.
    Engine::Handle<Engine::Button> _deleteButton;

protected:
    void OnDestroy() override;

private:
    Engine::ListenerId _deleteListener = 0;
};

}  // namespace NoctavisTools
