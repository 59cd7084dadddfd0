/*
 * Turns TownData into scene objects under one parent. The extent of the roads sets the size of the
 * snow field, and both the field's mesh and the object that carries it take that size from
 * snowFieldOf, so the holes cut in the snow fall under the paving. The flat layers are kept apart
 * by small lifts: snow lowest, then kerbs, paving and middle lines. Town coordinates are pairs
 * whose second number is the world's z.
 */
#include "scenes/town_builder.hpp"

#include "engine/physics/box_collider.hpp"

#include "scenes/level_props.hpp"
#include "scenes/level_world.hpp"
#include "scenes/scene_kit.hpp"

#include <cmath>
#include <cstring>
#include <string>

namespace jc::scenes {

namespace {

// Degrees measured from +z towards +x: from (0, 0) to (0, 10) gives 0, and to (10, 0) gives 90.
float headingOf(glm::vec2 a, glm::vec2 b) { return std::atan2(b.x - a.x, b.y - a.y) * 57.2957795f; }

// The streets: paving, a kerb of trodden snow along both edges, and the middle line broken at
// every junction. North-south streets lie a hair under east-west ones, so crossings never flicker.
void buildRoads(Scene& s, GameObject& town, const TownData& data, float groundY) {
    auto& roads = s.create("Roads", &town);
    const auto paving = material("road", Color::rgb(70, 72, 80));
    const auto kerb = material("kerb", Color::rgb(196, 204, 218));
    const auto line = glowMaterial("road_line", Color::rgb(236, 214, 150));
    for (size_t i = 0; i < data.roads.size(); ++i) {
        const TownRoad& r = data.roads[i];
        const float len = glm::length(r.to - r.from);
        // A street without length has no direction, and the division below would be by zero.
        // townGround skips the same streets, so no hole is left uncovered.
        if (len < 0.01f) continue;
        const glm::vec2 mid = (r.from + r.to) * 0.5f, dir = (r.to - r.from) / len;
        const float h = headingOf(r.from, r.to);
        const bool northSouth = std::fabs(dir.y) > std::fabs(dir.x);
        // Kerbs lie at 0.006, lower than both lifts, so where streets cross, the paving covers the
        // other street's kerb.
        const float lift = northSouth ? 0.010f : 0.014f;
        const std::string id = std::to_string(i);
        // The paving runs half a width past each end, so two streets meeting at a corner fill the
        // whole corner: a street 100 long and 12 wide gets paving 112 long.
        auto& road = addShape(s, &roads, "Road" + id, Primitive::Cube, {mid.x, groundY + lift, mid.y},
                              {r.width, 0.02f, len + r.width}, paving, h);
        (void)road;
        // A unit vector square to the street: for a street towards +z it points to +x.
        const glm::vec2 side{dir.y, -dir.x};
        for (float sgn : {-1.0f, 1.0f}) {
            // The kerb is 1 wide, so moving its middle 0.5 past the edge makes it start where the
            // paving ends.
            const glm::vec2 at = mid + side * (sgn * (r.width * 0.5f + 0.5f));
            addShape(s, &roads, "Kerb" + id + (sgn < 0 ? "L" : "R"), Primitive::Cube, {at.x, groundY + 0.006f, at.y},
                     {1.0f, 0.02f, len + r.width + 2.0f}, kerb, h);
        }
        // The middle line (two on a wide street), stopping short of the crossing streets.
        std::vector<float> cuts{-r.width * 0.5f};
        // Gathers the distances along this street, counted from r.from, at which other streets
        // cross it. The list already holds the near end of the paving; the far end is added after
        // the loop.
        for (const TownRoad& o : data.roads) {
            if (&o == &r) continue;
            const glm::vec2 od = o.to - o.from;
            const float den = dir.x * od.y - dir.y * od.x;
            // Parallel streets have no single crossing point, and den would be near zero in the
            // divisions below.
            if (std::fabs(den) < 1e-3f) continue;
            const glm::vec2 w = o.from - r.from;
            // Solves r.from + dir * t = o.from + od * u. As dir has length 1, t is in units, while
            // u is a fraction of the other street. A street from (0, 0) to (100, 0) crossed by one
            // from (50, -50) to (50, 50) gives t = 50 and u = 0.5.
            const float t = (w.x * od.y - w.y * od.x) / den, u = (w.x * dir.y - w.y * dir.x) / den;
            // The slack of o.width past both ends also counts a street that meets this one at its
            // end.
            if (t >= -o.width && t <= len + o.width && u >= -0.01f && u <= 1.01f) cuts.push_back(t);
        }
        cuts.push_back(len + r.width * 0.5f);
        // Crossings were found in file order; the loop below needs neighbours side by side.
        std::sort(cuts.begin(), cuts.end());
        const std::vector<float> offsets =
            r.width >= 20.0f ? std::vector<float>{-0.5f, 0.5f} : std::vector<float>{0.0f};
        int piece = 0;
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            // Keeps 9 units clear of each cut. With cuts at -6, 50 and 106 the lines run from 3 to
            // 41 and from 59 to 97.
            const float a = cuts[c] + 9.0f, b = cuts[c + 1] - 9.0f;
            // Drops pieces under 4 long, so a line needs at least 22 between cuts. This also
            // removes the negative lengths that close or equal cuts give.
            if (b - a < 4.0f) continue;
            for (float off : offsets) {
                const glm::vec2 at = r.from + dir * ((a + b) * 0.5f) + side * off;
                addShape(s, &roads, "Line" + id + "_" + std::to_string(piece++), Primitive::Cube,
                         {at.x, groundY + 0.03f, at.y}, {0.35f, 0.02f, b - a}, line, h);
            }
        }
    }
}

}  // namespace

