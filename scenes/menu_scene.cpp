// "MainMenu": until the full menu exists, a title, the coin balance and the delivery levels.
#include "game/menu/level_picker.hpp"
#include "scenes/scene_kit.hpp"

namespace jc::scenes {

void buildMainMenu(Scene& s, bool autoplay) {
    addCamera(s, "Main Camera", Color::rgb(24, 52, 96));
    auto& canvas = addCanvas(s, "Canvas");
    auto& picker = canvas.addComponent<LevelPicker>();
    picker.autoStart = autoplay;
    addImage(canvas, "Backdrop", Color::rgb(24, 52, 96));
    addLabel(canvas, "Title", "Jingle Cart", 72, Color::white(), kTop, {0, -70}, {900, 100});
    addLabel(canvas, "Subtitle", "Deliver the gifts before the clock runs out", 28, Color::rgb(255, 230, 170), kTop,
             {0, -165}, {900, 40});
    auto& coinBox = addImage(canvas, "Coins", Color::rgb(0, 0, 0, 110), kTopRight, {-40, -40}, {220, 56});
    picker.coins = &addLabel(coinBox, "TotalSP", "0", 30, Color::rgb(255, 215, 0));

    // A level not yet open shows its button dimmed.
    s.engine().resources().addSprite(Sprite{"locked", 0.6f, 0.6f, 0.7f, 1.0f, ""});
    auto& grid = addRect(canvas, "Levels", kCenter, {0, -40}, {1000, 380});
    for (int i = 0; i < 20; ++i) {
        const int col = i % 5, row = i / 5;
        const glm::vec2 pos{-400.0f + static_cast<float>(col) * 200.0f, 140.0f - static_cast<float>(row) * 95.0f};
        auto& b = addButton(grid, "Level" + std::to_string(i + 1), std::to_string(i + 1), kCenter, pos, {160, 76}, &picker,
                            "OnClickLevel", i + 1, Color::rgb(200, 40, 40));
        b.spriteState.disabled = "locked";
        picker.levelButtons.push_back(Ref<Button>(b));
    }
    auto& loading = addPanel(canvas, "LoadingPanel", false, Color::rgb(10, 20, 40, 235));
    addLabel(loading, "Text", "Loading…", 48, Color::white());
    picker.loadingPanel = &loading;
}

} // namespace jc::scenes
