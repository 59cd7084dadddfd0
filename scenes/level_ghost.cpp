#include "scenes/level_ghost.hpp"

#include "game/level/best_run.hpp"
#include "scenes/level_props.hpp"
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

    // A pale, see-through sleigh with its reindeer and its driver, glowing faintly so it reads
    // as a ghost by night; drawn after the solid things, never in the way of anything.
    auto look = material("ghost_cart", Color::rgb(185, 225, 255, 135));
    look->emission = 0.35f;
    auto& ghost = s.create("GhostCart");
    for (int cart = 0; cart < 7; ++cart) records.CartBodies.push_back(props::cart(cart));
    auto& body = props::addMesh(s, &ghost, "Body", props::cart(0), look, {0, 0, 0});
    records.GhostBody = *body.getComponent<MeshRenderer>();
    props::addMesh(s, &ghost, "Driver", props::seatedSanta(), look, {0, 0, 0});
    for (int d = 0; d < 2; ++d)
        props::addMesh(s, &ghost, "Reindeer" + std::to_string(d), props::reindeer(), look,
                       {d == 0 ? -0.8f : 0.8f, 0.0f, 4.6f});
    ghost.setActive(false);
    records.Ghost = ghost;
    return records;
}

}  // namespace jc::scenes
