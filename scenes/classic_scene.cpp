/*
 * Builds the scene that holds both menu and play. Both data files are loaded before any object is
 * created, so a bad one leaves just a plain page with its error. Then come the menu controller,
 * the world and the two canvases that use both, and last the cameras are tied to menu pages. The
 * autoplayer step looks up finished buttons by path, so it must run after the build.
 */
#include "scenes/classic_scene.hpp"

#include "game/classic/classic.hpp"
#include "scenes/classic_parts.hpp"
#include "scenes/level_data.hpp"
#include "scenes/publisher_data.hpp"
#include "scenes/scene_kit.hpp"

namespace jc::scenes {

namespace {

void filmWhile(Camera& camera, std::initializer_list<GameObject*> pages) {
    auto& film = camera.gameObject().addComponent<PageCamera>();
    film.view = camera;
    for (GameObject* page : pages) film.pages.push_back(page);
}

// A data file that cannot be used (the routes, the publisher's settings): a plain scene that
// says so, instead of a broken one.
void buildUnreadable(Scene& s, const std::string& title, const std::string& problem) {
    Engine::current().log().write(LogLevel::Error, "the classic scene cannot be built: " + problem);
    addCamera(s, "Main Camera", Color::rgb(40, 20, 30));
    auto& canvas = addCanvas(s, "Canvas");
    addLabel(canvas, "Title", title, type::kCardTitle, Color::white(), kCenter, {0, 60}, {1100, 80});
    addLabel(canvas, "Problem", problem, type::kNote, Color::rgb(255, 200, 160), kCenter, {0, -20}, {1200, 120});
}

}  // namespace

void buildClassic(Scene& s) {
    // A pointer, because the reference obtained inside the try block is needed after it.
    const LevelData* data = nullptr;
    try {
        data = &gameLevelData();
    } catch (const LevelDataError& e) {
        buildUnreadable(s, "The level routes could not be read", e.what());
        return;
    }
    try {
        // The result is dropped: this early call lets an error be caught while the scene is still
        // empty.
        gamePublisherData();
    } catch (const PublisherDataError& e) {
        buildUnreadable(s, "The publisher's settings could not be read", e.what());
        return;
    }
    // The menu controller wakes first: its start sequence decides what the scene shows.
    auto& menu = s.create("MainMenuCode").addComponent<MainMenuCode>();
    menu.storePage = gamePublisherData().storePage;  // the rating's link
    const classic::World world = classic::buildWorld(s, *data);
    GameObject& menuCanvas = classic::buildMenuCanvas(s, menu, world);
    classic::buildGameplayCanvas(s, menu, world, data->clockSeconds);

    // The town camera has depth 5 and goes with the whole menu canvas; the other two have depth 6,
    // so an open page's view draws over the town. Both page names must match the objects under
    // that canvas.
    filmWhile(*world.townCamera, {&menuCanvas});
    filmWhile(*world.showroomCamera, {&menuCanvas.transform().find("GaragePage")->gameObject()});
    filmWhile(*world.workshopCamera, {&menuCanvas.transform().find("ShopPage")->gameObject()});
}

void addClassicAutoPlayer(Scene& s) {
    auto* mainPage = s.findPath("MenuCanvas/MainPage");
    // The unreadable-data scene names its canvas "Canvas", so this path finds nothing there.
    if (!mainPage) return;
    // A path that finds no object gives null, so renaming one in the canvases leaves its field
    // null.
    auto button = [&](const char* path) -> Button* {
        GameObject* g = s.findPath(path);
        return g ? g->getComponent<Button>() : nullptr;
    };
    auto& player = s.create("ClassicAutoPlayer").addComponent<ClassicAutoPlayer>();
    player.mainPage = mainPage;
    player.play = button("MenuCanvas/MainPage/Play");
    player.levelPage = s.findPath("MenuCanvas/LevelPage");
    player.levelButtons = s.findPath("MenuCanvas/LevelPage/Card/Levels");
    player.answer = button("GameplayCanvas/CallPanel/Card/Answer");
    player.next = button("GameplayCanvas/CompletePanel/Card/Next");
    player.tryAgain = button("GameplayCanvas/OverPanel/Card/Restart");
    player.pauseButton = button("GameplayCanvas/Drive/Pause");
    player.pauseMenu = button("GameplayCanvas/PausePanel/Card/Menu");
}

}  // namespace jc::scenes
