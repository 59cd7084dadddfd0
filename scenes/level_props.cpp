/*
 * Builds the level's models in code, each a named list of coloured cubes, spheres, cones and
 * cylinders. A builder such as tree or gate makes its mesh on the first call, keeps it in a
 * function static and returns the same shared pointer from then on; houses, windows and cars keep
 * an array with one slot per variant. addMesh puts such a mesh into a scene, and all gathers the
 * models into one list, relying on those stable pointers to spot repeats.
 */
#include "scenes/level_props.hpp"

#include "scenes/cart_models.hpp"
#include "scenes/town_builder.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace jc::scenes::props {

// The angles are in degrees and become a rotation through eulerZXY, so a part turned about more
// than one axis depends on that order.
MeshPart part(Primitive p, glm::vec3 pos, glm::vec3 scale, Color c, glm::vec3 euler) {
    MeshPart m;
    m.primitive = p;
    m.position = pos;
    m.scale = scale;
    m.color = c;
    m.rotation = eulerZXY(euler);
    return m;
}

// Hands the mesh out as pointer to const, because one instance is shared by every object that
// shows it and a change would appear on all of them.
std::shared_ptr<const Mesh> make(std::string name, std::vector<MeshPart> parts) {
    auto m = std::make_shared<Mesh>();
    m->name = std::move(name);
    m->parts = std::move(parts);
    return m;
}

namespace {

constexpr std::array<Color, 4> kWalls{Color::rgb(230, 210, 170), Color::rgb(180, 200, 220), Color::rgb(220, 170, 150),
                                      Color::rgb(200, 220, 180)};
// Picked by colours plus shape, so houses with the same walls but different shapes get different
// roofs.
constexpr std::array<Color, 4> kRoofs{Color::rgb(150, 40, 40), Color::rgb(60, 70, 110), Color::rgb(90, 60, 40),
                                      Color::rgb(40, 90, 60)};
constexpr Color kSnow = Color::rgb(245, 248, 255), kDoor = Color::rgb(110, 60, 30), kChimney = Color::rgb(120, 60, 50);

// A gabled roof over a box `w` wide and `d` deep whose walls are `h` high, ridge along x.
void gable(std::vector<MeshPart>& parts, float w, float h, float d, float pitch, Color roof) {
    // Half the depth over the cosine is the length of the slope, and 0.3 is spare for the overlap.
    // The family house has d = 8 and pitch 35: half is 4, the slab 4.88 + 0.3 = 5.18 long.
    const float half = d * 0.5f, slab = half / std::cos(glm::radians(pitch)) + 0.3f;
    // The same house rises 4 * tan(35) = 2.8 above its walls, so with h = 6 the slabs are centred
    // at y = 7.4, halfway up the slope, and the ridge lies at 8.8.
    const float rise = half * std::tan(glm::radians(pitch));
    const float y = h + rise * 0.5f, z = half * 0.5f;
    // Opposite tilts lower the outer edge of each slab. The extra 0.8 in width leaves an overhang
    // of 0.4 past each end wall.
    parts.push_back(part(Primitive::Cube, {0, y, -z}, {w + 0.8f, 0.5f, slab}, roof, {-pitch, 0, 0}));
    parts.push_back(part(Primitive::Cube, {0, y, z}, {w + 0.8f, 0.5f, slab}, roof, {pitch, 0, 0}));
    parts.push_back(part(Primitive::Cube, {0, h + rise + 0.1f, 0}, {w + 0.9f, 0.3f, 0.6f}, kSnow));
}

// The lit windows of each shape, on the front (+z) and the sides.
std::vector<glm::vec3> windowsOf(int shape) {
    switch (shape) {
        case 1:
            return {{-1.8f, 2.4f, 4.02f}, {1.8f, 2.4f, 4.02f}, {-1.8f, 5.6f, 4.02f}, {1.8f, 5.6f, 4.02f}};
        case 2:
            return {{-3.6f, 2.2f, 4.02f}, {-1.4f, 2.2f, 4.02f}, {3.4f, 2.2f, 4.02f}};
        case 3:
            return {{-1.8f, 2.8f, 3.52f}, {4.4f, 2.2f, 2.52f}};
        default:
            return {{-3.0f, 3.4f, 4.02f}, {3.0f, 3.4f, 4.02f}};
    }
}

}  // namespace

