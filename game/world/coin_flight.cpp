#include "game/world/coin_flight.hpp"

#include "game/state/save_keys.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace jc {

JC_NO_METHODS(CoinFlight)

CanvasPoint canvasPointOf(const GameObject& element) {
    // The layout rectangles from the canvas down to the element. Each rectangle is an affine
    // function of its parent's, so resolving the chain on an empty canvas gives the offset, and
    // on a canvas of one unit square the fraction besides.
    const RectTransform* chain[32];
    int depth = 0;
    for (const GameObject* g = &element; g && depth < 32; g = g->parent()) {
        if (g->getComponent<Canvas>()) break;
        if (const RectTransform* r = g->getComponent<RectTransform>()) chain[depth++] = r;
    }
    Rect none{0, 0, 0, 0}, unit{0, 0, 1, 1};
    for (int i = depth - 1; i >= 0; --i) {
        none = chain[i]->resolve(none);
        unit = chain[i]->resolve(unit);
    }
    const glm::vec2 atNone(none.x + none.width * 0.5f, none.y + none.height * 0.5f);
    const glm::vec2 atUnit(unit.x + unit.width * 0.5f, unit.y + unit.height * 0.5f);
    return CanvasPoint{atUnit - atNone, atNone};
}

void CoinFlight::Start() {
    purse_ = Engine::current().store().getInt(keys::kTotalSP);
    if (Target)
        if (const RectTransform* r = Target->getComponent<RectTransform>()) targetSize_ = r->sizeDelta;
    for (auto& coin : Coins) coin->setActive(false);
}

void CoinFlight::launch() {
    from_ = CanvasPoint{};
    for (const auto& source : From)
        if (source && source->activeInHierarchy()) {
            from_ = canvasPointOf(*source);
            break;
        }
    if (Target) to_ = canvasPointOf(*Target);
    age_ = 0.0f;
    flying_ = true;
}

// Along a curve that bows up and to the side, quick at first and slowing into the counter; a
// coin shrinks a little as it goes.
void CoinFlight::place(GameObject& coin, float t) const {
    RectTransform* r = coin.getComponent<RectTransform>();
    if (!r) return;
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const glm::vec2 bow(-120.0f * std::sin(t * 3.14159265f), 80.0f * std::sin(t * 3.14159265f));
    const glm::vec2 fraction = glm::mix(from_.fraction, to_.fraction, eased);
    r->anchorMin = r->anchorMax = fraction;
    r->pivot = {0.5f, 0.5f};
    r->anchoredPosition = glm::mix(from_.offset, to_.offset, eased) + bow * (1.0f - eased * 0.5f);
}

void CoinFlight::Update() {
    const int purse = Engine::current().store().getInt(keys::kTotalSP);
    if (purse > purse_) launch();
    purse_ = purse;
    if (!flying_) return;
    age_ += Time::unscaledDeltaTime();
    bool any = false;
    float landed = 1e9f;  // seconds since the last coin landed
    for (int i = 0; i < Coins.size(); ++i) {
        GameObject* coin = Coins[i].get();
        if (!coin) continue;
        const float t = (age_ - betweenSeconds * static_cast<float>(i)) / flightSeconds;
        const bool inFlight = t >= 0.0f && t < 1.0f;
        if (inFlight) place(*coin, t);
        if (coin->activeSelf() != inFlight) coin->setActive(inFlight);
        any = any || t < 1.0f;
        if (t >= 1.0f) landed = std::min(landed, (t - 1.0f) * flightSeconds);
    }
    // The counter swells as a coin lands and settles back over a fifth of a second.
    if (Target)
        if (RectTransform* r = Target->getComponent<RectTransform>())
            r->sizeDelta = targetSize_ * (1.0f + 0.35f * std::max(0.0f, 1.0f - landed / 0.2f));
    flying_ = any || landed < 0.2f;
}

}  // namespace jc
