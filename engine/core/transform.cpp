/*
 * Derives world poses from local ones by walking up the parent chain, and turns world-space writes
 * back into local values through the parent's inverse. Local, world and inverse matrices are
 * cached and checked against write stamps on each read, so a write to a parent needs no visit to
 * its children. setParent also moves ownership of the object between child lists and brings its
 * active state in line with the new parent.
 */
#include "engine/core/transform.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace jc {

Transform::~Transform() {
    // Tells the watcher while this transform's members are still alive.
    if (watcher_) watcher_->transformGone(*this);
}

glm::mat4 Transform::localMatrix() const {
    // No assignment since: the cached matrix is exactly the one the pose would make.
    const std::uint32_t stamp = poseStamp();
    if (cached_ && stamp == cachedStamp_) return cachedMatrix_;
    // Scale acts first, then rotation, then translation: with scale 2, no rotation and position 5,
    // local x 1 lands at 7.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition.get());
    m *= glm::mat4_cast(localRotation.get());
    cachedMatrix_ = glm::scale(m, localScale.get());
    cachedStamp_ = stamp;
    cached_ = true;
    return cachedMatrix_;
}

Transform::ChainKey Transform::chainKey() const {
    // The sum includes this transform's own stamp as well as its ancestors'. Own stamp 2 and
    // parent stamp 5 give 7, and a write to either makes it 8.
    ChainKey key{0, reparents_};
    for (const GameObject* p = owner_; p; p = p->parent_) key.stamps += p->transform_.poseStamp();
    return key;
}

glm::mat4 Transform::localToWorld() const {
    // A root's local matrix is its world matrix and has its own cache, so no chain key is needed.
    if (!owner_->parent_) return localMatrix();
    const ChainKey key = chainKey();
    if (worldCached_ && key == worldKey_) return world_;
    // Innermost first, as it always was: the cache keeps the very same floats.
    glm::mat4 m = localMatrix();
    for (GameObject* p = owner_->parent_; p; p = p->parent_) m = p->transform_.localMatrix() * m;
    world_ = m;
    worldKey_ = key;
    worldCached_ = true;
    return m;
}

glm::mat4 Transform::worldToLocal() const {
    const ChainKey key = chainKey();
    if (inverseCached_ && key == inverseKey_) return inverse_;
    inverse_ = glm::inverse(localToWorld());
    inverseKey_ = key;
    inverseCached_ = true;
    return inverse_;
}

glm::vec3 Transform::position() const {
    if (!owner_->parent_) return localPosition;
    // Goes through the parent's matrix, so moving this object often does not force its own world
    // matrix to be rebuilt on each read.
    return glm::vec3(owner_->parent_->transform_.localToWorld() * glm::vec4(localPosition.get(), 1.0f));
}

void Transform::setPosition(const glm::vec3& world) {
    if (!owner_->parent_) {
        localPosition = world;
        return;
    }
    localPosition = owner_->parent_->transform_.inverseTransformPoint(world);
}

glm::quat Transform::rotation() const {
    glm::quat q = localRotation;
    // Each ancestor multiplies on the left, so the outermost rotation is applied last.
    for (GameObject* p = owner_->parent_; p; p = p->parent_) q = p->transform_.localRotation.get() * q;
    return q;
}

void Transform::setRotation(const glm::quat& world) {
    if (!owner_->parent_) {
        localRotation = world;
        return;
    }
    // Takes the parent's rotation out of the world one: a heading of 90 under a parent at 30
    // becomes 60. Normalizing keeps rounding errors from building up.
    localRotation = glm::normalize(glm::inverse(owner_->parent_->transform_.rotation()) * world);
}

glm::vec3 Transform::eulerAngles() const { return toEulerZXY(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerZXY(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return toEulerZXY(localRotation); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { localRotation = eulerZXY(degrees); }

// Multiplies scales per axis and ignores rotations in between, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale;
    for (GameObject* p = owner_->parent_; p; p = p->parent_) s *= p->transform_.localScale.get();
    return s;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::translate(const glm::vec3& delta, Space space) {
    if (space == Space::World) {
        setPosition(position() + delta);
    } else {
        // Only rotation is applied to the delta, so the distance is in world units whatever the
        // parents' scale.
        setPosition(position() + rotation() * delta);
    }
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = eulerZXY(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the branch below multiplies
        // on the left to turn about the world's.
        localRotation = glm::normalize(localRotation.get() * q);
    } else {
        setRotation(glm::normalize(q * rotation()));
    }
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation is left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    setRotation(lookRotation(dir, worldUp));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const { return rotation() * local; }

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = owner_;
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self->parent_) return;
    // The walk starts at the target itself, so parenting an object to itself is refused too. It
    // throws before anything has changed.
    for (GameObject* p = target; p; p = p->parent_)
        if (p == self) throw ScriptError("cannot parent '" + self->name + "' under its own descendant");

    // Read while the old parent is still linked; after the move the same calls would go through
    // the new chain.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    auto& from = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == self; });
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    if (target && target->scene_ != self->scene_) self->moveToScene(*target->scene_);
    // Without a target the object joins the roots of the scene it already belongs to.
    auto& to = target ? target->children_ : self->scene_->roots_;
    to.push_back(std::move(owned));
    self->parent_ = target;
    // The new chain's stamps may add up to the old sum, so this count is what makes the cached
    // matrices stale.
    ++reparents_;
    if (watcher_) watcher_->parentChanged(*this);

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 parentScale = target ? target->transform_.lossyScale() : glm::vec3(1.0f);
        // World scale 6 under parent scale 2 gives local 3; the lower limit prevents division by
        // zero.
        localScale = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    const bool parentActive = target ? target->activeInHierarchy_ : true;
    const bool shouldBeActive = self->activeSelf_ && parentActive;
    // The object's own active flag is unchanged; only a difference in the resulting state is
    // passed down.
    if (shouldBeActive != self->activeInHierarchy_) self->propagateActive(shouldBeActive);
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform& Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        throw ScriptError("child " + std::to_string(index) + " of '" + owner_->name + "' does not exist");
    return owner_->children_[static_cast<size_t>(index)]->transform_;
}

int Transform::siblingIndex() const {
    const GameObject* self = owner_;
    const auto& siblings = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == self; });
    return static_cast<int>(it - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    GameObject* self = owner_;
    auto& siblings = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    const auto from = siblings.begin() + siblingIndex();
    // With four siblings, an index of 9 becomes 3 and -1 becomes 0.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating keeps the others in order: in A B C D, moving A to 2 gives B C A D, and moving D to
    // 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else if (to < from)
        std::rotate(to, from, from + 1);
}

// Takes the first child matching each name and does not go back to try a later one with the same
// name. An empty path returns this transform, and a trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const GameObject* at = owner_;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return &const_cast<GameObject*>(at)->transform_;
}

}  // namespace jc
