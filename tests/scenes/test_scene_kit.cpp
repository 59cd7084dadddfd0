// Buttons carry the game's icons where an icon says it better than the word: in its place, or
// beside it with the word moved over, never covering it.
#include "scenes/scene_kit.hpp"

#include "game/state/picture_names.hpp"

#include <gtest/gtest.h>

namespace jc::scenes {
namespace {

struct IconCase {
    std::string caption;
    glm::vec2 size;
    std::string_view icon;  // empty: none
    bool captionShown;
};

const Image* iconOf(const GameObject& button) {
    const Transform* icon = button.transform().find("Icon");
    return icon ? icon->gameObject().getComponent<Image>() : nullptr;
}

TEST(SceneKit, ButtonsShowTheirIconInPlaceOfTheWordOrBesideIt) {
    const IconCase cases[] = {
        {"II", {90, 90}, pictures::kPause, false},
        {"SOUND", {130, 90}, pictures::kSound, false},
        {"MAP", {100, 90}, pictures::kMap, false},
        {"<", {150, 150}, pictures::kLeft, false},
        {"PLAY", {300, 110}, pictures::kPlay, true},
        {"MAIN MENU", {360, 76}, pictures::kHome, true},
        {"BACK", {180, 80}, pictures::kBack, true},
        // Too narrow to hold both: the word alone.
        {"SPIN", {130, 130}, {}, true},
        // A word without an icon.
        {"MORE GAMES", {240, 62}, {}, true},
    };
    Engine engine;
    engine.registerScene("Kit", [&](Scene& s) {
        auto& canvas = addCanvas(s, "Canvas");
        for (const IconCase& c : cases) addButton(canvas, c.caption, c.caption, kCenter, {0, 0}, c.size);
    });
    engine.loadSceneNow("Kit");
    const GameObject* canvas = engine.find("Canvas");
    ASSERT_TRUE(canvas);
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.caption);
        const GameObject& button = canvas->transform().find(c.caption)->gameObject();
        const Image* icon = iconOf(button);
        const Transform* caption = button.transform().find("Text");
        EXPECT_EQ(icon ? std::string_view(icon->sprite) : std::string_view(), c.icon);
        EXPECT_EQ(caption != nullptr, c.captionShown);
        if (!icon || !caption) continue;
        // Side by side inside the button, apart.
        const Rect face{0, 0, c.size.x, c.size.y};
        const Rect picture = icon->gameObject().getComponent<RectTransform>()->resolve(face);
        const Rect word = caption->gameObject().getComponent<RectTransform>()->resolve(face);
        EXPECT_LE(picture.x + picture.width, word.x);
        EXPECT_GE(picture.x, 0.0f);
        EXPECT_LE(word.x + word.width, c.size.x);
        EXPECT_GE(picture.y, 0.0f);
        EXPECT_LE(picture.y + picture.height, c.size.y);
    }
}

}  // namespace
}  // namespace jc::scenes