// Grows each end of a road by its full width on both axes, so the paving's corners stay inside at
// any slant. Without roads the corners would come back inverted; parseTownData refuses such a
// town.
std::pair<glm::vec2, glm::vec2> townExtent(const TownData& data) {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const TownRoad& r : data.roads) {
        lo = glm::min(lo, glm::min(r.from, r.to) - glm::vec2(r.width));
        hi = glm::max(hi, glm::max(r.from, r.to) + glm::vec2(r.width));
    }
    return {lo, hi};
}

GameObject& addHouse(Scene& s, GameObject& parent, const std::string& name, const TownHouse& house, float groundY,
                     bool chasingLights) {
    static const auto white = material("white", Color::white());
    static const auto lit = glowMaterial("lit_window", Color::white());
    auto& home = props::addMesh(s, &parent, name, props::house(house.shape, house.colours), white,
                                {house.at.x, groundY, house.at.y}, house.heading);
    props::addMesh(s, &home, "Windows", props::houseWindows(house.shape), lit, {0, 0, 0});
    // Half the width and the distance to the front wall, by house shape. The collider and the
    // string lights both use them, so a change to a house's mesh needs a matching change here.
    static constexpr float kHalfWidth[4] = {4.9f, 3.9f, 5.4f, 3.4f}, kFront[4] = {4.02f, 4.02f, 4.02f, 3.52f};
    // Keeps the index within the four entries for any number: 5 becomes 1.
    const int shape = house.shape & 3;
    // The walls stop the cart: it slides along a house rather than driving through it.
    auto& walls = home.addComponent<BoxCollider>();
    // Shape 0 gets a box 9.8 wide, 6 high and 8.04 deep; the centre at height 3 puts its underside
    // on the ground.
    walls.size = {kHalfWidth[shape] * 2.0f, 6.0f, kFront[shape] * 2.0f};
    walls.center = {0.0f, 3.0f, 0.0f};
    if (house.lights) {
        // Across the front wall, under the eaves.
        addStringLights(s, home, house.shape + house.colours, kHalfWidth[shape], props::houseEaves(shape),
                        kFront[shape], chasingLights);
    }
    return home;
}

namespace {

// The snow field reaches well past the last street; a plane is 10 x 10 units.
struct SnowField {
    glm::vec2 centre, extent;
};
// Adds 250 on every side: a town 200 across gets a field 700 across.
SnowField snowFieldOf(const TownData& data) {
    const auto [lo, hi] = townExtent(data);
    return {(lo + hi) * 0.5f, hi - lo + glm::vec2(500.0f)};
}

}  // namespace

