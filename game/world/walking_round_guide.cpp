/*
 * Builds two lines of text each frame, one for the stop's number and one for the way to its ring.
 * Update takes the first active entry of Stops, finds its child "Stop" and gives Santa's axes and
 * the offset to directionLine, which picks the sentence. A text is assigned only when it differs
 * from the one shown.
 */
#include "game/world/walking_round_guide.hpp"

#include "game/i18n/game_texts.hpp"

#include <glm/geometric.hpp>

#include <cmath>

namespace jc {

JC_NO_METHODS(WalkingRoundGuide)

std::string WalkingRoundGuide::directionLine(glm::vec3 forward, glm::vec3 right, glm::vec3 toRing) {
    const glm::vec2 ahead(forward.x, forward.z), to(toRing.x, toRing.z);
    const float distance = glm::length(to);
    const std::string metres = std::to_string(static_cast<int>(std::lround(distance)));
    // Very near the ring, or when Santa faces straight up or down, there is no usable direction;
    // returning here also keeps the division by distance away from zero.
    if (distance < 0.5f || glm::length(ahead) < 1e-4f) return GameTexts::shown("Next ring ahead, {} m", metres);
    const glm::vec2 f = glm::normalize(ahead), d = to / distance;
    const float along = glm::dot(f, d);
    const float side = glm::dot(glm::vec2(right.x, right.z), d);
    // Ahead means within 35 degrees (cosine about 0.82), behind means 135 or more (about -0.71). A
    // ring at 90 degrees gives along = 0, so the sign of side decides.
    if (along >= std::cos(glm::radians(35.0f))) return GameTexts::shown("Next ring ahead, {} m", metres);
    if (along <= std::cos(glm::radians(135.0f))) return GameTexts::shown("Next ring behind you, {} m", metres);
    return GameTexts::shown(side > 0.0f ? "Next ring to the right, {} m" : "Next ring to the left, {} m", metres);
}

void WalkingRoundGuide::Update() {
    GameObject* next = nullptr;
    int number = 0;
    for (int i = 0; i < Stops.size(); ++i)
        if (GameObject* stop = Stops[i].get(); stop && stop->activeSelf()) {
            next = stop;
            number = i + 1;
            break;
        }
    const Transform* ring = next ? next->transform().find("Stop") : nullptr;
    if (Count && number > 0) {
        const std::string line = GameTexts::shown("Stop {} of 10", std::to_string(number));
        if (Count->text != line) Count->text = line;
    }
    if (!Direction) return;
    // A stop whose trigger has fired is done: its ring is no longer the one to walk to.
    const Collider* box = ring ? ring->gameObject().getComponent<Collider>() : nullptr;
    // Stays empty without a ring or Santa, or with the box off, and that clears the text.
    std::string line;
    if (ring && Santa && (!box || box->enabled())) {
        const Transform& santa = Santa->transform();
        line = directionLine(santa.forward(), santa.right(), ring->position() - santa.position());
    }
    if (Direction->text != line) Direction->text = line;
}

}  // namespace jc