std::shared_ptr<const Mesh> house(int shape, int colours) {
    static std::array<std::shared_ptr<const Mesh>, 16> meshes;
    // The double modulo maps any number, negative ones included, to 0 to 3: 6 gives 2, and -1
    // gives -1 + 4 = 3. A plain % would leave -1 and index outside the arrays.
    const int sh = ((shape % 4) + 4) % 4, co = ((colours % 4) + 4) % 4;
    // A reference, so that the assignment at the end fills the slot itself. Shape 2 with colours 3
    // uses slot 2 * 4 + 3 = 11.
    auto& mesh = meshes[static_cast<size_t>(sh) * 4 + static_cast<size_t>(co)];
    if (mesh) return mesh;
    const Color wall = kWalls[static_cast<size_t>(co)], roof = kRoofs[static_cast<size_t>((co + sh) % 4)];
    std::vector<MeshPart> parts;
    switch (sh) {
        case 1:  // two storeys, narrow and steep
            // Walls are centred at half their height so that they stand on y = 0; a change of
            // height needs the new centre, the gable's h and houseEaves changed along with it.
            parts.push_back(part(Primitive::Cube, {0, 4, 0}, {8, 8, 8}, wall));
            gable(parts, 8, 8, 8, 45, roof);
            parts.push_back(part(Primitive::Cube, {-2.2f, 10.2f, -1.2f}, {1.0f, 2.6f, 1.0f}, kChimney));
            // The door is 0.1 thick and centred at 4.02, so it reaches 0.07 out of the wall at z =
            // 4. Flush with the wall, the two faces would flicker against each other.
            parts.push_back(part(Primitive::Cube, {0, 1.3f, 4.02f}, {1.6f, 2.6f, 0.1f}, kDoor));
            break;
        case 2:  // a wide bungalow with a porch roof over the door
            parts.push_back(part(Primitive::Cube, {0, 2.25f, 0}, {11, 4.5f, 8}, wall));
            gable(parts, 11, 4.5f, 8, 25, roof);
            // Off centre to stand between the windows of this shape: the door covers x from 0.4 to
            // 2.0, and the nearest panes end at -0.6 and begin at 2.6.
            parts.push_back(part(Primitive::Cube, {1.2f, 1.3f, 4.02f}, {1.6f, 2.6f, 0.1f}, kDoor));
            parts.push_back(part(Primitive::Cube, {1.2f, 3.0f, 4.3f}, {3.2f, 0.25f, 0.8f}, roof));
            parts.push_back(part(Primitive::Cube, {1.2f, 3.15f, 4.3f}, {3.2f, 0.1f, 0.8f}, kSnow));
            break;
        case 3:  // a cottage with a lower wing to the side
            parts.push_back(part(Primitive::Cube, {-1.5f, 2.75f, 0}, {7, 5.5f, 7}, wall));
            gable(parts, 7, 5.5f, 7, 38, roof);
            // The gable is built round x = 0 but this body is centred at -1.5, so the three parts
            // just added are shifted to match. This has to follow the gable call directly, before
            // anything else is appended.
            parts.back().position.x -= 1.5f;
            parts[parts.size() - 2].position.x -= 1.5f;
            parts[parts.size() - 3].position.x -= 1.5f;
            // The wing spans x from 2.0 to 5.4 and so starts where the main body ends, at -1.5 +
            // 3.5 = 2.0. Its flat slab of snow serves as its roof.
            parts.push_back(part(Primitive::Cube, {3.7f, 1.75f, -1.0f}, {3.4f, 3.5f, 7}, wall));
            parts.push_back(part(Primitive::Cube, {3.7f, 3.7f, -1.0f}, {3.8f, 0.4f, 7.4f}, kSnow));
            parts.push_back(part(Primitive::Cube, {0.2f, 1.3f, 3.52f}, {1.4f, 2.6f, 0.1f}, kDoor));
            parts.push_back(part(Primitive::Cube, {-3.2f, 7.2f, 1.0f}, {0.9f, 2.4f, 0.9f}, kChimney));
            break;
        default:  // a gabled family house
            parts.push_back(part(Primitive::Cube, {0, 3, 0}, {10, 6, 8}, wall));
            gable(parts, 10, 6, 8, 35, roof);
            parts.push_back(part(Primitive::Cube, {3.0f, 8.0f, -1.5f}, {1.0f, 2.5f, 1.0f}, kChimney));
            parts.push_back(part(Primitive::Cube, {0, 1.3f, 4.02f}, {1.6f, 2.6f, 0.1f}, kDoor));
            break;
    }
    mesh = make("house" + std::to_string(sh) + "_" + std::to_string(co), std::move(parts));
    return mesh;
}

