/*
 * Builds the look of seven carts out of coloured primitives and puts a chosen one into a scene.
 * Parts, each with a position, a size, a colour and optional degrees of rotation, are gathered in
 * a list and handed to make, which returns a mesh. makeLooks joins body, seat and team for each
 * cart; cartLook builds that table at its first call and keeps it. addCartModel reads one entry
 * and creates the body, driver, animals and reins under the cart's object. In these models +z is
 * forward and -x is left.
 */
#include "scenes/cart_models.hpp"

#include "game/world/line.hpp"
#include "scenes/level_props.hpp"

#include <algorithm>
#include <array>

namespace jc::scenes {

using props::make;
using props::part;
using Parts = std::vector<MeshPart>;

namespace {

constexpr Color kTyre = Color::rgb(28, 28, 32), kDark = Color::rgb(45, 45, 52), kGold = Color::rgb(240, 195, 70),
                kWhite = Color::rgb(245, 245, 250), kLamp = Color::rgb(255, 240, 180), kWood = Color::rgb(120, 80, 45),
                kSkin = Color::rgb(250, 215, 190), kSantaRed = Color::rgb(210, 30, 40);

// A wheel across the cart at (x, y, z): radius `r`, `width` wide, with its hub.
void wheel(Parts& parts, glm::vec3 at, float r, float width, Color hub) {
    // The cylinder is two units long at scale 1, hence half of `width`, and one unit across, hence
    // twice the radius. The 90 degrees about z lay its axis across the cart. With y equal to the
    // radius, as the callers pass it, the tyre just touches the ground at y = 0.
    parts.push_back(part(Primitive::Cylinder, at, {2.0f * r, width * 0.5f, 2.0f * r}, kTyre, {0, 0, 90}));
    const float side = at.x < 0.0f ? -1.0f : 1.0f;
    // The hub is as long as the tyre but moved outward by 4% of the width, 0.028 for a width of
    // 0.7. That lifts its outer face clear of the tyre's; in the same plane the two would flicker.
    parts.push_back(part(Primitive::Cylinder, at + glm::vec3(side * width * 0.04f, 0, 0),
                         {0.9f * r, width * 0.5f, 0.9f * r}, hub, {0, 0, 90}));
}

// A steering wheel at `at`, leaning back toward the driver.
void steeringWheel(Parts& parts, glm::vec3 at, float size) {
    parts.push_back(part(Primitive::Torus, at, {size, size, size}, kDark, {-60, 0, 0}));
    parts.push_back(part(Primitive::Cube, at + glm::vec3(0, -0.2f, 0.25f), {0.08f, 0.08f, 0.5f}, kDark, {-30, 0, 0}));
}

// A wrapped present: a box with its ribbon both ways.
void present(Parts& parts, glm::vec3 at, glm::vec3 size, Color paper, Color ribbon, float yaw = 0.0f) {
    // `at` is the centre of the box, so a present rests on a surface when its y is that height
    // plus half its own: the jeep's 0.6 high one at 2.4 has its bottom at 2.1, the top of the
    // body.
    parts.push_back(part(Primitive::Cube, at, size, paper, {0, yaw, 0}));
    // Each band is 2% larger than the box in height and along its run, so it shows just outside
    // the paper, and covers 22% of the other side. Box and bands turn by the same yaw about the
    // same centre, which keeps the ribbon in place.
    parts.push_back(part(Primitive::Cube, at, {size.x * 1.02f, size.y * 1.02f, size.z * 0.22f}, ribbon, {0, yaw, 0}));
    parts.push_back(part(Primitive::Cube, at, {size.x * 0.22f, size.y * 1.02f, size.z * 1.02f}, ribbon, {0, yaw, 0}));
}

// A sleigh's colours: its body, its trim and runners, its seat.
struct SleighPaint {
    // The sleighs give these three by position and all have one type, so reordering them still
    // compiles and paints the wrong parts.
    Color body, trim, cushion;
};

// A sleigh on curled runners from z = -2.3 to its dash at 1.5, Santa's seat at the back and his
// sack of gifts behind it; a pole runs forward to `poleEnd` with a crossbar at each `bars` z.
Parts sleigh(const SleighPaint& c, float poleEnd, std::initializer_list<float> bars, float barWidth) {
    Parts p;
    for (float x : {-0.9f, 0.9f}) {
        p.push_back(part(Primitive::Cube, {x, 0.1f, -0.4f}, {0.14f, 0.14f, 3.8f}, c.trim));            // runner
        p.push_back(part(Primitive::Torus, {x, 0.5f, 1.5f}, {0.9f, 0.5f, 0.9f}, c.trim, {0, 0, 90}));  // its curl
        for (float z : {-1.8f, 0.8f}) p.push_back(part(Primitive::Cube, {x, 0.42f, z}, {0.1f, 0.55f, 0.1f}, c.trim));
        p.push_back(part(Primitive::Cube, {x * 1.05f, 1.5f, -0.6f}, {0.14f, 0.5f, 3.0f}, c.body));      // side
        p.push_back(part(Primitive::Cube, {x * 1.05f, 1.77f, -0.6f}, {0.2f, 0.07f, 3.0f}, c.trim));     // its rail
        p.push_back(part(Primitive::Sphere, {x * 1.05f, 1.85f, 0.9f}, {0.22f, 0.22f, 0.22f}, c.trim));  // knob
    }
    p.push_back(part(Primitive::Cube, {0, 0.95f, -0.5f}, {2.0f, 0.7f, 3.4f}, c.body));            // tub
    p.push_back(part(Primitive::Cube, {0, 1.3f, 1.3f}, {2.0f, 0.9f, 0.3f}, c.body, {25, 0, 0}));  // dash
    p.push_back(part(Primitive::Cube, {0, 1.72f, 1.5f}, {2.05f, 0.08f, 0.14f}, c.trim, {25, 0, 0}));
    // A low back, so that the chase camera sees Santa and his team over it.
    p.push_back(part(Primitive::Cube, {0, 1.5f, -1.9f}, {2.0f, 0.8f, 0.3f}, c.body));
    p.push_back(part(Primitive::Cylinder, {0, 1.92f, -1.9f}, {0.3f, 1.02f, 0.3f}, c.trim, {0, 0, 90}));
    // The cushion's top is at 1.48 and kSleighSeat puts the driver at 1.5; raise one and the other
    // must follow.
    p.push_back(part(Primitive::Cube, {0, 1.38f, -1.15f}, {1.7f, 0.2f, 1.0f}, c.cushion));
    // The sack of gifts on the seat beside Santa, a present or two showing at its mouth.
    p.push_back(part(Primitive::Sphere, {0.56f, 1.85f, -1.35f}, {0.62f, 0.8f, 0.62f}, Color::rgb(150, 95, 55)));
    p.push_back(part(Primitive::Sphere, {0.56f, 2.25f, -1.35f}, {0.25f, 0.16f, 0.25f}, kGold));
    present(p, {0.45f, 2.42f, -1.35f}, {0.3f, 0.3f, 0.3f}, Color::rgb(40, 150, 80), kGold, 20.0f);
    present(p, {0.68f, 2.38f, -1.3f}, {0.26f, 0.26f, 0.26f}, Color::rgb(50, 100, 210), kWhite, -15.0f);
    // The pole to the team and the crossbars the traces hang from.
    const float from = 1.45f;
    // The centre is the mean of the two ends and the length their difference: a poleEnd of 4.1
    // gives a centre of 2.775 and a length of 2.65. poleEnd must exceed 1.45, or the length turns
    // negative.
    p.push_back(part(Primitive::Cube, {0, 0.9f, (from + poleEnd) * 0.5f}, {0.12f, 0.12f, poleEnd - from}, kWood));
    for (float z : bars) p.push_back(part(Primitive::Cube, {0, 0.95f, z}, {barWidth, 0.1f, 0.1f}, kWood));
    return p;
}

// The origin is not the middle of the cart: the axles are at z = -0.8 and 4.0 and the body is
// centred between them at 1.6. The driver's place in makeLooks is measured from the same origin,
// so moving the seats here means changing it there.
std::shared_ptr<const Mesh> monsterJeep() {
    const Color body = Color::rgb(200, 30, 40), fender = Color::rgb(40, 40, 46);
    Parts p;
    for (float x : {-0.92f, 0.92f})
        for (float z : {-0.8f, 4.0f}) {
            wheel(p, {x, 0.8f, z}, 0.8f, 0.7f, kGold);
            p.push_back(part(Primitive::Cube, {x, 1.72f, z}, {0.7f, 0.16f, 1.9f}, fender));
        }
    p.push_back(part(Primitive::Cube, {0, 1.0f, 1.6f}, {1.3f, 0.35f, 5.8f}, kDark));  // chassis
    p.push_back(part(Primitive::Cube, {0, 1.75f, 1.6f}, {1.95f, 0.7f, 5.6f}, body));
    p.push_back(part(Primitive::Cube, {0, 2.2f, 3.55f}, {1.9f, 0.3f, 1.7f}, body));     // bonnet
    // The front is layered outward to keep the faces apart: the body ends at 4.4, the grille at
    // 4.45 and its bars at 4.48.
    p.push_back(part(Primitive::Cube, {0, 1.85f, 4.42f}, {1.5f, 0.6f, 0.06f}, kDark));  // grille
    for (float y : {1.7f, 1.85f, 2.0f}) p.push_back(part(Primitive::Cube, {0, y, 4.46f}, {1.4f, 0.05f, 0.04f}, kGold));
    p.push_back(
        part(Primitive::Sphere, {0, 2.2f, 4.5f}, {0.32f, 0.32f, 0.32f}, Color::rgb(255, 40, 40)));  // its red nose
    for (float x : {-0.72f, 0.72f})
        p.push_back(part(Primitive::Cylinder, {x, 1.9f, 4.45f}, {0.34f, 0.04f, 0.34f}, kLamp, {90, 0, 0}));
    p.push_back(part(Primitive::Cube, {0, 1.3f, 4.75f}, {2.1f, 0.14f, 0.14f}, kGold));  // bull bar
    for (float x : {-0.6f, 0.6f}) p.push_back(part(Primitive::Cube, {x, 1.65f, 4.75f}, {0.12f, 0.7f, 0.12f}, kGold));
    // The windscreen's frame, the seats and the wheel.
    for (float x : {-0.9f, 0.9f})
        p.push_back(part(Primitive::Cube, {x, 2.75f, 2.55f}, {0.08f, 0.9f, 0.08f}, kDark, {-15, 0, 0}));
    // Joins the tops of the leaning posts. A post is 0.9 long and tilted 15 degrees back, so its
    // top is 0.45 * cos 15 = 0.435 above and 0.45 * sin 15 = 0.116 behind its centre: y 3.185, z
    // 2.434. A new tilt needs a new place here.
    p.push_back(part(Primitive::Cube, {0, 3.18f, 2.43f}, {1.88f, 0.08f, 0.08f}, kDark));
    for (float x : {-0.45f, 0.45f}) {
        p.push_back(part(Primitive::Cube, {x, 2.2f, 1.0f}, {0.8f, 0.25f, 0.8f}, kDark));
        p.push_back(part(Primitive::Cube, {x, 2.5f, 0.6f}, {0.8f, 0.5f, 0.12f}, kDark));
    }
    steeringWheel(p, {-0.45f, 2.85f, 1.75f}, 0.45f);
    // A roll bar with a pair of antlers on it, and gifts in the back.
    for (float x : {-0.95f, 0.95f})
        p.push_back(part(Primitive::Cylinder, {x, 2.8f, 0.1f}, {0.12f, 0.7f, 0.12f}, kGold));
    // The scale of 0.95 reaches that far to each side and so meets the posts, whose tops are at
    // 2.8 + 0.7 = 3.5.
    p.push_back(part(Primitive::Cylinder, {0, 3.5f, 0.1f}, {0.12f, 0.95f, 0.12f}, kGold, {0, 0, 90}));
    for (float side : {-1.0f, 1.0f}) {
        const Color antler = Color::rgb(150, 100, 60);
        p.push_back(
            part(Primitive::Cylinder, {side * 0.55f, 3.85f, 0.1f}, {0.08f, 0.35f, 0.08f}, antler, {0, 0, -side * 25}));
        p.push_back(
            part(Primitive::Cylinder, {side * 0.78f, 3.95f, 0.1f}, {0.06f, 0.18f, 0.06f}, antler, {0, 0, -side * 70}));
    }
    present(p, {0.3f, 2.4f, -0.6f}, {0.8f, 0.6f, 0.7f}, Color::rgb(40, 150, 80), kGold, 10.0f);
    present(p, {-0.35f, 2.35f, -0.7f}, {0.6f, 0.5f, 0.6f}, Color::rgb(60, 110, 220), kWhite, -20.0f);
    // The back: the spare wheel, the tail lamps and a bumper.
    p.push_back(part(Primitive::Cylinder, {0, 1.75f, -1.32f}, {0.8f, 0.12f, 0.8f}, kTyre, {90, 0, 0}));
    p.push_back(part(Primitive::Cylinder, {0, 1.75f, -1.36f}, {0.36f, 0.12f, 0.36f}, kGold, {90, 0, 0}));
    for (float x : {-0.78f, 0.78f})
        p.push_back(part(Primitive::Cube, {x, 1.9f, -1.22f}, {0.3f, 0.2f, 0.04f}, Color::rgb(230, 40, 40)));
    p.push_back(part(Primitive::Cube, {0, 1.25f, -1.35f}, {2.0f, 0.14f, 0.14f}, kGold));
    return make("cart_monster_jeep", std::move(p));
}

std::shared_ptr<const Mesh> fourSeatVan() {
    const Color body = Color::rgb(40, 130, 80), roof = Color::rgb(240, 240, 240), seat = Color::rgb(150, 40, 40);
    Parts p;
    for (float x : {-0.95f, 0.95f})
        for (float z : {-0.7f, 3.9f}) wheel(p, {x, 0.5f, z}, 0.5f, 0.4f, Color::rgb(200, 200, 205));
    p.push_back(part(Primitive::Cube, {0, 1.0f, 1.6f}, {2.1f, 0.9f, 6.4f}, body));
    p.push_back(part(Primitive::Cube, {0, 1.55f, 4.1f}, {2.05f, 0.2f, 1.4f}, body));  // bonnet
    for (float z : {-1.65f, 4.85f}) p.push_back(part(Primitive::Cube, {0, 0.7f, z}, {2.15f, 0.3f, 0.15f}, kDark));
    for (float x : {-0.7f, 0.7f}) p.push_back(part(Primitive::Cube, {x, 1.15f, 4.81f}, {0.4f, 0.2f, 0.04f}, kLamp));
    for (float x : {-1.06f, 1.06f}) p.push_back(part(Primitive::Cube, {x, 1.15f, 1.6f}, {0.02f, 0.15f, 6.2f}, roof));
    // An open cab: the roof on its pillars over two rows of seats, Santa at the front left.
    p.push_back(part(Primitive::Cube, {0, 2.8f, 1.9f}, {2.05f, 0.14f, 3.7f}, roof));
    for (float x : {-0.97f, 0.97f}) {
        p.push_back(part(Primitive::Cube, {x, 2.12f, 3.6f}, {0.1f, 1.3f, 0.1f}, roof, {-20, 0, 0}));
        for (float z : {1.9f, 0.15f}) p.push_back(part(Primitive::Cube, {x, 2.12f, z}, {0.12f, 1.3f, 0.12f}, roof));
    }
    // The front row at 2.5 is where makeLooks seats Santa; its cushion's top, 1.65, lies just
    // under his seat height of 1.7.
    for (float z : {2.5f, 1.0f}) {
        p.push_back(part(Primitive::Cube, {0, 1.55f, z}, {1.9f, 0.2f, 0.7f}, seat));
        p.push_back(part(Primitive::Cube, {0, 1.95f, z - 0.38f}, {1.9f, 0.7f, 0.14f}, seat));
    }
    steeringWheel(p, {-0.45f, 2.2f, 3.15f}, 0.4f);
    // Gifts on the back seat and in the load bed, and a Christmas tree tied on the roof.
    present(p, {0.45f, 1.95f, 1.05f}, {0.55f, 0.6f, 0.5f}, Color::rgb(220, 60, 60), kGold, 15.0f);
    present(p, {-0.4f, 1.8f, 1.05f}, {0.5f, 0.35f, 0.5f}, Color::rgb(240, 200, 60), Color::rgb(200, 40, 40));
    present(p, {0.4f, 1.8f, -0.9f}, {0.8f, 0.7f, 0.8f}, Color::rgb(60, 110, 220), kWhite, 10.0f);
    present(p, {-0.45f, 1.75f, -0.6f}, {0.7f, 0.6f, 0.7f}, Color::rgb(230, 120, 40), kWhite, -12.0f);
    // A turn of 90 degrees about x points the tip forward. The lowest side comes to 3.3 - 0.45 =
    // 2.85 against a roof top of 2.87, so the tree lies on the roof with no gap.
    p.push_back(part(Primitive::Cone, {0, 3.3f, 2.1f}, {0.9f, 2.6f, 0.9f}, Color::rgb(30, 110, 55), {90, 0, 0}));
    p.push_back(part(Primitive::Cylinder, {0, 3.3f, 0.55f}, {0.16f, 0.3f, 0.16f}, kWood, {90, 0, 0}));
    for (float z : {1.4f, 2.6f}) p.push_back(part(Primitive::Cube, {0, 3.08f, z}, {0.95f, 0.45f, 0.06f}, kSantaRed));
    return make("cart_four_seat_van", std::move(p));
}

std::shared_ptr<const Mesh> voltRacer() {
    const Color body = Color::rgb(120, 60, 190), wing = Color::rgb(245, 245, 250), volt = Color::rgb(255, 225, 40),
                glow = Color::rgb(90, 230, 255);
    Parts p;
    for (float x : {-0.95f, 0.95f})
        for (float z : {-0.9f, 4.0f}) wheel(p, {x, 0.55f, z}, 0.55f, 0.6f, wing);
    p.push_back(part(Primitive::Cube, {0, 0.75f, 1.2f}, {1.2f, 0.6f, 5.0f}, body));
    p.push_back(part(Primitive::Wedge, {0, 0.68f, 4.5f}, {1.0f, 0.45f, 1.6f}, body));  // the nose, falling forward
    p.push_back(part(Primitive::Cube, {0, 0.35f, 5.25f}, {2.4f, 0.08f, 0.5f}, wing));
    for (float x : {-1.2f, 1.2f}) {
        p.push_back(part(Primitive::Cube, {x, 0.48f, 5.25f}, {0.06f, 0.3f, 0.55f}, body));
        p.push_back(part(Primitive::Cube, {x * 0.72f, 0.7f, 0.9f}, {0.6f, 0.5f, 2.2f}, body));  // side pod
        // A lightning bolt down each pod.
        const float s = x < 0.0f ? -1.0f : 1.0f;
        p.push_back(part(Primitive::Cube, {s * 1.03f, 0.8f, 1.15f}, {0.02f, 0.1f, 0.7f}, volt, {-30, 0, 0}));
        p.push_back(part(Primitive::Cube, {s * 1.03f, 0.7f, 0.75f}, {0.02f, 0.1f, 0.7f}, volt, {-30, 0, 0}));
        p.push_back(part(Primitive::Cube, {s * 1.03f, 0.75f, 0.95f}, {0.02f, 0.1f, 0.35f}, volt, {35, 0, 0}));
    }
    // A dark panel marks the opening without cutting one: its top at 1.08 is 0.03 above the body.
    // The driver's seat height of 0.95 is below the body's top, which sinks him into the car.
    p.push_back(part(Primitive::Cube, {0, 1.06f, 1.9f}, {0.75f, 0.04f, 1.3f}, kDark));  // the cockpit
    p.push_back(part(Primitive::Cube, {0, 1.07f, 3.3f}, {0.15f, 0.03f, 1.6f}, glow));
    steeringWheel(p, {0, 1.4f, 2.45f}, 0.35f);
    p.push_back(part(Primitive::Cube, {0, 1.2f, 0.15f}, {0.6f, 0.55f, 1.6f}, body));  // behind the driver
    p.push_back(part(Primitive::Cube, {0, 1.75f, -1.6f}, {2.2f, 0.1f, 0.6f}, wing));  // the rear wing
    for (float x : {-0.5f, 0.5f}) p.push_back(part(Primitive::Cube, {x, 1.3f, -1.5f}, {0.08f, 0.8f, 0.3f}, body));
    for (float x : {-1.1f, 1.1f}) p.push_back(part(Primitive::Cube, {x, 1.7f, -1.6f}, {0.06f, 0.4f, 0.7f}, body));
    p.push_back(part(Primitive::Cube, {0, 1.85f, -1.6f}, {1.2f, 0.04f, 0.3f}, volt));
    return make("cart_volt_racer", std::move(p));
}

// `antlers` scales the length and reach of the antlers only; the body and their thickness stay the
// same. The doe passes 0.7 and the stag 1.3, with other colours, so each has a mesh of its own.
std::shared_ptr<const Mesh> reindeerMesh(const std::string& name, Color fur, Color belly, float antlers) {
    const Color dark = Color::rgb(60, 40, 25), antler = Color::rgb(225, 205, 165), collar = Color::rgb(200, 30, 40);
    Parts p{
        part(Primitive::Capsule, {0, 1.15f, 0}, {0.7f, 0.75f, 0.72f}, fur, {90, 0, 0}),
        part(Primitive::Sphere, {0, 1.0f, 0.05f}, {0.6f, 0.5f, 1.2f}, belly),
        part(Primitive::Sphere, {0, 1.2f, 0.62f}, {0.55f, 0.6f, 0.4f}, kWhite),          // chest
        part(Primitive::Cube, {0, 1.6f, 0.78f}, {0.32f, 0.7f, 0.35f}, fur, {30, 0, 0}),  // neck
        part(Primitive::Cube, {0, 1.95f, 0.98f}, {0.36f, 0.36f, 0.5f}, fur),             // head
        part(Primitive::Cube, {0, 1.88f, 1.25f}, {0.28f, 0.26f, 0.3f}, belly),           // muzzle
        part(Primitive::Sphere, {0, 1.9f, 1.41f}, {0.16f, 0.16f, 0.16f}, Color::rgb(235, 30, 30)),
        part(Primitive::Sphere, {0, 1.3f, -0.8f}, {0.18f, 0.22f, 0.15f}, kWhite),  // tail
        part(Primitive::Torus, {0, 1.5f, 0.62f}, {0.55f, 0.55f, 0.55f}, collar, {60, 0, 0}),
        part(Primitive::Sphere, {0, 1.32f, 0.84f}, {0.14f, 0.14f, 0.14f}, kGold),  // its bell
    };
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(part(Primitive::Sphere, {side * 0.17f, 2.02f, 1.1f}, {0.07f, 0.07f, 0.07f}, kTyre));
        p.push_back(part(Primitive::Cube, {side * 0.25f, 2.1f, 0.86f}, {0.22f, 0.08f, 0.12f}, fur, {0, 0, side * 20}));
        // Centre height and half length both grow by 0.32 * antlers, so the root stays near 2.1,
        // inside the head, whose top is at 2.13. At 0.7 the centre is 2.324 and the half length
        // 0.224; at 1.3 they are 2.516 and 0.416. The two branches shift with the same factor to
        // follow the beam.
        p.push_back(part(Primitive::Cylinder, {side * 0.17f, 2.1f + 0.32f * antlers, 0.85f},
                         {0.06f, 0.32f * antlers, 0.06f}, antler, {-10, 0, -side * 22}));
        p.push_back(part(Primitive::Cylinder, {side * (0.2f + 0.2f * antlers), 2.2f + 0.5f * antlers, 0.95f},
                         {0.05f, 0.16f * antlers, 0.05f}, antler, {30, 0, -side * 55}));
        p.push_back(part(Primitive::Cylinder, {side * (0.15f + 0.1f * antlers), 2.1f + 0.25f * antlers, 1.0f},
                         {0.05f, 0.12f * antlers, 0.05f}, antler, {50, 0, -side * 10}));
        for (float z : {-0.5f, 0.5f}) {
            p.push_back(part(Primitive::Cube, {side * 0.2f, 0.45f, z}, {0.14f, 0.85f, 0.14f}, fur));
            // The hooves reach down to y = 0, so an animal placed at height 0 stands on the
            // ground.
            p.push_back(part(Primitive::Cube, {side * 0.2f, 0.05f, z + 0.03f}, {0.17f, 0.1f, 0.2f}, dark));
        }
    }
    return make(name, std::move(p));
}

// Laid out like the reindeer, feet at y = 0 and facing +z, so pairs can place either. The tail's
// -130 degrees slope it down and back.
std::shared_ptr<const Mesh> wolfMesh() {
    const Color fur = Color::rgb(235, 238, 245), shade = Color::rgb(190, 196, 210), eye = Color::rgb(255, 190, 40);
    Parts p{
        part(Primitive::Capsule, {0, 0.75f, 0}, {0.5f, 0.6f, 0.55f}, fur, {90, 0, 0}),
        part(Primitive::Sphere, {0, 0.85f, 0.45f}, {0.6f, 0.62f, 0.5f}, kWhite),  // the ruff
        part(Primitive::Cube, {0, 1.08f, 0.75f}, {0.38f, 0.34f, 0.4f}, fur),      // head
        part(Primitive::Cube, {0, 0.99f, 1.02f}, {0.2f, 0.17f, 0.3f}, shade),     // snout
        part(Primitive::Sphere, {0, 1.02f, 1.18f}, {0.09f, 0.08f, 0.08f}, kTyre),
        part(Primitive::Capsule, {0, 0.68f, -0.8f}, {0.17f, 0.3f, 0.17f}, shade, {-130, 0, 0}),  // tail
        part(Primitive::Torus, {0, 0.78f, 0.15f}, {0.62f, 0.5f, 0.62f}, Color::rgb(200, 30, 40), {90, 0, 0}),
    };
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(part(Primitive::Cone, {side * 0.12f, 1.33f, 0.7f}, {0.13f, 0.22f, 0.1f}, shade));
        p.push_back(part(Primitive::Sphere, {side * 0.1f, 1.13f, 0.95f}, {0.06f, 0.05f, 0.05f}, eye));
        for (float z : {-0.38f, 0.4f})
            p.push_back(part(Primitive::Cube, {side * 0.15f, 0.3f, z}, {0.12f, 0.6f, 0.12f}, fur));
    }
    return make("wolf", std::move(p));
}

