#pragma once
// Coins that fly to the coin counter when the purse ("TotalSP") grows: a few coin pictures leave
// the place the reward came from (the first of `From` that is on screen, else the middle of the
// screen), arc up to the counter one after another and vanish into it, and the counter swells a
// little as each lands. The counter's figure changes at once, as every coin label does; the
// flight is only a look, timed in real seconds, and takes no press.
#include "engine/engine.hpp"

#include <glm/vec2.hpp>

namespace jc {

// Where an element's middle lies on a canvas of any size: its canvas's origin plus `fraction`
// of the canvas's size plus `offset` (canvas units), as its chain of layout rectangles puts it.
struct CanvasPoint {
    glm::vec2 fraction{0.5f};
    glm::vec2 offset{0.0f};
};
// The element must lie on a canvas (an ancestor with a Canvas).
CanvasPoint canvasPointOf(const GameObject& element);

class CoinFlight final : public Behaviour {
    JC_COMPONENT(CoinFlight)
public:
    Ref<GameObject> Target;        // where the coins land: the counter's coin
    Array<Ref<GameObject>> From;   // where a reward may come from, the likeliest first
    Array<Ref<GameObject>> Coins;  // the flying pictures, children of the canvas, hidden at rest
    float flightSeconds = 0.55f;   // each coin's flight
    float betweenSeconds = 0.07f;  // between one coin's start and the next one's

    // Takes note of the purse the scene opens with: nothing flies for it.
    void Start() override;
    // Every frame: starts a flight when the purse has grown, and moves the coins in flight.
    void Update() override;
    // Whether any coin is in the air.
    bool flying() const { return flying_; }

private:
    void launch();
    void place(GameObject& coin, float t) const;

    int purse_ = 0;
    bool flying_ = false;
    float age_ = 0.0f;  // real seconds since the flight began
    CanvasPoint from_, to_;
    glm::vec2 targetSize_{0.0f};
};

}  // namespace jc
