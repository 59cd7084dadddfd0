#pragma once
// A ringing display of three pictures: the first shows at the start and stays; the other two are
// hidden 0.5 s later.
#include "engine/engine.hpp"

namespace jc {

class PhoneRing2 final : public Behaviour {
    JC_COMPONENT(PhoneRing2)
public:
    Ref<GameObject> Call1, Call3, Call2;

    void Start() override;
    // Every frame schedules the hiding 0.5 s ahead.
    void Update() override;
    // Hides Call3 and Call2.
    void t1();
};

}  // namespace jc
