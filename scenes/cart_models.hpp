#pragma once
// The seven carts of the garage as the player sees them, one model each, built from primitives
// and the same in the garage, in a level and in the classic flow: the Monster Jeep, the
// Four-Seat Van and the Volt Speed Racer are motor carts; the Vixen and the Spencer reindeer
// carts are sleighs pulled by two and four reindeer, the White Wolf Hunter's sled by four white
// wolves, and the Angry White Bear's by a polar bear. Santa sits in each.
//
// A model faces +Z and stands on y = 0 in its cart's space. Every model, team included, keeps
// within the cart's collider (2.6 wide, from 2.5 behind the cart's origin to 5.7 ahead of it),
// which is the same for all seven: how a cart drives and bumps is data/carts.json's alone.
#include "engine/engine.hpp"

#include <memory>
#include <string>
#include <vector>

namespace jc::scenes {

// An animal in harness.
struct TeamMember {
    std::string name;                  // its object's name: "Reindeer0", "Wolf3", "Bear0"
    std::shared_ptr<const Mesh> mesh;  // standing on y = 0, facing +Z
    glm::vec3 at{0.0f};                // where it stands in the cart's space
    float scale = 1.0f;                // its size against the mesh's own
    glm::vec3 collar{0.0f};            // where its rein is fastened, in its own space
};

// What one cart is made of.
struct CartLook {
    std::shared_ptr<const Mesh> body;  // the cart with its wheels or runners and its shafts
    glm::vec3 seat{0.0f};              // where Santa sits (his hips)
    std::vector<TeamMember> team;      // empty for a motor cart
    float back = -2.0f;                // z of the cart's back face, where its brake lights are
    float brakeHeight = 0.9f;          // their height there
};

// Cart 0..6 (a number outside is taken as the nearest cart).
const CartLook& cartLook(int cartNo);
// Santa seated, his hips at the origin, his hands forward on the reins or the wheel.
std::shared_ptr<const Mesh> seatedSanta();
// Where Santa's hands are, against his hips.
inline constexpr glm::vec3 kSantaHands{0.0f, 0.6f, 0.6f};

// The middle of every cart and team together, in the cart's space, and the radius of the
// circle round it (seen from above) and the height that every model keeps within: a cart
// turning on the spot stays inside that cylinder.
inline constexpr glm::vec3 kCartMiddle{0.0f, 0.0f, 1.6f};
inline constexpr float kCartReach = 4.3f, kCartHeight = 4.4f;

// A cart's model as it was built under its cart object.
struct CartModel {
    GameObject* body = nullptr;     // "Body"
    GameObject* driver = nullptr;   // "Driver": Santa in the seat
    GameObject* hands = nullptr;    // "Reins": where the reins start
    std::vector<GameObject*> team;  // each an animated figure (its SkinnedMeshRenderer), with a "Collar" child
};

// Whether a rein is drawn from Santa's hands to each animal's collar (a ghost's has none).
enum class CartReins { Drawn, None };
// Builds cart `cartNo`'s model under `cart`: its body, Santa in the seat, its team and its reins.
CartModel addCartModel(Scene& s, GameObject& cart, int cartNo, const std::shared_ptr<Material>& paint,
                       CartReins reins = CartReins::Drawn);

}  // namespace jc::scenes
