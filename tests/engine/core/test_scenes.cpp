/*
 * Checks scene loading, objects that outlive a load, lookup by name, tag and path, messages sent
 * by method name, and buttons. Scenes are builder lambdas registered under a name; the fixture
 * registers Startup and Menu, and some tests add their own before loading them. loadScene only
 * asks for a change, which the end of the next step applies, while driver.load has the scene ready
 * at once. Results are read from recorders, references and the engine's log.
 */
#include "support/recorder.hpp"

#include "engine/driver/frame_driver.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

// A bridge-like singleton: the first copy survives loads, a later copy removes itself.
class Keeper : public Behaviour {
    JC_COMPONENT_INLINE(Keeper)
public:
    // Shared by all keepers. It reads empty again once the object it names has been destroyed, and
    // the next keeper to wake then takes the place.
    static inline Ref<Keeper> instance;
    void Awake() override {
        // Only a different keeper that is still alive makes this one a copy. The early return
        // keeps the copy from replacing the instance and from being marked to survive, so it stays
        // an ordinary object of its scene until its destruction is carried out.
        if (instance && instance.get() != this) {
            destroy(gameObject());
            return;
        }
        instance = this;
        dontDestroyOnLoad(gameObject());
    }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Startup", [](Scene& s) {
            s.create("Keeper").addComponent<Keeper>();
            s.create("Local");
        });
        engine.registerScene("Menu", [this](Scene& s) {
            auto& r = s.create("MenuRec").addComponent<Recorder>();
            r.events = &events;
            r.label = "menu";
        });
    }
    // Declared before the engine, so that it outlives the recorders that hold its address.
    std::vector<std::string> events;
    Engine engine;
    FrameDriver driver{engine};
};

TEST_F(Scenes, SynchronousLoadHappensAtTheEndOfTheFrame) {
    driver.load("Startup");
    engine.loadScene("Menu");
    EXPECT_EQ(engine.activeSceneName(), "Startup");
    driver.step();
    EXPECT_EQ(engine.activeSceneName(), "Menu");
    EXPECT_EQ(events, (std::vector<std::string>{"menu.Awake", "menu.OnEnable"}));
    EXPECT_EQ(GameObject::find("Local"), nullptr);
}

TEST_F(Scenes, SurvivingObjectStaysAndASecondCopyRemovesItself) {
    driver.load("Startup");
    Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
    engine.loadScene("Menu");
    driver.step();
    EXPECT_TRUE(first);
    engine.loadScene("Startup");
    // The first frame ends with the load, which wakes the second keeper and makes it ask for its
    // own destruction; by the end of the second frame that has been carried out.
    driver.step(2);
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_EQ(engine.findAllWithTag("Untagged").size(), 2u);  // the keeper and "Local"
    int keepers = 0;
    for (auto* g : {engine.find("Keeper")}) keepers += g ? 1 : 0;
    EXPECT_EQ(keepers, 1);
    // The survivor is a root of the persistent scene and no longer of the one that created it. One
    // root here, with two untagged objects in all, leaves no room for a second keeper.
    EXPECT_EQ(engine.persistentScene().roots().size(), 1u);
}

TEST_F(Scenes, RootsAfterASurvivingObjectStillWakeAtLoad) {
    // The keeper leaves the scene's root list while the scene wakes; the root after it must
    // not be skipped.
    engine.registerScene("KeeperFirst", [this](Scene& s) {
        s.create("Keeper").addComponent<Keeper>();
        auto& r = s.create("After").addComponent<Recorder>();
        r.events = &events;
        r.label = "after";
    });
    driver.load("KeeperFirst");
    EXPECT_EQ(events, (std::vector<std::string>{"after.Awake", "after.OnEnable"}));
    driver.step();
    EXPECT_EQ(driver.component<Recorder>("After").updates, 1);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
    driver.load("Startup");
    engine.loadScene("Nowhere");
    // Both ways of loading log the unknown name, hence the count of 2 below. The asynchronous one
    // also returns null, so a caller has to test the result before using it.
    EXPECT_EQ(engine.loadSceneAsync("Nowhere"), nullptr);
    driver.step();
    EXPECT_EQ(engine.activeSceneName(), "Startup");
    EXPECT_EQ(engine.log().count("scene 'Nowhere' is not in this build"), 2);
}

