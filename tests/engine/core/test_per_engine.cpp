/*
 * Checks that a PerEngine variable at namespace scope keeps a separate value for each engine and
 * reads or writes the one of the current engine. Each engine starts from the initial value,
 * stepping an engine brings its own value into view, and with no engine a write is dropped. The
 * tests share three globals, and the engines' going is what resets them.
 */
#include "engine/core/per_engine.hpp"

#include "engine/engine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jc {
namespace {

// Declared as the game declares its static fields.
PerEngine<int> counter{5};
PerEngine<std::vector<int>> list;
PerEngineRef<GameObject> target;

// The lambda captures locals by reference, which holds because loadSceneNow runs it before
// returning. The object belongs to the engine's scene and must not be used after that scene goes.
GameObject& makeObject(Engine& engine, const std::string& name) {
    GameObject* made = nullptr;
    engine.registerScene("S", [&](Scene& s) { made = &s.create(name); });
    engine.loadSceneNow("S");
    return *made;
}

TEST(PerEngine, EnginesSideBySideEachKeepTheirOwnValueFromTheInitialOne) {
    Engine a;
    EXPECT_EQ(counter.value(), 5);
    counter = 9;
    list->push_back(1);
    {
        Engine b;  // the newest engine is the running one
        EXPECT_EQ(counter.value(), 5);
        EXPECT_TRUE(list->empty());
        counter = 11;
        a.step(0.01f);
        EXPECT_EQ(counter.value(), 9) << "a frame of the first engine reaches its own value";
        EXPECT_EQ(list.value(), std::vector<int>{1});
        b.step(0.01f);
        EXPECT_EQ(counter.value(), 11);
    }
    EXPECT_EQ(counter.value(), 9) << "the second engine's going leaves the first one's value";
}

TEST(PerEngine, AnEngineAfterAnotherStartsOver) {
    {
        Engine a;
        counter = 3;
        list->assign({4, 5});
    }
    Engine b;
    EXPECT_EQ(counter.value(), 5);
    EXPECT_TRUE(list->empty());
}

TEST(PerEngine, WithNoEngineAReadGivesTheInitialValueAndAWriteIsNotKept) {
    ASSERT_FALSE(Engine::exists());
    counter = 8;
    list->push_back(2);
    EXPECT_EQ(counter.value(), 5);
    EXPECT_TRUE(list->empty());
    EXPECT_FALSE(target);
}

TEST(PerEngineRef, ReadsAsARefOfItsOwnEngineOnly) {
    Engine a;
    GameObject& thing = makeObject(a, "Thing");
    target = &thing;
    EXPECT_EQ(target.get(), &thing);
    EXPECT_EQ(target->name, "Thing");
    {
        Engine b;
        // b is current now and never had a target set, so the variable reads empty until b goes.
        EXPECT_FALSE(target);
        EXPECT_TRUE(target == nullptr);
        EXPECT_THROW(*target, ScriptError);
    }
    EXPECT_EQ(&*target, &thing);
    target.reset();
    EXPECT_FALSE(target);
}

}  // namespace
}  // namespace jc