// One number picks both shape and colours, which reaches four of the sixteen houses: style 1 is
// shape 1 with walls 1 and roof 2, and style 5 is the same house again.
std::shared_ptr<const Mesh> house(int style) { return house(style, style); }

// Depends on the shape alone, since the panes look the same on every wall colour. The number wraps
// as in house, so passing the same shape to both gives windows that fit.
std::shared_ptr<const Mesh> houseWindows(int shape) {
    static std::array<std::shared_ptr<const Mesh>, 4> meshes;
    const int sh = ((shape % 4) + 4) % 4;
    auto& mesh = meshes[static_cast<size_t>(sh)];
    if (mesh) return mesh;
    std::vector<MeshPart> parts;
    const Color warm = Color::rgb(255, 214, 120), frame = Color::rgb(90, 60, 40);
    for (glm::vec3 w : windowsOf(sh)) {
        parts.push_back(part(Primitive::Cube, w, {1.6f, 1.4f, 0.1f}, warm));
        // The crossbars sit 0.02 further out than the pane. On a wall at z = 4 the pane's face is
        // at 4.07 and the bars' at 4.09, which keeps them visible.
        parts.push_back(part(Primitive::Cube, w + glm::vec3(0, 0, 0.02f), {0.12f, 1.4f, 0.1f}, frame));
        parts.push_back(part(Primitive::Cube, w + glm::vec3(0, 0, 0.02f), {1.6f, 0.12f, 0.1f}, frame));
    }
    mesh = make("house_windows" + std::to_string(sh), std::move(parts));
    return mesh;
}

// Each height is the main wall's height in house plus 0.2, such as 6 + 0.2 for the default shape.
// For shape 3 it follows the main body, not the lower wing.
float houseEaves(int shape) {
    switch (((shape % 4) + 4) % 4) {
        case 1:
            return 8.2f;
        case 2:
            return 4.7f;
        case 3:
            return 5.7f;
        default:
            return 6.2f;
    }
}

std::shared_ptr<const Mesh> lamp() {
    // A static local is initialised once, on the first call, and C++ guarantees this even when
    // threads arrive together. Later calls just copy the pointer.
    static const auto m =
        make("lamp", {
                         part(Primitive::Cylinder, {0, 2.6f, 0}, {0.25f, 2.6f, 0.25f}, Color::rgb(40, 44, 56)),
                         part(Primitive::Cube, {0, 5.3f, 0}, {0.7f, 0.2f, 0.7f}, Color::rgb(40, 44, 56)),
                         part(Primitive::Sphere, {0, 5.0f, 0}, {0.7f, 0.7f, 0.7f}, Color::rgb(255, 226, 150)),
                     });
    return m;
}

std::shared_ptr<const Mesh> snowBank() {
    // Both spheres are centred close to the ground, so their lower parts are buried and what shows
    // is a low mound with its top at about y = 0.6.
    static const auto m = make(
        "snow_bank", {
                         part(Primitive::Sphere, {0, 0.1f, 0}, {1.8f, 1.0f, 1.0f}, Color::rgb(238, 243, 252)),
                         part(Primitive::Sphere, {0.1f, 0.2f, 0.25f}, {1.2f, 0.8f, 0.6f}, Color::rgb(228, 236, 248)),
                     });
    return m;
}

