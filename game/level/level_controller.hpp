#pragma once
// What the shared level components (the incoming call, the level clock, the delivery at the
// child's house) ask of the level controller of the scene they play in. The level scene's
// LevelManager serves them; a scene that plays its levels under a controller of its own (the
// classic scene's ButtonCode) offers that controller here while its scene is loaded.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

namespace jc {

class LevelController {
public:
    // The level runs: not paused, not ended (the clock counts only then).
    virtual bool levelRunning() const = 0;
    // The incoming-call panel.
    virtual GameObject& callPanel() = 0;
    virtual void CallPanelStatus(bool status) = 0;
    virtual void DisplayTime() = 0;
    virtual void LoadingPanelStatus(bool stats) = 0;
    virtual void ShowLevelCompleted() = 0;
    virtual void ShowLevelFailed() = 0;
    // The jingle at the delivery, and the background music after it.
    virtual void jingel() = 0;
    virtual void Sound() = 0;
    // The player's pause (the Back key, going to the background): the level is on screen (the
    // classic controller's only while its gameplay canvas is up), its pause panel is up, and
    // the controller's own Pause and Resume.
    virtual bool levelOnScreen() const { return true; }
    virtual bool pausePanelShown() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    // The controller of the scene now loaded: the level scene's LevelManager when there is one,
    // else the one a scene offered; a ScriptError when there is neither.
    static LevelController& current();
    // The same, or null when there is neither.
    static LevelController* find();
    // Offers `controller`, a component of the scene now loaded, for as long as that component
    // lives.
    template <class C>
    static void offer(C& controller) {
        offered_ = Ref<Component>(&controller);
        offeredController_ = &controller;
    }

protected:
    ~LevelController() = default;

private:
    static inline PerEngineRef<Component> offered_;
    static inline PerEngine<LevelController*> offeredController_;
};

}  // namespace jc
