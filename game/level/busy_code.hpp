#pragma once
// Reject buttons of a ten-level walking layout: BusyN hides level N with its companion object
// and shows level N + 1; Busy10 goes back to level 1.
#include "engine/engine.hpp"

namespace jc {

class BusyCode final : public Behaviour {
    JC_COMPONENT(BusyCode)
public:
    Ref<GameObject> Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10;
    Ref<GameObject> BPLevel1, BPLevel2, BPLevel3, BPLevel4, BPLevel5, BPLevel6, BPLevel7, BPLevel8, BPLevel9, BPLevel10;

    void Busy1();
    void Busy2();
    void Busy3();
    void Busy4();
    void Busy5();
    void Busy6();
    void Busy7();
    void Busy8();
    void Busy9();
    void Busy10();

private:
    static void moveOn(Ref<GameObject>& level, Ref<GameObject>& companion, Ref<GameObject>& next);
};

}  // namespace jc