std::shared_ptr<const Mesh> bearMesh() {
    const Color fur = Color::rgb(242, 240, 230), shade = Color::rgb(215, 210, 195), dark = Color::rgb(30, 28, 30);
    Parts p{
        part(Primitive::Capsule, {0, 1.2f, 0}, {1.3f, 1.1f, 1.2f}, fur, {90, 0, 0}),
        part(Primitive::Sphere, {0, 1.5f, 0.5f}, {1.25f, 1.1f, 1.1f}, fur),        // shoulders
        part(Primitive::Sphere, {0, 1.5f, 1.3f}, {0.75f, 0.65f, 0.8f}, fur),       // head
        part(Primitive::Sphere, {0, 1.38f, 1.65f}, {0.42f, 0.34f, 0.42f}, shade),  // snout
        part(Primitive::Sphere, {0, 1.46f, 1.86f}, {0.15f, 0.12f, 0.1f}, dark),
        part(Primitive::Cube, {0, 1.2f, 1.72f}, {0.3f, 0.08f, 0.2f}, Color::rgb(190, 40, 50)),  // the growl
        part(Primitive::Sphere, {0, 1.35f, -1.15f}, {0.25f, 0.25f, 0.2f}, fur),                 // tail
        part(Primitive::Torus, {0, 1.55f, 0.85f}, {1.15f, 0.8f, 1.15f}, Color::rgb(200, 30, 40), {80, 0, 0}),
        part(Primitive::Sphere, {0, 1.0f, 1.2f}, {0.2f, 0.2f, 0.2f}, kGold),
    };
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(part(Primitive::Sphere, {side * 0.17f, 1.66f, 1.63f}, {0.08f, 0.08f, 0.06f}, dark));
        // Brows drawn down toward the nose: he is angry.
        p.push_back(
            part(Primitive::Cube, {side * 0.17f, 1.77f, 1.62f}, {0.24f, 0.06f, 0.06f}, dark, {0, 0, side * 22}));
        p.push_back(part(Primitive::Sphere, {side * 0.3f, 1.85f, 1.1f}, {0.2f, 0.2f, 0.14f}, shade));
        for (float z : {-0.7f, 0.75f}) {
            // The cylinder's 0.45 is half its length, so the leg runs from 0 to 0.9; the paw
            // shares its ground level and sits 0.2 forward.
            p.push_back(part(Primitive::Cylinder, {side * 0.42f, 0.45f, z}, {0.42f, 0.45f, 0.46f}, fur));
            p.push_back(part(Primitive::Cube, {side * 0.42f, 0.06f, z + 0.2f}, {0.4f, 0.12f, 0.2f}, shade));
        }
    }
    return make("polar_bear", std::move(p));
}

