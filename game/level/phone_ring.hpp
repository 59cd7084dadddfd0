#pragma once
// A ringing display of two pictures: the first shows at the start and gives way to the second
// 0.2 s later, which then stays.
#include "engine/engine.hpp"

namespace jc {

class PhoneRing final : public Behaviour {
    JC_COMPONENT(PhoneRing)
public:
    Ref<GameObject> Call1, Call2;

    void Start() override;
    // Every frame schedules the switch 0.2 s ahead.
    void Update() override;
    // Hides Call1 and shows Call2.
    void t1();
};

}  // namespace jc
