#pragma once
// What the frame loop steps after each physics step's FixedUpdate: the physics world, which
// hands itself to its engine when it is made. The core knows it only by this.
namespace jc {

class FixedStepWorld {
public:
    // One physics step of `dt` seconds.
    virtual void step(float dt) = 0;

protected:
    ~FixedStepWorld() = default;
};

}  // namespace jc
