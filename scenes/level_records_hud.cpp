// The level's records on its canvas: the complete card's stars, times and new best, and the
// ghost's ahead/behind readout under the clock.
#include "game/level/star_row.hpp"
#include "game/state/sound_names.hpp"
#include "scenes/level_hud.hpp"
#include "scenes/scene_kit.hpp"

namespace jc::scenes {

using namespace palette;

void addCardRecords(GameObject& card, LevelHud& hud) {
    // The stars under the caption, with the level's best time to their left and the
    // announcement of a new one to their right.
    StarRow& stars = addStarRow(card, "Stars", kCenter, {0, 174}, 60, 72);
    auto& chime = stars.gameObject().addComponent<AudioSource>();
    chime.playOnAwake = false;
    chime.clip = std::string(sounds::kChime);
    chime.volume = sounds::volumeOf(sounds::kChime);
    stars.Chime = chime;
    hud.cardStars = stars;
    // Its words and figure as large as the rows' below.
    auto& best = addRect(card, "Best", kCenter, {-216, 172}, {190, 82});
    addLabel(best, "Name", "Best time", type::kBody, Color::white(), kTop, {0, 0}, {190, 38});
    auto& bestTime = addLabel(best, "Time", "", type::kLead, kGoldText, kBottom, {0, 0}, {190, 44});
    bestTime.bold = true;
    hud.bestTime = bestTime;
    auto& newBest =
        addLabel(card, "NewBest", "NEW BEST!", type::kLead, Color::rgb(120, 240, 140), kCenter, {222, 174}, {180, 50});
    newBest.bold = true;
    newBest.outline = true;
    newBest.gameObject().setActive(false);
    hud.newBest = newBest.gameObject();
}

void addGhostGap(GameObject& canvas, LevelHud& hud) {
    // Under the clock, in the top bar: positive behind the ghost, negative ahead of it.
    auto& panel = addImage(canvas, "GhostGap", Color::rgb(15, 25, 50, 190), kTop, {0, -134}, {200, 48});
    addImage(panel, "Icon", Color::rgb(190, 220, 255, 200), kLeft, {24, 0}, {26, 26}, "ui/circle");
    auto& text = addLabel(panel, "Gap", "", type::kLead, Color::white(), kCenter, {14, 0}, {160, 44});
    text.bold = true;
    panel.setActive(false);
    hud.gapPanel = panel;
    hud.gapText = text;
}

}  // namespace jc::scenes
