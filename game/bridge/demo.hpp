#pragma once
// The developer's test panel: one button per bridge operation. Its menu blinks off at 2 s and
// on at 4 s after start, and the host's country code is logged.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"
#include "game/bridge/action.hpp"

namespace jc {

class Demo final : public Behaviour {
    JC_COMPONENT(Demo)
public:
    Ref<GameObject> menu;

    void Start() override;
    void hide();
    void show();

    // ---- buttons
    void showInsert();
    void showVideo();
    void showBanner();
    void hidNative();
    void showNative();
    void slts();
    void more();
    void yszc();
    void exitgame();
    void enterGameCenter();

    // The game-centre success action every Demo shares, made on first use, kept for the run.
    static inline PerEngine<Action> gameCentreAction;
    static Action& sharedGameCentreAction();
};

}  // namespace jc
