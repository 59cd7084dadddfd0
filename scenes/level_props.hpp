#pragma once
// The low-poly models of the level scene, each one composite mesh so a house is one object and
// one draw (the carts and their teams are in cart_models.hpp): houses, trees, checkpoint gates, route arrows and signs,
// the child. Meshes are built once per process and shared.
#include "engine/engine.hpp"

#include <memory>
#include <vector>

namespace jc::scenes::props {

// One coloured primitive of a built mesh, placed in the mesh's space (Euler angles in degrees).
MeshPart part(Primitive p, glm::vec3 pos, glm::vec3 scale, Color c, glm::vec3 euler = glm::vec3(0.0f));
// A built mesh under its unique name.
std::shared_ptr<const Mesh> make(std::string name, std::vector<MeshPart> parts);

std::shared_ptr<const Mesh> house(int style);  // style 0..3; front faces +Z
// A house of shape 0..3 (gabled, two storeys, bungalow, cottage) in colours 0..3; front faces
// +Z; its walls, roof and door (the windows are drawn lit, by houseWindows).
std::shared_ptr<const Mesh> house(int shape, int colours);
std::shared_ptr<const Mesh> houseWindows(int shape);
float houseEaves(int shape);             // height of the front wall's top, where string lights hang
std::shared_ptr<const Mesh> lamp();      // a street lamp, 5.4 high
std::shared_ptr<const Mesh> snowBank();  // a bank 1 long (scale it), 1.8 wide
// The town map's markers, seen from above: the cart (a red arrow along +Z on a white disc), the
// child's house (green, on a white disc) and the next checkpoint (a gold ring).
std::shared_ptr<const Mesh> mapCart();
std::shared_ptr<const Mesh> mapHouse();
std::shared_ptr<const Mesh> mapCheckpoint();
std::shared_ptr<const Mesh> tree();
std::shared_ptr<const Mesh> gate();      // a checkpoint ring on two posts, 10 wide
std::shared_ptr<const Mesh> arrow();     // points along +Z
std::shared_ptr<const Mesh> signPost();  // the post and frame of a route sign
std::shared_ptr<const Mesh> child();
std::shared_ptr<const Mesh> beacon();        // the light over the calling child's house
std::shared_ptr<const Mesh> car(int style);  // a town car of style 0..3, 2 wide and 4.2 long, front +Z
std::shared_ptr<const Mesh> santa();         // Santa on foot
std::shared_ptr<const Mesh> gift();          // a wrapped present
std::shared_ptr<const Mesh> sparkle();       // the burst of stars when Santa boards his cart
std::shared_ptr<const Mesh> dust();          // the snow the reindeer kick up

// Every model of the level, each once (the carts and their teams, Santa seated, all house
// shapes in all colours, ...): what the drawing readies ahead of the menu and the level, so
// their first frames build none.
std::vector<std::shared_ptr<const Mesh>> all();

// An object drawing `mesh` with `mat`, placed in its parent's space.
GameObject& addMesh(Scene& s, GameObject* parent, const std::string& name, std::shared_ptr<const Mesh> mesh,
                    std::shared_ptr<Material> mat, glm::vec3 position, float headingDegrees = 0.0f,
                    glm::vec3 scale = glm::vec3(1.0f));

}  // namespace jc::scenes::props
