#pragma once
// Position, rotation and scale of a scene object relative to its parent. Y is up, +Z forward,
// +X right (left-handed); a heading is a rotation about Y in degrees, positive turning +Z toward
// +X; Euler angles apply Z, then X, then Y. The local pose is plain data; the world pose is
// derived from the parents on each read.
#include "engine/core/pose_watcher.hpp"
#include "engine/core/written_value.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace jc {

class GameObject;
class Transform;

enum class Space { Self, World };

namespace detail {
// Tells the transform's watcher, if any, of a write (defined after Transform).
inline void poseWritten(Transform& transform);
}  // namespace detail

// One part of a transform's local pose: the local matrix asks "written since?" with one compare,
// and the transform's watcher (the physics world) hears of each write.
template <class T>
using PoseValue = WrittenValue<T, Transform, &detail::poseWritten>;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    PoseValue<glm::vec3> localPosition{*this, glm::vec3(0.0f)};
    PoseValue<glm::quat> localRotation{*this, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    PoseValue<glm::vec3> localScale{*this, glm::vec3(1.0f)};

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

    // The one watcher told of this transform's writes, reparenting and end (null: none), and the
    // number it knows this transform by.
    PoseWatcher* watcher() const { return watcher_; }
    std::uint32_t watchId() const { return watchId_; }
    void setWatcher(PoseWatcher* watcher, std::uint32_t id) {
        watcher_ = watcher;
        watchId_ = id;
    }

private:
    GameObject* owner_;
    PoseWatcher* watcher_ = nullptr;
    std::uint32_t watchId_ = 0;
    // The last local matrix made and the pose stamp it was made at: most objects stand still,
    // and their matrix is read by every child's world pose, each frame.
    mutable glm::mat4 cachedMatrix_{1.0f};
    mutable std::uint32_t cachedStamp_ = 0;
    mutable bool cached_ = false;

    // The world matrix and its inverse as last made, each with the key of the chain it was made
    // from: traffic sets its cars' world positions under a parent that stands still, and each
    // step's shapes read the same chains again. A write anywhere up the chain raises the sum of
    // the chain's pose stamps, and only setParent changes a chain (counted per thread, as each
    // engine runs on one), so an equal key means the same matrix, made the same way.
    struct ChainKey {
        std::uint64_t stamps = 0;
        std::uint32_t reparents = 0;
        bool operator==(const ChainKey&) const = default;
    };
    ChainKey chainKey() const;
    static inline thread_local std::uint32_t reparents_ = 0;
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable ChainKey worldKey_, inverseKey_;
    mutable bool worldCached_ = false, inverseCached_ = false;
};

inline void detail::poseWritten(Transform& transform) {
    if (PoseWatcher* w = transform.watcher()) w->poseWritten(transform);
}

}  // namespace jc
