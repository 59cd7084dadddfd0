#pragma once
// Position, rotation and scale of a scene object relative to its parent. Y is up, +Z forward,
// +X right (left-handed); a heading is a rotation about Y in degrees, positive turning +Z toward
// +X; Euler angles apply Z, then X, then Y. The local pose is plain data; the world pose is
// derived from the parents on each read.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace jc {

class GameObject;

enum class Space { Self, World };

// One part of a transform's local pose. It reads as its value (`get()` where a template wants
// the value's own type) and counts every assignment, so that what keeps something made from the
// pose (the local matrix, the physics world's shapes) asks "written since?" with one compare
// instead of comparing the pose. Assigning the same value counts too: it only costs a remake.
template <class T>
class PoseValue {
public:
    PoseValue() = default;
    explicit PoseValue(const T& v) : value_(v) {}
    PoseValue(const PoseValue&) = delete;
    PoseValue& operator=(const PoseValue& other) { return *this = other.value_; }
    PoseValue& operator=(const T& v) {
        value_ = v;
        ++writes_;
        return *this;
    }
    PoseValue& operator+=(const T& v) { return *this = value_ + v; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    friend bool operator==(const PoseValue& a, const T& b) { return a.value_ == b; }
    // How many times it has been assigned (wrapping round after 2^32).
    std::uint32_t writes() const { return writes_; }

private:
    T value_{};
    std::uint32_t writes_ = 0;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    PoseValue<glm::vec3> localPosition{glm::vec3(0.0f)};
    PoseValue<glm::quat> localRotation{glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    PoseValue<glm::vec3> localScale{glm::vec3(1.0f)};

    // Changes whenever any part of the local pose is assigned: equal stamps, same pose.
    std::uint32_t poseStamp() const { return localPosition.writes() + localRotation.writes() + localScale.writes(); }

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
    // The last local matrix made and the pose stamp it was made at: most objects stand still,
    // and their matrix is read by every child's world pose, each frame.
    mutable glm::mat4 cachedMatrix_{1.0f};
    mutable std::uint32_t cachedStamp_ = 0;
    mutable bool cached_ = false;
};

}  // namespace jc
