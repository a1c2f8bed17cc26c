#pragma once
// Arbitrates between sources that each want to impose a value. Every source adds a
// token; the active tokens are those of the highest priority, stacked or not by the
// identifier's rule (or the default), and listeners hear when the active tokens or
// their values change. Tokens expire on their clock when the owner calls Update (once
// per frame, typically); a paused handler lets no time pass for them.
//
//   using Speed = VyrSpace::TokenWithStringIdentifier<float>;
//   VyrSpace::TokenHandeler<Speed> speeds(false);
//   speeds.AddToken(std::make_shared<Speed>("slow", 0.5f, 1, 2.f, true), true);

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/LogText.h"

namespace VyrSpace {

template <class T, class V = typename T::Value, class I = typename T::Identifier>
class TokenHandeler {
public:
    using TokenPtr = std::shared_ptr<T>;
    using TokensCallback = std::function<void(const std::vector<TokenPtr>&)>;
    using ValuesCallback = std::function<void(const std::vector<V>&)>;

    explicit TokenHandeler(bool defaultStackable, const std::map<I, bool>& stackableIndentifiers = {}) {
        TokenHandeler::Initialize(defaultStackable, stackableIndentifiers);
    }
    virtual ~TokenHandeler() = default;

    bool isPausedHandler() const { return _isPaused; }
    // All tokens in the order added; the active ones and their values, in the same order.
    const std::vector<TokenPtr>& tokens() const { return _tokens; }
    const std::vector<TokenPtr>& activeTokens() const { return _activeTokenValues; }
    const std::vector<V>& activeValues() const { return _activeValues; }

    void SetOnActiveTokensChangedCallback(TokensCallback callback) { _OnActiveTokensChanged = std::move(callback); }
    void SetOnActiveValuesChangedCallback(ValuesCallback callback) { _OnActiveValuesChanged = std::move(callback); }

    // A token whose identifier is already present replaces the first such token when
    // `remplaceOld`, and is dropped otherwise.
    void AddToken(TokenPtr token, bool remplaceOld) { AddToken(std::move(token), remplaceOld, true); }
    // A token with an identifier goes by its identifier, another one as that very token.
    void RemoveToken(const TokenPtr& token) { RemoveToken(token, true); }
    // The first token with that identifier.
    void RemoveTokenWithIentifier(const I& identifier, bool UpdateValue = true) {
        auto found = std::find_if(_tokens.begin(), _tokens.end(),
                                  [&](const TokenPtr& t) { return t->identifier == identifier; });
        if (found != _tokens.end()) _tokens.erase(found);
        if (UpdateValue) CalculateValue();
    }
    void ClearAllToken() {
        _tokens.clear();
        CalculateValue();
    }

    // Removes the tokens whose time has come, then recalculates once. Nothing while paused.
    void Update() {
        if (_isPaused) return;
        const auto expired = [](const TokenPtr& t) {
            return t->timeOfExpiration > 0.f && T::ClockNow(t->timeDependent) >= t->timeOfExpiration;
        };
        if (std::erase_if(_tokens, expired) > 0) CalculateValue();
    }

    void PauseHandler() {
        if (_isPaused) return;
        _pausedScaledTimeSince = T::ClockNow(true);
        _pausedUnScaledTimeSince = T::ClockNow(false);
        _isPaused = true;
    }
    // Moves every expiry on by the time the pause lasted on the token's clock.
    void UnpauseHandler() {
        if (!_isPaused) return;
        const float scaled = T::ClockNow(true) - _pausedScaledTimeSince;
        const float unscaled = T::ClockNow(false) - _pausedUnScaledTimeSince;
        for (const TokenPtr& t : _tokens)
            if (t->timeOfExpiration >= 0.f) t->timeOfExpiration += t->timeDependent ? scaled : unscaled;
        _pausedScaledTimeSince = _pausedUnScaledTimeSince = -1.f;
        _isPaused = false;
    }

protected:
    bool _notifyOnToken() const { return static_cast<bool>(_OnActiveTokensChanged); }
    bool _notifyOnActive() const { return static_cast<bool>(_OnActiveValuesChanged); }

    virtual void Initialize(bool defaultStackable, const std::map<I, bool>& stackableIndentifiers) {
        _tokens.clear();
        _defaultStackable = defaultStackable;
        _stackableIndentifiers = stackableIndentifiers;
        _defaultStackablehasExeption = !stackableIndentifiers.empty();
        _activeTokenValues.clear();
        _activeValues.clear();
        _isPaused = false;
        _pausedScaledTimeSince = _pausedUnScaledTimeSince = -1.f;
    }

