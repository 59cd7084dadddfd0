/*
 * Puts test objects together in code and hands back references to them in the given scene.
 */
#include "support/cart_rig.hpp"

namespace jc::test {

GameObject& buildCart(Scene& scene, glm::vec3 at, float yaw, const std::string& name) {
    GameObject& cart = scene.create(name);
    cart.tag = "Player";
    cart.transform().localPosition = at;
    cart.transform().localRotation = heading(yaw);
    cart.addComponent<Rigidbody>();
    auto& box = cart.addComponent<BoxCollider>();
    box.size = {2.0f, 1.5f, 4.0f};
    // Half the 1.5 height, so the box spans 0 to 1.5 above the cart's origin.
    box.center = {0.0f, 0.75f, 0.0f};
    GameObject& light = cart.createChild("Breaklight");
    light.tag = "Breaklight";
    // Z -2 is the rear face of the 4-long box.
    light.transform().localPosition = {0.0f, 0.8f, -2.0f};
    cart.addComponent<VehicleController>();
    return cart;
}

GameObject& buildWall(Scene& scene, const std::string& name, glm::vec3 center, glm::vec3 size) {
    GameObject& wall = scene.create(name);
    wall.transform().localPosition = center;
    wall.addComponent<BoxCollider>().size = size;
    return wall;
}

}  // namespace jc::test