std::shared_ptr<const Mesh> tree() {
    // The lambda gives the static a place to name its colours and is run just once. The cones
    // narrow upwards and overlap, so no gap shows between them.
    static const auto m = [] {
        const Color green = Color::rgb(30, 100, 50), snow = Color::rgb(240, 245, 255);
        return make("tree", {
                                part(Primitive::Cylinder, {0, 0.8f, 0}, {0.5f, 0.8f, 0.5f}, Color::rgb(90, 60, 30)),
                                part(Primitive::Cone, {0, 2.0f, 0}, {4.0f, 3.0f, 4.0f}, green),
                                part(Primitive::Cone, {0, 3.8f, 0}, {3.0f, 2.6f, 3.0f}, green),
                                part(Primitive::Cone, {0, 5.4f, 0}, {1.8f, 2.0f, 1.8f}, snow),
                            });
    }();
    return m;
}

std::shared_ptr<const Mesh> gate() {
    static const auto m = [] {
        std::vector<MeshPart> parts;
        const Color gold = Color::rgb(255, 210, 60), red = Color::rgb(230, 40, 40);
        // The posts stand at 5.2 either side, inside the trigger that equipCheckpoint makes 11
        // wide. Widening the gate means widening that box, or a cart could pass between the posts
        // without touching it.
        parts.push_back(part(Primitive::Cylinder, {-5.2f, 2.5f, 0}, {0.45f, 2.5f, 0.45f}, red));
        parts.push_back(part(Primitive::Cylinder, {5.2f, 2.5f, 0}, {0.45f, 2.5f, 0.45f}, red));
        // The arch: short beams round a half circle.
        constexpr int kBeams = 9;
        for (int k = 0; k < kBeams; ++k) {
            // The half step centres each beam in its ninth of the half circle, which keeps the
            // arch symmetrical: k = 0 is at 10 degrees, k = 4 at 90 and k = 8 at 170.
            const float a = 3.14159265f * (static_cast<float>(k) + 0.5f) / kBeams;
            // An ellipse 5.2 wide and 3 high on each side of its centre at y = 5, so it springs
            // from above the posts. The middle beam, k = 4, lands at x = 0, y = 8.
            const float x = 5.2f * std::cos(a), y = 5.0f + 3.0f * std::sin(a);
            const float deg = 90.0f - a * 57.29578f;
            parts.push_back(part(Primitive::Cube, {x, y, 0}, {0.5f, 2.0f, 0.5f}, k % 2 ? red : gold, {0, 0, deg}));
        }
        parts.push_back(part(Primitive::Cube, {0, 0.02f, 0}, {10.0f, 0.04f, 1.2f}, gold));  // the line on the road
        return make("checkpoint_gate", std::move(parts));
    }();
    return m;
}

std::shared_ptr<const Mesh> arrow() {
    // Points along +z, the way a heading of zero faces. Turning the cone 90 degrees about x lays
    // its tip forward, so its y scale of 1.4 becomes length and its z scale of 0.4 thickness.
    static const auto m = [] {
        const Color c = Color::rgb(80, 230, 90);
        return make("route_arrow", {
                                       part(Primitive::Cube, {0, 0, -0.6f}, {0.8f, 0.3f, 2.0f}, c),
                                       part(Primitive::Cone, {0, 0, 0.9f}, {1.8f, 1.4f, 0.4f}, c, {90, 0, 0}),
                                   });
    }();
    return m;
}

std::shared_ptr<const Mesh> signPost() {
    // The board is 0.12 thick and centred at z = -0.08, so its +z face ends at -0.02, just behind
    // the middle of the posts.
    static const auto m = [] {
        const Color wood = Color::rgb(100, 70, 40);
        return make("sign_post", {
                                     part(Primitive::Cube, {-2.2f, 2.0f, 0}, {0.3f, 4.0f, 0.3f}, wood),
                                     part(Primitive::Cube, {2.2f, 2.0f, 0}, {0.3f, 4.0f, 0.3f}, wood),
                                     part(Primitive::Cube, {0, 4.0f, -0.08f}, {4.8f, 1.8f, 0.12f}, wood),
                                 });
    }();
    return m;
}

