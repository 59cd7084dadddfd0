/*
 * Fills the town with its moving and festive parts: cars on node paths, bulbs on houses, the
 * square's tree and the aurora. Each builder creates objects under the parent it is given and
 * attaches the components that run them later; nothing here is updated per frame. Traffic is built
 * path by path, nodes before cars, because a car's start, heading and target are read from its
 * path's nodes. Plane positions are vec2 values whose y is the world's z, and groundY supplies the
 * height.
 */
#include "scenes/level_world.hpp"

#include "game/world/level_selection_randomly.hpp"
#include "game/world/light_panal.hpp"
#include "game/world/loopbg.hpp"
#include "game/world/traffic.hpp"
#include "game/world/traffic_come_back.hpp"
#include "game/world/traffic_paths.hpp"
#include "scenes/level_physics.hpp"
#include "scenes/level_props.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/traffic_data.hpp"

#include <cmath>

namespace jc::scenes {

// The blob is a component of the object itself, and the returned reference lets a caller adjust it
// further.
GroundBlob& addGroundBlob(GameObject& object, glm::vec2 size, float groundY, Color color, bool keptAtLow) {
    auto& blob = object.addComponent<GroundBlob>();
    blob.size = size;
    blob.groundY = groundY;
    blob.color = color;
    blob.keptAtLow = keptAtLow;
    return blob;
}

void buildTraffic(Scene& s, GameObject& root, const TrafficData& traffic, float groundY) {
    static const auto paint = material("traffic_car", Color::white());
    // The cars pull over at their path's end and come back at its start, for as long as the level lasts.
    auto& comeBack = root.addComponent<TrafficComeBack>();
    // Runs on across all paths, so car names stay unique under root and the mesh variant keeps
    // changing from one path to the next.
    int carCount = 0;
    for (size_t p = 0; p < traffic.paths.size(); ++p) {
        const TrafficPath& data = traffic.paths[p];
        auto& pathObject = s.create("Path" + std::to_string(p), &root);
        auto& path = pathObject.addComponent<TrafficPaths>();
        for (size_t n = 0; n < data.nodes.size(); ++n) {
            auto& node = s.create("Node" + std::to_string(n), &pathObject);
            // The path object is not moved after creation, so the nodes' coordinates match those
            // of the cars, which hang directly under root.
            node.transform().localPosition = {data.nodes[n].x, groundY, data.nodes[n].y};
            path.nodes.push_back(node);
        }
        // The cars spread along the path: car k starts at node k × n / cars, heading for the next.
        const int nodes = static_cast<int>(data.nodes.size());
        // A path without cars skips the loop, so the division by data.cars never meets zero. A
        // path with cars needs at least one node.
        for (int k = 0; k < data.cars; ++k) {
            // Integer division: 10 nodes and 4 cars give starts 0, 2, 5 and 7. With more cars than
            // nodes, some share a start.
            const int at = k * nodes / data.cars;
            const glm::vec2 here = data.nodes[static_cast<size_t>(at)];
            const glm::vec2 next = data.nodes[static_cast<size_t>(std::min(at + 1, nodes - 1))];
            // Heading in degrees, with 0 along +z and 90 along +x: a next node 10 units along x
            // gives atan2(10, 0), or 90. At the last node next equals here, so the heading falls
            // back to 0.
            const float h =
                glm::length(next - here) > 0.01f ? std::atan2(next.x - here.x, next.y - here.y) * 57.2957795f : 0.0f;
            auto& car = props::addMesh(s, &root, "Car" + std::to_string(carCount), props::car(carCount), paint,
                                       {here.x, groundY, here.y}, h);
            ++carCount;
            auto& driver = car.addComponent<Traffic>();
            driver.path = path;
            // A car starting at node 0 targets node 0 itself; one starting at node 5 targets 6,
            // capped at the last node.
            driver.CurrNodeID = at == 0 ? 0 : std::min(at + 1, nodes - 1);
            comeBack.cars.push_back(driver);
            equipTrafficCar(car);
            addGroundBlob(car, {2.7f, 5.2f}, groundY, kShadow);
        }
    }
}

void addStringLights(Scene& s, GameObject& house, int style, float halfWidth, float height, float front, bool chasing) {
    static const std::shared_ptr<Material> bulbs[] = {
        glowMaterial("bulb_red", Color::rgb(255, 70, 60)), glowMaterial("bulb_gold", Color::rgb(255, 210, 90)),
        glowMaterial("bulb_green", Color::rgb(90, 240, 120)), glowMaterial("bulb_blue", Color::rgb(110, 170, 255))};
    auto& string = s.create("StringLights", &house);
    LightPanal* chase = chasing ? &string.addComponent<LightPanal>() : nullptr;
    constexpr int kBulbs = 12;
    for (int i = 0; i < kBulbs; ++i) {
        // Dividing by kBulbs - 1 puts a bulb on both ends: with halfWidth 4.95 they run from -4.95
        // to 4.95, 0.9 apart.
        const float x = -halfWidth + 2.0f * halfWidth * static_cast<float>(i) / (kBulbs - 1);
        // The sine makes the row sag unevenly, and style shifts the colour order, so style 1
        // starts with gold. A negative style could index before the array.
        auto& bulb = addShape(s, &string, "Bulb" + std::to_string(i), Primitive::Sphere,
                              {x, height - 0.3f + 0.12f * std::sin(static_cast<float>(i) * 1.3f), front + 0.33f},
                              glm::vec3(0.28f), bulbs[(i + style) % 4]);
        // Bulbs are added in order from -x to +x.
        if (chase) chase->LightsChili.push_back(bulb);
    }
}

void buildSquare(Scene& s, GameObject& town, glm::vec2 at, float groundY) {
    auto& square = s.create("Square", &town);
    square.transform().localPosition = {at.x, groundY, at.y};
    addShape(s, &square, "Plaza", Primitive::Cylinder, {0, 0.02f, 0}, {16.0f, 0.04f, 16.0f},
             material("plaza", Color::rgb(200, 190, 180)));
    props::addMesh(s, &square, "Tree", props::tree(), material("white", Color::white()), {0, 0, 0}, 0.0f,
                   glm::vec3(2.2f));
    // Ten dressings of the big tree; one of the first nine shows.
    static const Color kDressing[10] = {Color::rgb(255, 70, 60),  Color::rgb(255, 210, 90),  Color::rgb(110, 170, 255),
                                        Color::rgb(90, 240, 120), Color::rgb(255, 120, 220), Color::rgb(255, 255, 255),
                                        Color::rgb(255, 150, 40), Color::rgb(170, 110, 255), Color::rgb(80, 230, 230),
                                        Color::rgb(120, 120, 120)};
    auto& chooser = square.addComponent<LevelSelectionRandomly>();
    for (int v = 0; v < 10; ++v) {
        auto& variant = s.create("Dressing" + std::to_string(v), &square);
        const auto bauble = glowMaterial("bauble_" + std::to_string(v), kDressing[v]);
        for (int k = 0; k < 14; ++k) {
            // Each bauble turns 2.4 radians, about the golden angle, so they spiral up without
            // lining up in columns. Heights run from 2.5 to 10.56.
            const float a = static_cast<float>(k) * 2.4f, y = 2.5f + static_cast<float>(k) * 0.62f;
            // The radius shrinks from 4.6 to about 0.61 at k = 13; dividing by 15 keeps it above
            // zero.
            const float r = 4.6f * (1.0f - static_cast<float>(k) / 15.0f);
            addShape(s, &variant, "Bauble" + std::to_string(k), Primitive::Sphere,
                     {r * std::cos(a), y, r * std::sin(a)}, glm::vec3(0.55f), bauble);
        }
        addShape(s, &variant, "Star", Primitive::Sphere, {0, 13.4f, 0}, glm::vec3(1.1f), bauble);
        // Every dressing is built hidden, leaving the choice to the chooser.
        variant.setActive(false);
        chooser.Levels.push_back(variant);
    }
}

void buildAurora(Scene& s, GameObject& town, glm::vec2 centre, float radius, float groundY) {
    auto aurora = std::make_shared<Texture>();
    aurora->name = "aurora";
    aurora->pattern = "stripes";
    aurora->colorA = Color::rgb(60, 220, 160, 150);
    aurora->colorB = Color::rgb(30, 60, 140, 40);
    auto mat = glowMaterial("aurora", Color::white());
    mat->setTexture("_MainTex", aurora);
    mat->scales["_MainTex"] = {6.0f, 1.0f};
    // Four bands far out on every side, high over the roofs, drifting sideways.
    for (int side = 0; side < 4; ++side) {
        const float h = static_cast<float>(side) * 90.0f;
        const glm::vec2 out{std::sin(glm::radians(h)), std::cos(glm::radians(h))};
        // Each band is as wide as twice its distance from the centre, so the four meet at the
        // corners as a closed square. The extra 180 degrees turns each one round from its outward
        // direction.
        auto& band = addShape(s, &town, "Aurora" + std::to_string(side), Primitive::Quad,
                              {centre.x + out.x * radius, groundY + 90.0f, centre.y + out.y * radius},
                              {radius * 2.0f, 60.0f, 1.0f}, mat, h + 180.0f);
        // Only the first band carries the scroller; all four are given the same material.
        if (side == 0) band.addComponent<loopbg>()._Speed = 0.02f;
    }
}

}  // namespace jc::scenes