TEST_F(Scenes, FindByNameTagAndChildPath) {
    engine.registerScene("Tree", [](Scene& s) {
        auto& root = s.create("Canvas");
        auto& panel = root.createChild("Panel");
        panel.createChild("Next").tag = "Button";
        auto& hidden = root.createChild("Hidden");
        hidden.setActive(false);
        hidden.createChild("Inside").tag = "Button";
    });
    driver.load("Tree");
    ASSERT_NE(GameObject::find("Next"), nullptr);
    // A name with slashes is followed as a path from the root down, and here it leads to the same
    // object as the bare name.
    EXPECT_EQ(GameObject::find("Canvas/Panel/Next"), GameObject::find("Next"));
    EXPECT_EQ(GameObject::find("Inside"), nullptr);  // inactive objects are not found by name
    // Two objects carry the tag, but Inside lies under the inactive Hidden, so only Next is
    // counted.
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Button").size(), 1u);
    auto* canvas = GameObject::find("Canvas");
    ASSERT_NE(canvas->transform().find("Hidden/Inside"), nullptr);  // but are by child path
    EXPECT_EQ(canvas->transform().find("Hidden/Nope"), nullptr);
}

TEST_F(Scenes, SendMessageReachesEveryComponentWithTheMethod) {
    driver.load("Menu");
    auto& go = driver.object("MenuRec");
    auto& second = go.addComponent<Recorder>();
    go.addComponent<Keeper>();  // no Take method: skipped
    // The result is the number of components that took the message: the two recorders, without the
    // Keeper.
    EXPECT_EQ(sendMessage(go, "Take", 7), 2);
    EXPECT_EQ(second.args, (std::vector<int>{7}));
    EXPECT_EQ(driver.component<Recorder>("MenuRec").args, (std::vector<int>{7}));
    // With no receiver the result is 0 and a line goes to the log; nothing is thrown.
    EXPECT_EQ(engine.sendMessageTo("MenuRec", "Missing"), 0);
    EXPECT_TRUE(engine.log().contains("SendMessage Missing has no receiver"));
}

TEST_F(Scenes, ButtonPressReachesItsBindingWithItsArgument) {
    engine.registerScene("UI", [](Scene& s) {
        auto& target = s.create("Target").addComponent<Recorder>();
        auto& b = s.create("Button").addComponent<Button>();
        // One press runs both bindings. Take receives the 4 stored when it was bound, and Ping
        // needs no argument.
        b.bind(target, "Take", 4);
        b.bind(target, "Ping");
    });
    driver.load("UI");
    driver.step();
    auto& target = driver.component<Recorder>("Target");
    EXPECT_TRUE(driver.press("Button"));
    EXPECT_EQ(target.args, (std::vector<int>{4}));
    EXPECT_EQ(target.pings, 1);

    driver.component<Button>("Button").interactable = false;
    // press reports whether the button acted. It refuses first because the button is not
    // interactable, then because its object is inactive, and pings stays at 1 through both.
    EXPECT_FALSE(driver.press("Button"));
    driver.component<Button>("Button").interactable = true;
    driver.object("Button").setActive(false);
    EXPECT_FALSE(driver.component<Button>("Button").press());
    EXPECT_EQ(target.pings, 1);
}

TEST_F(Scenes, ButtonActsOnReleaseOverItOnly) {
    engine.registerScene("UI", [](Scene& s) {
        auto& target = s.create("Target").addComponent<Recorder>();
        s.create("Button").addComponent<Button>().bind(target, "Ping");
    });
    driver.load("UI");
    auto& b = driver.component<Button>("Button");
    // pointerDown only marks the button as pressed. pointerUp decides, and its argument says
    // whether the release was over the button.
    b.pointerDown();
    EXPECT_TRUE(b.isPressed);
    EXPECT_EQ(driver.component<Recorder>("Target").pings, 0);
    b.pointerUp(false);  // dragged off before release
    EXPECT_EQ(driver.component<Recorder>("Target").pings, 0);
    b.pointerDown();
    b.pointerUp(true);
    EXPECT_EQ(driver.component<Recorder>("Target").pings, 1);
}

TEST_F(Scenes, BindingToADestroyedTargetIsLoggedNotCrashed) {
    engine.registerScene("UI", [](Scene& s) {
        auto& target = s.create("Target").addComponent<Recorder>();
        s.create("Button").addComponent<Button>().bind(target, "Ping");
    });
    driver.load("UI");
    destroy(driver.object("Target"));
    // The step carries out the destruction, so the press meets a binding whose target no longer
    // exists. The press itself still counts as done, and only the log tells of the lost target.
    driver.step();
    EXPECT_TRUE(driver.press("Button"));
    EXPECT_TRUE(engine.log().contains("the target of Ping is gone"));
}

}  // namespace
}  // namespace jc::test
