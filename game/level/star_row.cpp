#include "game/level/star_row.hpp"

#include "game/state/sound_names.hpp"

#include <algorithm>
#include <limits>

namespace jc {

JC_NO_METHODS(StarRow)

namespace {
constexpr float kPopScale = 1.45f;    // a star fills in this much larger than it settles
constexpr float kPopSeconds = 0.25f;  // and settles over this long
}  // namespace

void StarRow::light(int index, bool on) {
    if (index < 0 || index >= Stars.size() || !Stars[index]) return;
    Image& star = *Stars[index];
    star.color = on ? Lit : Unlit;
    star.gameObject().transform().localScale = glm::vec3(1.0f);
}

void StarRow::show(int count) {
    target_ = lit_ = std::clamp(count, 0, static_cast<int>(Stars.size()));
    for (int i = 0; i < Stars.size(); ++i) light(i, i < lit_);
    // Shown at once: no fill-in is under way.
    since_ = std::numeric_limits<double>::infinity();
}

void StarRow::fillIn(int count) {
    show(0);
    target_ = std::clamp(count, 0, static_cast<int>(Stars.size()));
    since_ = 0.0;
}

void StarRow::Update() {
    if (lit_ >= target_ && since_ > firstDelay + step * static_cast<float>(target_) + kPopSeconds) return;
    since_ += Time::deltaTime();
    // Each star pops in at its moment and shrinks back to its size.
    while (lit_ < target_ && since_ >= firstDelay + step * static_cast<float>(lit_)) {
        light(lit_, true);
        if (Chime) Chime->playOneShot(std::string(sounds::kChime), sounds::volumeOf(sounds::kChime));
        ++lit_;
    }
    for (int i = 0; i < lit_; ++i) {
        const float age = static_cast<float>(since_) - (firstDelay + step * static_cast<float>(i));
        const float t = std::clamp(age / kPopSeconds, 0.0f, 1.0f);
        if (Stars[i]) Stars[i]->gameObject().transform().localScale = glm::vec3(kPopScale + (1.0f - kPopScale) * t);
    }
}

}  // namespace jc