// A team in pairs: `rows` pairs, `apart` across, the rearmost pair at `first` and each next one
// `step` ahead; named `kind` and numbered left then right from the back.
std::vector<TeamMember> pairs(const std::string& kind, const std::shared_ptr<const Mesh>& mesh, int rows, float apart,
                              float first, float step, float scale, glm::vec3 collar) {
    std::vector<TeamMember> team;
    for (int r = 0; r < rows; ++r)
        for (float side : {-1.0f, 1.0f}) {
            // Taking the size before the push numbers the members from 0. Two rows starting at 2.8
            // with a step of 1.64 give 0 and 1 at z = 2.8, then 2 and 3 at 4.44.
            const int n = static_cast<int>(team.size());
            // `kind` must hold no digit, since addCartModel cuts the name at its first one. The
            // members share one mesh.
            team.push_back({kind + std::to_string(n),
                            mesh,
                            {side * apart * 0.5f, 0.0f, first + step * static_cast<float>(r)},
                            scale,
                            collar});
        }
    return team;
}

// Left of the middle to leave room for the sack. Santa's coat reaches 0.5 to each side, so to x =
// 0.22 here, and the sack begins at 0.56 - 0.31 = 0.25.
constexpr glm::vec3 kSleighSeat{-0.28f, 1.5f, -1.1f};
// The centre of the collar ring in reindeerMesh, in the animal's own space before its scale.
// Moving the ring means moving this point too, or the rein ends beside it.
constexpr glm::vec3 kReindeerCollar{0.0f, 1.5f, 0.62f};

