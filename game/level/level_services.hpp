#pragma once
// What level play asks of the outside: the player's cart engine, the ad bridge and the system's
// web handler. One place, so the level components read as the game's rules and the services
// behind them can change without touching those rules.
#include "engine/engine.hpp"

#include <functional>
#include <string>

namespace jc::level {

// Freezes the player's cart where it stands (the vehicle controller's KillEngine).
void stopPlayerCart();
// Puts the player's cart back under physics and starts its engine at once (StartEngine(true)).
void startPlayerCart();
// Asks the bridge for an interstitial; the bridge may drop it under its spacing rule.
void requestInterstitial();
// Asks the bridge for a rewarded video; `success` runs if it is watched to the end, unless
// `owner` has been destroyed by then. Nothing runs on failure.
void requestRewardedVideo(Ref<Component> owner, std::function<void()> success);
// Asks the bridge to open the privacy policy.
void requestPrivacyPolicy();
// Hands a web address to the system's handler (http and https only).
void openWebAddress(const std::string& url);

} // namespace jc::level

namespace jc::level {

// The component of type T on the object `go` refers to; a ScriptError naming `what` when the
// object is gone or carries none.
template <class T>
T& componentOn(const Ref<GameObject>& go, const char* what) {
    if (T* c = go->getComponent<T>()) return *c;
    throw ScriptError(std::string(what) + " '" + go->name + "' lacks a component it needs");
}

// `value + delta` kept within 32 bits: a balance edited by hand to near the limit stays at the
// limit instead of wrapping round to a negative number.
int addClamped(int value, long long delta);

} // namespace jc::level
