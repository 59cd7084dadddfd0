/*
 * Walks a ring of ten level objects one step at a time: each Busy method hands its own level, that
 * level's companion and the level after it to one shared helper. No current level is stored, so a
 * step depends entirely on which method is called.
 */
#include "game/level/busy_code.hpp"

namespace jc {

JC_METHODS(BusyCode, JC_METHOD(BusyCode, Busy1), JC_METHOD(BusyCode, Busy2), JC_METHOD(BusyCode, Busy3),
           JC_METHOD(BusyCode, Busy4), JC_METHOD(BusyCode, Busy5), JC_METHOD(BusyCode, Busy6),
           JC_METHOD(BusyCode, Busy7), JC_METHOD(BusyCode, Busy8), JC_METHOD(BusyCode, Busy9),
           JC_METHOD(BusyCode, Busy10))

void BusyCode::moveOn(Ref<GameObject>& level, Ref<GameObject>& companion, Ref<GameObject>& next) {
    // The old pair goes off before the next level comes on, so the two levels are not active
    // together.
    level->setActive(false);
    companion->setActive(false);
    next->setActive(true);
}

void BusyCode::Busy1() { moveOn(Level1, BPLevel1, Level2); }
void BusyCode::Busy2() { moveOn(Level2, BPLevel2, Level3); }
void BusyCode::Busy3() { moveOn(Level3, BPLevel3, Level4); }
void BusyCode::Busy4() { moveOn(Level4, BPLevel4, Level5); }
void BusyCode::Busy5() { moveOn(Level5, BPLevel5, Level6); }
void BusyCode::Busy6() { moveOn(Level6, BPLevel6, Level7); }
void BusyCode::Busy7() { moveOn(Level7, BPLevel7, Level8); }
void BusyCode::Busy8() { moveOn(Level8, BPLevel8, Level9); }
void BusyCode::Busy9() { moveOn(Level9, BPLevel9, Level10); }
void BusyCode::Busy10() { moveOn(Level10, BPLevel10, Level1); }

}  // namespace jc