std::shared_ptr<const Mesh> townGround(const TownData& data) {
    const SnowField field = snowFieldOf(data);
    MeshPart plane;
    plane.primitive = Primitive::Plane;
    std::vector<glm::vec4> holes;
    // Under each street's paving, a hair inside its edges so the paving always hides the cut. A
    // street at a slant keeps the snow under it.
    constexpr float kInside = 0.05f;
    uint32_t hash = 2166136261U;
    for (const TownRoad& r : data.roads) {
        const glm::vec2 d = r.to - r.from;
        // Holes are rectangles along the axes, so only streets along x or z can have one.
        if (glm::length(d) < 0.01f || (std::fabs(d.x) > 1e-3f && std::fabs(d.y) > 1e-3f)) continue;
        // A street along x, 100 long and 12 wide, has half sizes 55.95 and 5.95, against 56 and 6
        // for its paving.
        const glm::vec2 half = glm::abs(d) * 0.5f + glm::vec2(r.width * 0.5f - kInside);
        const glm::vec2 mid = (r.from + r.to) * 0.5f;
        // Holes are given in the plane's own 10 units, before the object's scale: 70 from the
        // centre of a field 700 wide is 1 here, and the scale of 70 brings it back.
        const glm::vec2 a = (mid - half - field.centre) / field.extent * 10.0f;
        const glm::vec2 b = (mid + half - field.centre) / field.extent * 10.0f;
        holes.emplace_back(a.x, a.y, b.x, b.y);
        for (float v : {a.x, a.y, b.x, b.y}) {
            uint32_t bits = 0;
            // Mixes in the exact bits of each number, in order, so the same roads give the same
            // name on every run. Unsigned multiplication wraps, which is well defined.
            std::memcpy(&bits, &v, sizeof bits);
            hash = (hash ^ bits) * 16777619U;
        }
    }
    // Named by its holes: another town's field is another mesh.
    auto ground = std::make_shared<Mesh>();
    ground->name = "snow_field_" + std::to_string(hash);
    ground->parts.push_back(plane);
    ground->holes = std::move(holes);
    return ground;
}

void buildTownScenery(Scene& s, GameObject& town, const TownData& data, float groundY) {
    auto groundMat = snowGround(60.0f);
    // Must be the same field that townGround uses; with another centre or size the holes would
    // slide out from under the streets.
    const SnowField field = snowFieldOf(data);
    props::addMesh(s, &town, "Ground", townGround(data), groundMat, {field.centre.x, groundY - 0.01f, field.centre.y},
                   0.0f, {field.extent.x / 10.0f, 1.0f, field.extent.y / 10.0f});

    buildRoads(s, town, data, groundY);

    auto& houses = s.create("Houses", &town);
    for (size_t i = 0; i < data.houses.size(); ++i)
        addHouse(s, houses, "House" + std::to_string(i), data.houses[i], groundY);

    static const auto white = material("white", Color::white());
    auto& trees = s.create("Trees", &town);
    for (size_t i = 0; i < data.trees.size(); ++i) {
        const TownTree& t = data.trees[i];
        // The turn comes from the index, not from chance, so the town looks the same each time:
        // tree 1 turns 47 degrees and tree 8 turns 376 - 360 = 16.
        props::addMesh(s, &trees, "Tree" + std::to_string(i), props::tree(), white, {t.at.x, groundY, t.at.y},
                       static_cast<float>(i * 47 % 360), glm::vec3(t.scale));
    }
    auto& lamps = s.create("Lamps", &town);
    const auto lampMat = glowMaterial("street_lamp", Color::white());
    for (size_t i = 0; i < data.lamps.size(); ++i) {
        auto& lamp = props::addMesh(s, &lamps, "Lamp" + std::to_string(i), props::lamp(), lampMat,
                                    {data.lamps[i].x, groundY, data.lamps[i].y});
        addGroundBlob(lamp, {8.0f, 8.0f}, groundY, kLampPool);
    }
    auto& banks = s.create("SnowBanks", &town);
    for (size_t i = 0; i < data.banks.size(); ++i) {
        const TownBank& b = data.banks[i];
        // Only the bank's own z is stretched, so its length changes but not its width or height.
        props::addMesh(s, &banks, "Bank" + std::to_string(i), props::snowBank(), white, {b.at.x, groundY, b.at.y},
                       b.heading, {1.0f, 1.0f, b.length});
    }
    buildSquare(s, town, data.square, groundY);
    const auto [lo, hi] = townExtent(data);
    // Half the longer side plus 150: a town of 300 by 200 gives 300.
    buildAurora(s, town, field.centre, std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f + 150.0f, groundY);
}

}  // namespace jc::scenes