// The index is the number cartLook takes. Body, seat and team come first in each entry; an empty
// team gives a cart without animals or reins.
std::array<CartLook, 7> makeLooks() {
    std::array<CartLook, 7> looks;
    looks[0] = {monsterJeep(), {-0.45f, 2.25f, 1.0f}, {}, -1.2f, 1.75f};
    looks[1] = {fourSeatVan(), {-0.45f, 1.7f, 2.5f}, {}, -1.65f, 1.1f};
    looks[2] = {
        make("cart_vixen_sleigh",
             sleigh({Color::rgb(200, 30, 40), kGold, Color::rgb(120, 20, 30)}, 4.1f, {3.1f}, 1.9f)),
        kSleighSeat,
        pairs("Reindeer", reindeerMesh("reindeer_doe", Color::rgb(175, 120, 75), Color::rgb(225, 195, 150), 0.7f), 1,
              1.5f, 4.1f, 0.0f, 1.0f, kReindeerCollar),
        -2.3f, 0.9f};
    looks[3] = {voltRacer(), {0.0f, 0.95f, 1.7f}, {}, -1.35f, 0.8f};
    // The stags' scale of 0.85 applies to the figure and its collar point, not to the spacing,
    // which is in the cart's units. The crossbars at 2.15 and 3.8 lie about 0.65 behind the rows
    // at 2.8 and 4.44.
    looks[4] = {
        make("cart_spencer_sleigh",
             sleigh({Color::rgb(30, 110, 60), kGold, Color::rgb(200, 180, 120)}, 4.45f, {2.15f, 3.8f}, 1.8f)),
        kSleighSeat,
        pairs("Reindeer", reindeerMesh("reindeer_stag", Color::rgb(125, 80, 45), Color::rgb(200, 170, 130), 1.3f), 2,
              1.45f, 2.8f, 1.64f, 0.85f, kReindeerCollar),
        -2.3f, 0.9f};
    looks[5] = {
        make("cart_wolf_sled", sleigh({Color::rgb(30, 32, 40), Color::rgb(170, 190, 220), Color::rgb(150, 150, 160)},
                                      4.5f, {2.3f, 3.9f}, 1.5f)),
        kSleighSeat, pairs("Wolf", wolfMesh(), 2, 1.2f, 2.9f, 1.55f, 1.0f, {0.0f, 0.95f, 0.5f}), -2.3f, 0.9f};
    // A lone animal on the middle line is written out instead of using pairs; its name still needs
    // the digit that the rein's name is cut from.
    looks[6] = {make("cart_bear_sled",
                     sleigh({Color::rgb(190, 30, 40), kWhite, Color::rgb(240, 240, 245)}, 3.9f, {2.35f}, 1.6f)),
                kSleighSeat,
                {{"Bear0", bearMesh(), {0.0f, 0.0f, 3.75f}, 1.0f, {0.0f, 1.6f, 0.9f}}},
                -2.3f,
                0.9f};
    return looks;
}

}  // namespace