std::shared_ptr<const Mesh> child() {
    // The feet are at y = 0: the legs are 0.6 high and centred at 0.3, and the coat starts at 0.5
    // to overlap them.
    static const auto m = [] {
        return make("child", {
                                 part(Primitive::Cube, {0, 0.9f, 0}, {0.6f, 0.8f, 0.35f}, Color::rgb(60, 120, 200)),
                                 part(Primitive::Cube, {-0.15f, 0.3f, 0}, {0.2f, 0.6f, 0.2f}, Color::rgb(50, 50, 70)),
                                 part(Primitive::Cube, {0.15f, 0.3f, 0}, {0.2f, 0.6f, 0.2f}, Color::rgb(50, 50, 70)),
                                 part(Primitive::Sphere, {0, 1.55f, 0}, {0.5f, 0.5f, 0.5f}, Color::white()),  // face
                                 part(Primitive::Cone, {0, 1.9f, 0}, {0.5f, 0.4f, 0.5f}, Color::rgb(220, 40, 40)),
                             });
    }();
    return m;
}

std::shared_ptr<const Mesh> beacon() {
    // The column's alpha of 160 needs a material that blends to look translucent; the ball on top,
    // centred at 13, is opaque.
    static const auto m = [] {
        return make("call_beacon",
                    {
                        part(Primitive::Cylinder, {0, 6, 0}, {0.6f, 6, 0.6f}, Color::rgb(255, 230, 120, 160)),
                        part(Primitive::Sphere, {0, 13, 0}, {2, 2, 2}, Color::rgb(255, 200, 60)),
                    });
    }();
    return m;
}

std::shared_ptr<const Mesh> car(int style) {
    static std::array<std::shared_ptr<const Mesh>, 4> meshes;
    // Wrapped like the house numbers, so any style is valid and -1 gives the fourth paint.
    const size_t i = static_cast<size_t>(((style % 4) + 4) % 4);
    if (!meshes[i]) {
        static constexpr std::array<Color, 4> paint{Color::rgb(40, 90, 170), Color::rgb(200, 200, 205),
                                                    Color::rgb(170, 40, 40), Color::rgb(60, 130, 80)};
        const Color glass = Color::rgb(40, 60, 80), tyre = Color::rgb(25, 25, 28), lamp = Color::rgb(255, 240, 190),
                    rear = Color::rgb(220, 30, 30), snow = Color::rgb(245, 248, 255);
        // The body is 2.0 wide and 4.2 long, the same as the box equipTrafficCar gives a car, so a
        // new size has to be changed in both. The front is +z, where the pale lamps are.
        std::vector<MeshPart> parts{
            part(Primitive::Cube, {0, 0.75f, 0}, {2.0f, 0.8f, 4.2f}, paint[i]),
            part(Primitive::Cube, {0, 1.45f, -0.3f}, {1.8f, 0.7f, 2.2f}, glass),
            part(Primitive::Cube, {0, 1.83f, -0.3f}, {1.85f, 0.08f, 2.25f}, snow),  // snow on the roof
            part(Primitive::Cube, {-0.6f, 0.8f, 2.11f}, {0.4f, 0.2f, 0.05f}, lamp),
            part(Primitive::Cube, {0.6f, 0.8f, 2.11f}, {0.4f, 0.2f, 0.05f}, lamp),
            part(Primitive::Cube, {-0.7f, 0.85f, -2.11f}, {0.35f, 0.18f, 0.05f}, rear),
            part(Primitive::Cube, {0.7f, 0.85f, -2.11f}, {0.35f, 0.18f, 0.05f}, rear),
        };
        for (float x : {-0.95f, 0.95f})
            for (float z : {-1.35f, 1.35f})
                parts.push_back(part(Primitive::Cylinder, {x, 0.35f, z}, {0.7f, 0.12f, 0.7f}, tyre, {0, 0, 90}));
        meshes[i] = make("car" + std::to_string(i), std::move(parts));
    }
    return meshes[i];
}

