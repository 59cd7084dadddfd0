// One physics step of a level-sized town: the player's cart driving among 500 static
// colliders (houses, walls), 40 traffic cars moved by their transforms, and 200 trigger volumes
// (checkpoints, the delivery house, route stops).
#include "frame_budget.hpp"

#include "engine/engine.hpp"

#include <string>
#include <vector>

namespace jc::bench {
namespace {

// Builds a synthetic town in a scene of its own and times bare physics steps on it, without
// running engine frames. The builder creates root objects whose names are the link to the
// benchmark, which finds the traffic and the cart by them after the load. Each timed pass moves
// the traffic, sets the cart's velocities and steps the world, while sinks on the trigger volumes
// count entries that are summed once timing ends.
class TriggerSink : public Behaviour {
    JC_COMPONENT_INLINE(TriggerSink)
public:
    int entries = 0;
    void OnTriggerEnter(Collider&) override { ++entries; }
};

constexpr float kBlock = 24.0f;  // houses every 24 units, streets between them

void buildTown(Scene& s) {
    for (int i = 0; i < 500; ++i) {
        GameObject& house = s.create("House" + std::to_string(i));
        // 25 columns by 20 rows; a 12-unit house on a 24-unit grid leaves about 12 units of
        // street, less where the turn of 0 to 30 swings a corner out.
        house.transform().localPosition = {static_cast<float>(i % 25) * kBlock, 3.0f,
                                           static_cast<float>(i / 25) * kBlock};
        house.transform().localRotation = heading(static_cast<float>(i % 7) * 5.0f);
        house.addComponent<BoxCollider>().size = {12.0f, 6.0f, 12.0f};
    }
    for (int i = 0; i < 200; ++i) {
        GameObject& gate = s.create("Checkpoint" + std::to_string(i));
        // The half-block offset puts gates midway between houses: gate 21 is column 1, row 1, at x
        // 36, z 60.
        gate.transform().localPosition = {static_cast<float>(i % 20) * kBlock + kBlock * 0.5f, 1.5f,
                                          static_cast<float>(i / 20) * kBlock * 2.0f + kBlock * 0.5f};
        auto& box = gate.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {6.0f, 3.0f, 6.0f};
        gate.addComponent<TriggerSink>();
    }
    for (int i = 0; i < 40; ++i) {
        GameObject& car = s.create("Traffic" + std::to_string(i));
        // x is 12 plus a multiple of 72, so cars run in the streets and through gate columns.
        car.transform().localPosition = {static_cast<float>(i % 8) * kBlock * 3.0f + kBlock * 0.5f, 1.0f,
                                         static_cast<float>(i / 8) * kBlock * 4.0f};
        car.addComponent<BoxCollider>().size = {2.0f, 2.0f, 4.0f};
    }
    GameObject& cart = s.create("Cart");
    cart.tag = "Player";
    cart.transform().localPosition = {kBlock * 0.5f, 0.0f, kBlock * 3.0f};
    cart.addComponent<Rigidbody>();
    auto& box = cart.addComponent<BoxCollider>();
    box.size = {2.0f, 1.5f, 4.0f};
    // Half the height, so the box's underside sits at the cart's origin.
    box.center = {0.0f, 0.75f, 0.0f};
}

void BM_PhysicsStep(benchmark::State& state) {
    Engine engine;
    engine.registerScene("Town", buildTown);
    engine.loadSceneNow("Town");
    Scene& scene = *engine.activeScene();
    std::vector<Transform*> traffic;
    Transform* cart = nullptr;
    for (const auto& root : scene.roots()) {
        if (root->name.starts_with("Traffic")) traffic.push_back(&root->transform());
        if (root->name == "Cart") cart = &root->transform();
    }
    Rigidbody& body = *cart->gameObject().getComponent<Rigidbody>();
    PhysicsWorld& world = engine.physics();
    // One untimed step keeps first-step work out of the measurement.
    world.step(0.02f);
    long long frame = 0;
    for (auto _ : state) {
        // Traffic runs up and down its street; the cart drives a wide circle through the town,
        // bumping along houses.
        const float dir = (frame / 200) % 2 == 0 ? 1.0f : -1.0f;
        // 200 steps of 0.12 make 24 units, one block, before the direction flips, so cars never
        // drift out of town.
        for (Transform* t : traffic) t->localPosition += glm::vec3(0.0f, 0.0f, dir * 0.12f);
        // Recomputed every step because the heading keeps turning.
        body.velocity = cart->forward() * 18.0f;
        body.angularVelocity = 25.0f;
        world.step(0.02f);
        ++frame;
    }
    int entries = 0;
    for (const auto& root : scene.roots())
        if (auto* sink = root->getComponent<TriggerSink>()) entries += sink->entries;
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    // For example, 50 entries in 20,000 steps give 2.5.
    state.counters["entries_per_1000_steps"] = 1000.0 * entries / static_cast<double>(frame);
    reportBudget(state);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jc::bench
