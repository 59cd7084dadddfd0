#pragma once
// A plain level list standing in for the main menu until the garage, modes and spins exist:
// it shows the coin balance and the levels of both modes the player has opened, and starts one
// the way the menu will (the mode and level keys, a loading cover, two seconds, an asynchronous
// load of the level scene).
#include "engine/engine.hpp"

namespace jc {

class LevelPicker final : public Behaviour {
    JC_COMPONENT(LevelPicker)
public:
    Ref<Text> coins;
    Array<Ref<Button>> levelButtons;     // position i starts level i + 1
    Array<Ref<Button>> levelButtons2;    // the same for mode 2
    Ref<GameObject> loadingPanel;
    bool autoStart = false;              // starts the next open level by itself (autoplay)

    void Start() override;
    // Starts delivery level `level` (1 to 20).
    void OnClickLevel(int level);
    // Starts mode 2 level `level` (1 to 20).
    void OnClickLevel2(int level);

private:
    void start(int mode, int level);
    Routine loadLevel();
    bool loading_ = false;
};

} // namespace jc
