/*
 * Keeps the renderer's list at exactly two points and copies both objects' world positions into
 * it, so line must be set once both ends are.
 */
#include "game/world/line.hpp"

namespace jc {

JC_NO_METHODS(Line)

void Line::Update() {
    if (!gameObject1 || !gameObject2) return;
    auto& points = line->positions;
    points.resize(2);
    points[0] = gameObject1->transform().position();
    points[1] = gameObject2->transform().position();
}

}  // namespace jc
