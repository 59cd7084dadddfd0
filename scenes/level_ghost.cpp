#include "scenes/level_ghost.hpp"

#include "game/level/best_run.hpp"
#include "scenes/cart_models.hpp"
#include "scenes/scene_kit.hpp"

namespace jc::scenes {

BestRun& buildBestRun(Scene& s, const LevelData& data, int mode, int level, const Ref<GameObject>& clock,
                      const LevelHud& hud) {
    auto& records = s.create("BestRun").addComponent<BestRun>();
    records.timerScript = clock;
    records.ClockSeconds = data.route(mode, level).clockSeconds;
    records.Rule = {data.starsLeft[0], data.starsLeft[1]};
    records.CardStars = hud.cardStars;
    records.DriveTime = hud.driveTime;
    records.BestTime = hud.bestTime;
    records.NewBest = hud.newBest;
    records.GapPanel = hud.gapPanel;
    records.GapText = hud.gapText;

    // A pale, see-through cart with its team and its driver, glowing faintly so it reads as a
    // ghost by night; drawn after the solid things, never in the way of anything. It carries
    // every cart's model and shows the one its run was driven in.
    auto look = material("ghost_cart", Color::rgb(185, 225, 255, 135));
    look->emission = 0.35f;
    auto& ghost = s.create("GhostCart");
    for (int cart = 0; cart < 7; ++cart) {
        auto& model = s.create("Look" + std::to_string(cart), &ghost);
        addCartModel(s, model, cart, look, CartReins::None);
        model.setActive(cart == 0);
        records.GhostLooks.push_back(model);
    }
    ghost.setActive(false);
    records.Ghost = ghost;
    return records;
}

}  // namespace jc::scenes
