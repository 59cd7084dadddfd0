// "MainMenu": until the full menu exists, a title, the coin balance, the levels of both modes
// and the way to Santa's walking round.
#include "game/menu/level_picker.hpp"
#include "game/state/scene_names.hpp"
#include "game/state/scene_opener.hpp"
#include "game/state/sound_names.hpp"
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
    // Delivery levels on the left, parking levels on the right, Santa's walk below.
    for (int mode = 1; mode <= 2; ++mode) {
        const float x = mode == 1 ? -300.0f : 300.0f;
        addLabel(canvas, mode == 1 ? "DeliveryTitle" : "ParkingTitle", mode == 1 ? "DELIVERY" : "PARKING", 34,
                 Color::rgb(255, 230, 170), kCenter, {x, 150}, {500, 50});
        auto& grid = addRect(canvas, mode == 1 ? "Levels" : "Levels2", kCenter, {x, -20}, {540, 300});
        for (int i = 0; i < 20; ++i) {
            const int col = i % 5, row = i / 5;
            const glm::vec2 pos{-216.0f + static_cast<float>(col) * 108.0f, 105.0f - static_cast<float>(row) * 72.0f};
            auto& b = addButton(grid, "Level" + std::to_string(i + 1), std::to_string(i + 1), kCenter, pos, {92, 60},
                                &picker, mode == 1 ? "OnClickLevel" : "OnClickLevel2", i + 1,
                                mode == 1 ? Color::rgb(200, 40, 40) : Color::rgb(40, 120, 200));
            b.spriteState.disabled = "locked";
            (mode == 1 ? picker.levelButtons : picker.levelButtons2).push_back(Ref<Button>(b));
        }
    }
    auto& opener = canvas.addComponent<SceneOpener>();
    addButton(canvas, "SantasWalk", "SANTA'S WALK", kBottom, {0, 150}, {320, 70}, &opener, "Open",
              std::string(kWalkingRound), Color::rgb(40, 150, 80));
    auto& music = s.create("MenuMusic").addComponent<AudioSource>();
    music.clip = std::string(sounds::kMenuMusic);
    music.loop = true;
    music.volume = sounds::volumeOf(sounds::kMenuMusic);
    addSoundCues(s);
    auto& loading = addPanel(canvas, "LoadingPanel", false, Color::rgb(10, 20, 40, 235));
    addLabel(loading, "Text", "Loading…", 48, Color::white());
    picker.loadingPanel = &loading;
}

}  // namespace jc::scenes