std::shared_ptr<const Mesh> santa() {
    // He faces +z, with the beard in front and the brown sack behind at -0.55. The belt is 0.02
    // wider and deeper than the round body, or it would vanish inside it.
    static const auto m = [] {
        const Color red = Color::rgb(210, 30, 40), white = Color::white(), boots = Color::rgb(30, 25, 25);
        return make("santa",
                    {
                        part(Primitive::Cube, {-0.25f, 0.4f, 0}, {0.3f, 0.8f, 0.35f}, boots),
                        part(Primitive::Cube, {0.25f, 0.4f, 0}, {0.3f, 0.8f, 0.35f}, boots),
                        part(Primitive::Sphere, {0, 1.35f, 0}, {1.1f, 1.2f, 0.9f}, red),
                        part(Primitive::Cube, {0, 1.2f, 0}, {1.12f, 0.18f, 0.92f}, boots),  // belt
                        part(Primitive::Sphere, {0, 2.15f, 0}, {0.6f, 0.6f, 0.6f}, Color::rgb(250, 215, 190)),
                        part(Primitive::Sphere, {0, 1.98f, 0.2f}, {0.55f, 0.45f, 0.35f}, white),  // beard
                        part(Primitive::Cone, {0, 2.6f, 0}, {0.55f, 0.6f, 0.55f}, red),
                        part(Primitive::Sphere, {0, 2.92f, 0}, {0.18f, 0.18f, 0.18f}, white),
                        part(Primitive::Sphere, {0.2f, 1.7f, -0.55f}, {0.9f, 0.9f, 0.7f}, Color::rgb(120, 80, 40)),
                    });
    }();
    return m;
}

std::shared_ptr<const Mesh> gift() {
    // The ribbons are 1.02 against the box's 1, so they stand 0.01 proud of its faces. Where they
    // cross on top they share a height, which does not show because they share a colour.
    static const auto m = [] {
        return make("gift", {
                                part(Primitive::Cube, {0, 0.5f, 0}, {1, 1, 1}, Color::rgb(200, 40, 60)),
                                part(Primitive::Cube, {0, 0.5f, 0}, {1.02f, 1.02f, 0.2f}, Color::rgb(250, 220, 80)),
                                part(Primitive::Cube, {0, 0.5f, 0}, {0.2f, 1.02f, 1.02f}, Color::rgb(250, 220, 80)),
                                part(Primitive::Sphere, {0, 1.1f, 0}, {0.35f, 0.25f, 0.35f}, Color::rgb(250, 220, 80)),
                            });
    }();
    return m;
}

std::shared_ptr<const Mesh> sparkle() {
    static const auto m = [] {
        std::vector<MeshPart> parts;
        const Color gold = Color::rgb(255, 225, 110), white = Color::rgb(255, 255, 240);
        for (int k = 0; k < 10; ++k) {
            // Ten cubes, 36 degrees apart, alternate between an outer white ring and an inner gold
            // one while their height cycles through four steps. For k = 5 the angle is 180, the
            // radius 1.8 and y = 1.35.
            const float a = 6.2831853f * static_cast<float>(k) / 10.0f;
            const float r = k % 2 ? 1.8f : 2.6f, y = 1.0f + 0.35f * static_cast<float>(k % 4);
            parts.push_back(part(Primitive::Cube, {r * std::cos(a), y, r * std::sin(a)}, {0.35f, 0.35f, 0.35f},
                                 k % 2 ? gold : white, {45, static_cast<float>(k) * 36.0f, 45}));
        }
        return make("sparkle", std::move(parts));
    }();
    return m;
}

std::shared_ptr<const Mesh> dust() {
    // An alpha of 200 makes the puffs slightly see-through when the material blends.
    static const auto m = [] {
        const Color snow = Color::rgb(235, 240, 250, 200);
        return make("dust", {
                                part(Primitive::Sphere, {-0.3f, 0.15f, 0}, {0.5f, 0.3f, 0.5f}, snow),
                                part(Primitive::Sphere, {0.3f, 0.2f, -0.3f}, {0.4f, 0.3f, 0.4f}, snow),
                            });
    }();
    return m;
}