    // The highest priority's tokens, stacked by the rules, become the active ones.
    virtual void CalculateValue() {
        int32_t top = -1;
        bool any = false;
        for (const TokenPtr& t : _tokens)
            if (!any || t->priority > top) top = t->priority, any = true;
        std::vector<TokenPtr> active;
        for (const TokenPtr& t : _tokens) {
            if (t->priority != top) continue;
            if (active.empty() || (_defaultStackablehasExeption ? Stackable(*t) : _defaultStackable))
                active.push_back(t);
            else if (!_defaultStackablehasExeption)
                break;
        }
        SetNewActiveTokenValue(std::move(active));
    }

    virtual void SetNewActiveTokenValue(std::vector<TokenPtr> newActiveTokens) {
        std::vector<TokenPtr> previous = std::move(_activeTokenValues);
        const std::vector<V> previousValues = std::move(_activeValues);
        _activeTokenValues = std::move(newActiveTokens);
        _activeValues.clear();
        for (const TokenPtr& t : _activeTokenValues) _activeValues.push_back(t->value);

        bool changed = false;
        for (const TokenPtr& t : _activeTokenValues) {
            // The very token first: two tokens without identifier have equal identifiers.
            auto match = std::find(previous.begin(), previous.end(), t);
            if (match == previous.end())
                match = std::find_if(previous.begin(), previous.end(),
                                     [&](const TokenPtr& p) { return p->identifier == t->identifier; });
            if (match != previous.end()) {
                previous.erase(match);
            } else {
                t->SetActiveState(true);
                changed = true;
            }
        }
        for (auto left = previous.rbegin(); left != previous.rend(); ++left) {
            (*left)->SetActiveState(false);
            changed = true;
        }
        if (!changed) return;
        Engine::Log::Info("Current Unscaled Time of Update " + LogText::Number(T::ClockNow(false)) + "n (scaled : " +
                          LogText::Number(T::ClockNow(true)) + ")");
        if (_OnActiveTokensChanged) _OnActiveTokensChanged(_activeTokenValues);
        if (_OnActiveValuesChanged && _activeValues != previousValues) _OnActiveValuesChanged(_activeValues);
        Engine::Log::Info("End of Update ");
    }

    virtual void AddToken(TokenPtr token, bool remplaceOld, bool UpdateValue) {
        if (!token) return;
        auto same = token->hasIdentifier()
                        ? std::find_if(_tokens.begin(), _tokens.end(),
                                       [&](const TokenPtr& t) { return t->identifier == token->identifier; })
                        : _tokens.end();
        if (same == _tokens.end())
            _tokens.push_back(std::move(token));
        else if (remplaceOld)
            RemplaceTokenWithIndex(std::move(token), static_cast<int>(same - _tokens.begin()), false);
        if (UpdateValue) CalculateValue();
    }

    // The new token takes the old one's place, in the active list too when the old one
    // was active there.
    virtual void RemplaceTokenWithIndex(TokenPtr token, int itemIndex, bool UpdateValue) {
        TokenPtr& old = _tokens[static_cast<size_t>(itemIndex)];
        for (size_t k = 0; k < _activeTokenValues.size(); ++k) {
            if (!(_activeTokenValues[k]->identifier == old->identifier)) continue;
            _activeTokenValues[k]->SetActiveState(false);
            _activeTokenValues[k] = token;
            _activeValues[k] = token->value;
            token->SetActiveState(true);
            break;
        }
        old = std::move(token);
        if (UpdateValue) CalculateValue();
    }

    void RemoveToken(const TokenPtr& token, bool UpdateValue) {
        if (!token) return;
        if (token->hasIdentifier()) {
            RemoveTokenWithIentifier(token->identifier, false);
        } else {
            auto found = std::find(_tokens.begin(), _tokens.end(), token);
            if (found != _tokens.end()) _tokens.erase(found);
        }
        if (UpdateValue) CalculateValue();
    }

    bool _isPaused = false;
    float _pausedScaledTimeSince = -1.f;
    float _pausedUnScaledTimeSince = -1.f;
    std::vector<TokenPtr> _tokens;
    bool _defaultStackable = false;
    bool _defaultStackablehasExeption = false;
    std::map<I, bool> _stackableIndentifiers;
    std::vector<TokenPtr> _activeTokenValues;
    std::vector<V> _activeValues;
    TokensCallback _OnActiveTokensChanged;
    ValuesCallback _OnActiveValuesChanged;

private:
    // The identifier's rule when it has one, the default otherwise.
    bool Stackable(const T& token) const {
        auto rule = _stackableIndentifiers.find(token.identifier);
        return rule == _stackableIndentifiers.end() ? _defaultStackable : rule->second;
    }
};

}  // namespace VyrSpace
