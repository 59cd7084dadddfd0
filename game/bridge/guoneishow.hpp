#pragma once
// Objects for the Chinese display only, with a loading cover shown once per run.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

namespace jc {

class guoneishow final : public Behaviour {
    JC_COMPONENT(guoneishow)
public:
    // The cover has been shown in this run.
    static inline PerEngine<bool> hasshow;

    Ref<GameObject> loading;  // may be empty

    // Shows the object (and the cover, the first time) in Chinese display; hides both otherwise.
    void Start() override;
};

}  // namespace jc