// Position, heading and scale are local, so with a parent they are relative to it. The mesh
// pointer is moved in, not the mesh copied, and the returned object lets the caller add more
// components.
GameObject& addMesh(Scene& s, GameObject* parent, const std::string& name, std::shared_ptr<const Mesh> mesh,
                    std::shared_ptr<Material> mat, glm::vec3 position, float headingDegrees, glm::vec3 scale) {
    auto& go = s.create(name, parent);
    go.transform().localPosition = position;
    go.transform().localRotation = heading(headingDegrees);
    go.transform().localScale = scale;
    auto& r = go.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::move(mat);
    return go;
}

}  // namespace jc::scenes::props

namespace jc::scenes::props {

// The map's markers, seen from straight above; each about 2 units across before scaling.
std::shared_ptr<const Mesh> mapCart() {
    // Seen from above, height decides what covers what: the white disc lies 0.1 lower and shows as
    // a rim round the red arrow, which points to +z like the cart itself.
    static const auto m = make(
        "map_cart", {
                        part(Primitive::Cylinder, {0, -0.1f, 0}, {2.6f, 0.05f, 2.6f}, Color::rgb(255, 255, 255)),
                        part(Primitive::Cube, {0, 0, -0.35f}, {0.8f, 0.2f, 1.3f}, Color::rgb(230, 30, 40)),
                        part(Primitive::Cone, {0, 0, 0.75f}, {1.9f, 1.1f, 0.3f}, Color::rgb(230, 30, 40), {90, 0, 0}),
                    });
    return m;
}

std::shared_ptr<const Mesh> mapHouse() {
    // The square's diagonal is 1.75 * 1.41 = 2.47, less than the disc's 2.8, so its corners stay
    // inside the white.
    static const auto m =
        make("map_house", {
                              part(Primitive::Cylinder, {0, -0.1f, 0}, {2.8f, 0.05f, 2.8f}, Color::rgb(255, 255, 255)),
                              // A square block, unlike the cart's arrow and the checkpoint's ring; a green
                              // dark enough to stand out from its white disc.
                              part(Primitive::Cube, {0, 0, 0}, {1.75f, 0.2f, 1.75f}, Color::rgb(20, 130, 50)),
                          });
    return m;
}

std::shared_ptr<const Mesh> mapCheckpoint() {
    // The dark disc lies 0.05 above the yellow one and covers its middle, leaving a ring (2.2 -
    // 1.2) / 2 = 0.5 wide.
    static const auto m = make(
        "map_checkpoint", {
                              part(Primitive::Cylinder, {0, 0, 0}, {2.2f, 0.05f, 2.2f}, Color::rgb(255, 210, 40)),
                              part(Primitive::Cylinder, {0, 0.05f, 0}, {1.2f, 0.05f, 1.2f}, Color::rgb(30, 40, 70)),
                          });
    return m;
}

// The list is kept by hand: a new builder, cart, house shape or car style has to be added here or
// to the loop limits, which match the modulos used above.
std::vector<std::shared_ptr<const Mesh>> all() {
    std::vector<std::shared_ptr<const Mesh>> out;
    for (int i = 0; i < 7; ++i) {
        const CartLook& look = cartLook(i);
        out.push_back(look.body);
        // Animals can repeat within a team or between carts, so one is added when its pointer is
        // not in the list yet. Two equal meshes built separately would both go in.
        for (const TeamMember& animal : look.team)
            if (std::none_of(out.begin(), out.end(), [&](const auto& m) { return m == animal.mesh; }))
                out.push_back(animal.mesh);
    }
    for (const auto& m : {seatedSanta(), tree(), lamp(), snowBank(), gate(), arrow(), signPost(), child(), beacon(),
                          santa(), gift(), sparkle(), dust(), mapCart(), mapHouse(), mapCheckpoint()})
        out.push_back(m);
    for (int shape = 0; shape < 4; ++shape) {
        out.push_back(houseWindows(shape));
        for (int colours = 0; colours < 4; ++colours) out.push_back(house(shape, colours));
    }
    for (int style = 0; style < 4; ++style) out.push_back(car(style));
    // The ground is made from the game's town data, unlike the props above, whose sizes are
    // constants in the code.
    out.push_back(scenes::townGround(gameTownData()));
    return out;
}

}  // namespace jc::scenes::props