const CartLook& cartLook(int cartNo) {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. C++ lets one thread run the build while others wait.
    static const std::array<CartLook, 7> looks = makeLooks();
    // A number outside the table takes the nearest cart: -1 gives cart 0 and 9 gives cart 6. The 6
    // has to follow the size of the array.
    return looks[static_cast<size_t>(std::clamp(cartNo, 0, 6))];
}

// His origin is where he sits, not his feet: the boots hang down to -0.375, so a seat position can
// serve as his position unchanged. The mesh is built once, and callers get a shared pointer to it.
std::shared_ptr<const Mesh> seatedSanta() {
    static const auto m = [] {
        const Color boots = Color::rgb(30, 25, 25), mitten = Color::rgb(40, 120, 60);
        Parts p{
            part(Primitive::Sphere, {0, 0.55f, 0}, {1.0f, 1.05f, 0.85f}, kSantaRed),  // his coat
            part(Primitive::Cylinder, {0, 0.12f, 0}, {0.96f, 0.07f, 0.8f}, kWhite),
            part(Primitive::Cylinder, {0, 0.45f, 0}, {1.0f, 0.07f, 0.86f}, boots),  // belt
            part(Primitive::Cube, {0, 0.45f, 0.43f}, {0.22f, 0.16f, 0.05f}, kGold),
            part(Primitive::Cube, {0, 0.12f, 0.35f}, {0.8f, 0.3f, 0.6f}, kSantaRed),  // his knees
            part(Primitive::Sphere, {0, 1.25f, 0.05f}, {0.5f, 0.5f, 0.5f}, kSkin),
            part(Primitive::Sphere, {0, 1.1f, 0.2f}, {0.52f, 0.5f, 0.38f}, kWhite),  // beard
            part(Primitive::Sphere, {0, 1.2f, 0.3f}, {0.3f, 0.1f, 0.12f}, kWhite),
            part(Primitive::Sphere, {0, 1.27f, 0.3f}, {0.1f, 0.1f, 0.1f}, Color::rgb(240, 150, 140)),
            part(Primitive::Cylinder, {0, 1.48f, 0.03f}, {0.56f, 0.06f, 0.56f}, kWhite),  // the hat's brim
            part(Primitive::Cone, {0, 1.75f, -0.02f}, {0.5f, 0.55f, 0.5f}, kSantaRed, {-15, 0, 0}),
            part(Primitive::Sphere, {0, 2.0f, -0.12f}, {0.16f, 0.16f, 0.16f}, kWhite),
        };
        for (float side : {-1.0f, 1.0f}) {
            p.push_back(part(Primitive::Sphere, {side * 0.1f, 1.36f, 0.26f}, {0.06f, 0.06f, 0.06f}, kTyre));
            p.push_back(part(Primitive::Cube, {side * 0.2f, -0.15f, 0.7f}, {0.26f, 0.45f, 0.3f}, boots));
            p.push_back(
                part(Primitive::Capsule, {side * 0.38f, 0.7f, 0.3f}, {0.22f, 0.3f, 0.22f}, kSantaRed, {110, 0, 0}));
            // addCartModel starts the reins at the seat plus kSantaHands, so that offset has to
            // agree with the mittens if the arms are moved.
            p.push_back(part(Primitive::Sphere, {side * 0.3f, 0.6f, 0.6f}, {0.2f, 0.2f, 0.2f}, mitten));
        }
        return make("seated_santa", std::move(p));
    }();
    return m;
}

