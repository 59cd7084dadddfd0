#pragma once
// The stops of Santa's walking round. Each stop's level object holds the child, the station,
// the sweep, the arrow, the gift and a trigger at its end. When Santa on foot walks into the
// trigger: the gift shows and Santa stands still; 4 s later the stop's props go, "well played"
// shows and the clock hides; 4 s later the next stop's level object replaces this one and Santa
// walks on. Stops 2 to 10 each have their class (TriggerPath2 .. TriggerPath10, the own and the
// next level under their numbers); stop 10 leads back to stop 1 and first switches off the
// placement component on Level1, so Santa is not sent back to the round's start. HomeStop, at
// Santa's home (Level1), starts the round again with stop 2.
//
// A stop spends itself when Santa arrives (its box goes off, its props hide), so a second entry
// does nothing; the stop before it arms it again when it hands the round over, so the round can
// be walked lap after lap.
//
// Hooks: OnTriggerEnter (physics step, "Player" only, once: the trigger switches its own box
// off); "t1" and "t2" are delayed calls.
#include "engine/engine.hpp"

namespace jc {

class WalkingStop : public Behaviour {
public:
    static constexpr float kStepSeconds = 4.0f;

    Ref<GameObject> Clock;                 // the round's clock display; hidden in the first step
    Ref<GameObject> Arrow;                 // the stop's arrow; hidden in both steps
    Ref<GameObject> Sweep;                 // hidden in the first step, shown in the second
    Ref<GameObject> Boy;                   // the child; hidden, then shown again
    Ref<GameObject> Station;               // hidden, then shown again
    Ref<GameObject> LevelPointCollisiion;  // the stop's checkpoint chain; hidden in the second step
    Ref<GameObject> Santa;                 // Santa on foot, with his SantaControl
    Ref<GameObject> Gift;                  // shown on arrival, hidden in the first step
    Ref<GameObject> WellPlayed;            // shown in the first step, hidden in the second

    void OnTriggerEnter(Collider& other) override;
    void t1();  // the stop's props go and the praise shows
    void t2();  // the next stop replaces this one
    // Puts the stop back as it stands before Santa arrives: box on, props shown, gift hidden.
    void arm();

protected:
    virtual GameObject& ownLevel() const = 0;
    virtual GameObject& nextLevel() const = 0;
    // What a stop does before anything else when Santa arrives.
    virtual void arrive() {}

private:
    void setWalking(bool on) const;
};

// A stop whose level objects are the fields Own and Next (names of fields, which cannot be
// bracketed as the macro check would have them).
// NOLINTBEGIN(bugprone-macro-parentheses)
#define JC_WALKING_STOP(Class, Own, Next)                        \
    class Class final : public WalkingStop {                     \
        JC_COMPONENT(Class)                                      \
    public:                                                      \
        Ref<GameObject> Own, Next;                               \
                                                                 \
    protected:                                                   \
        GameObject& ownLevel() const override { return *Own; }   \
        GameObject& nextLevel() const override { return *Next; } \
    };
// NOLINTEND(bugprone-macro-parentheses)

JC_WALKING_STOP(HomeStop, Level1, Level2)
JC_WALKING_STOP(TriggerPath2, Level2, Level3)
JC_WALKING_STOP(TriggerPath3, Level3, Level4)
JC_WALKING_STOP(TriggerPath4, Level4, Level5)
JC_WALKING_STOP(TriggerPath5, Level5, Level6)
JC_WALKING_STOP(TriggerPath6, Level6, Level7)
JC_WALKING_STOP(TriggerPath7, Level7, Level8)
JC_WALKING_STOP(TriggerPath8, Level8, Level9)
JC_WALKING_STOP(TriggerPath9, Level9, Level10)

#undef JC_WALKING_STOP

class TriggerPath10 final : public WalkingStop {
    JC_COMPONENT(TriggerPath10)
public:
    Ref<GameObject> Level10, Level1;

protected:
    GameObject& ownLevel() const override { return *Level10; }
    GameObject& nextLevel() const override { return *Level1; }
    // The round goes back home: Level1's placement must not move Santa when it shows again.
    void arrive() override;
};

}  // namespace jc
