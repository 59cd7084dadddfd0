#pragma once
// Position, rotation and scale of a scene object relative to its parent. Y is up, +Z forward,
// +X right (left-handed); a heading is a rotation about Y in degrees, positive turning +Z toward
// +X; Euler angles apply Z, then X, then Y. The local pose is plain data; the world pose is
// derived from the parents on each read.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace jc {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    GameObject& gameObject() const { return *owner_; }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;  // world, degrees, Z-X-Y
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;  // world +Z of this object
    glm::vec3 right() const;
    glm::vec3 up() const;

    void translate(const glm::vec3& delta, Space space = Space::Self);
    void rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;

    Transform* parent() const;
    // Moves this object under a new parent (null: to the scene root). With worldPositionStays
    // the world pose is kept; otherwise the local pose is.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& child(int index) const;  // ScriptError when out of range
    // The place among the siblings (the scene's roots for a root object); a canvas draws later
    // siblings over earlier ones.
    int siblingIndex() const;
    // Moves this object to that place among its siblings, clamped to the first and the last.
    void setSiblingIndex(int index);
    // A descendant by path of names ("Panel/Buttons/Next"), active or not; null when missing.
    Transform* find(std::string_view path) const;

private:
    GameObject* owner_;
    // The last local matrix made and the pose it was made from, bit for bit: most objects stand
    // still, and their matrix is read by every child's world pose, each frame.
    mutable glm::mat4 cachedMatrix_{1.0f};
    mutable std::array<std::uint32_t, 10> cachedPose_{};
    mutable bool cached_ = false;
};

}  // namespace jc
