#pragma once
// One level's checkpoint chain, on the topmost object of the chain's hierarchy. Only the current
// checkpoint is shown; it is also the target every route arrow faces. The cursor and the target
// are shared by all chains, so the chain switched on last leads. The chain also keeps its route
// sign's texture scrolling.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

#include <memory>

namespace jc {

class PointCollection final : public Behaviour {
    JC_COMPONENT(PointCollection)
public:
    // Position in Points of the current checkpoint, shared by every chain.
    static inline PerEngine<int> Index;
    // The current checkpoint, faced by every arrow; empty once the last one has been reached.
    static inline PerEngineRef<GameObject> ArrowRotationTarget;

    Array<Ref<GameObject>> Points;    // the checkpoints in route order
    std::shared_ptr<Material> Sign1;  // the route sign whose main texture scrolls sideways
    float ofset1 = 0.0f;              // the sign's current horizontal texture offset

    // The chain starts when its object is first active: checkpoint 0 shown, every other hidden.
    void Awake() override;
    // One step of the sign's scrolling; runs every 0.02 s.
    void offsettaling();
};

}  // namespace jc
