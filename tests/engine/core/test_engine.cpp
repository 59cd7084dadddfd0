/*
 * Checks which engine Engine::current() names as engines are built, stepped and destroyed: a new
 * engine takes the role, step() takes it for the engine stepped, and destroying the holder hands
 * it to one still alive.
 */
#include "engine/engine.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace jc {
namespace {

TEST(EngineCurrent, DestroyingAnEngineGivesTheRoleBackToTheOneBefore) {
    EXPECT_FALSE(Engine::exists());
    {
        Engine a;
        {
            Engine b;
            EXPECT_EQ(&Engine::current(), &b);
        }
        EXPECT_EQ(&Engine::current(), &a);
        Log::info("x");
        EXPECT_TRUE(a.log().contains("x"));
    }
    EXPECT_FALSE(Engine::exists());
    EXPECT_THROW(Engine::current(), ScriptError);
}

TEST(EngineCurrent, TheSteppingEngineStaysCurrentWhenAnotherGoes) {
    Engine a;
    auto b = std::make_unique<Engine>();
    auto c = std::make_unique<Engine>();
    a.step(0.01f);
    EXPECT_EQ(&Engine::current(), &a);
    // a.step() took the role from c, so b does not hold it and its going must change nothing.
    b.reset();
    EXPECT_EQ(&Engine::current(), &a);
    c->step(0.01f);
    // Out of order: the newest engine left takes over from the one destroyed.
    c.reset();
    EXPECT_EQ(&Engine::current(), &a);
}

}  // namespace
}  // namespace jc