// The returned model refers to objects created in the scene; its hands are set even for a cart
// with no team. One material serves body, driver and animals, as the colours come with the mesh
// parts.
CartModel addCartModel(Scene& s, GameObject& cart, int cartNo, const std::shared_ptr<Material>& paint,
                       CartReins reins) {
    const CartLook& look = cartLook(cartNo);
    CartModel model;
    model.body = &props::addMesh(s, &cart, "Body", look.body, paint, {0, 0, 0});
    model.driver = &props::addMesh(s, &cart, "Driver", seatedSanta(), paint, look.seat);
    model.hands = &s.create("Reins", &cart);
    model.hands->transform().localPosition = look.seat + kSantaHands;
    for (const TeamMember& member : look.team) {
        auto& animal = s.create(member.name, &cart);
        animal.transform().localPosition = member.at;
        animal.transform().localScale = glm::vec3(member.scale);
        auto& figure = animal.addComponent<SkinnedMeshRenderer>();
        figure.mesh = member.mesh;
        figure.material = paint;
        auto& collar = s.create("Collar", &animal);
        // The collar is a child of the animal, so it moves and scales with it: a stag of scale
        // 0.85 at z = 2.8 has it at height 1.5 * 0.85 = 1.275 and z = 2.8 + 0.62 * 0.85 = 3.327 in
        // the cart.
        collar.transform().localPosition = member.collar;
        model.team.push_back(&animal);
        // Skips the strap alone: by now the animal and its collar point exist and the animal is in
        // model.team, so a caller without reins still gets the team.
        if (reins == CartReins::None) continue;
        // Reindeer3 gives Rein3. A name with no digit would make substr throw std::out_of_range,
        // as the search then returns npos.
        auto& rein = s.create("Rein" + member.name.substr(member.name.find_first_of("0123456789")), &cart);
        auto& strap = rein.addComponent<LineRenderer>();
        strap.color = Color::rgb(120, 40, 30);
        strap.startWidth = strap.endWidth = 0.06f;
        auto& follow = rein.addComponent<Line>();
        follow.gameObject1 = *model.hands;
        follow.gameObject2 = collar;
        follow.line = strap;
    }
    return model;
}

}  // namespace jc::scenes
