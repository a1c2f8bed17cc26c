#pragma once
// A value that a source asks a token handler to impose, with its priority and an
// optional expiry on the game clock or the real-time clock.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Time.h"

namespace VyrSpace {

template <class V, class I>
class Token {
public:
    using Value = V;
    using Identifier = I;

    I identifier;
    V value;
    int32_t index = 0;  // free for the owner; the handler does not read it
    int32_t priority = 0;  // higher wins
    float timeOfExpiration = -1.f;  // -1: never expires
    bool timeDependent = true;  // expiry on the game clock, else on real time
    bool activeValue = false;  // among the handler's active tokens

    // A negative `tokenExpirationElapse` never expires; otherwise the token expires that
    // many seconds from now on its clock.
    Token(I tokenIdentifier, V tokenValue, int32_t tokenPriority, float tokenExpirationElapse, bool tokenTimeDependent)
        : identifier(std::move(tokenIdentifier)), value(std::move(tokenValue)), priority(tokenPriority),
          timeDependent(tokenTimeDependent) {
        if (tokenExpirationElapse >= 0.f) timeOfExpiration = ClockNow(timeDependent) + tokenExpirationElapse;
    }
    virtual ~Token() = default;

    virtual bool hasIdentifier() const = 0;
    void SetActiveState(bool val) { activeValue = val; }

    // The game time or the real time, by `timeDependent`.
    static float ClockNow(bool onGameClock) {
        return static_cast<float>(onGameClock ? Engine::Time::time() : Engine::Time::realtimeSinceStartup());
    }
};

template <class V>
class TokenWithStringIdentifier : public Token<V, std::string> {
public:
    using Token<V, std::string>::Token;
    bool hasIdentifier() const override { return !this->identifier.empty(); }
};

}  // namespace VyrSpace
