#pragma once
// A row of three stars: a level's stars in the level lists, and a win's on the complete card,
// where they fill in one after another, each with a small pop and a chime.
//
// Hooks: Update runs the fill-in (game time) while one is under way.
#include "engine/engine.hpp"

namespace jc {

class StarRow final : public Behaviour {
    JC_COMPONENT(StarRow)
public:
    Array<Ref<Image>> Stars;                      // left to right
    Color Lit = Color::rgb(255, 205, 60);         // an earned star
    Color Unlit = Color::rgb(255, 255, 255, 70);  // one not earned
    Ref<AudioSource> Chime;                       // plays as each star fills in (may be empty)
    float firstDelay = 0.4f;                      // seconds before the first star fills in
    float step = 0.35f;                           // seconds between stars

    // Shows `count` stars lit at once (0 to 3; a count out of range shows as none or three).
    void show(int count);
    // All three unlit now; the first `count` then fill in one after another.
    void fillIn(int count);
    // The stars lit now.
    int lit() const { return lit_; }

    void Update() override;

private:
    void light(int index, bool on);
    int lit_ = 0;
    int target_ = 0;
    double since_ = 0.0;
};

}  // namespace jc
