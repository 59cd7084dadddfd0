#pragma once
// The render list of one engine: every drawable component that is active and enabled, by kind,
// in the order they were switched on. A drawable joins in its OnEnable and leaves in its
// OnDisable (or when it is destroyed), as colliders join the physics world, so the frontend
// reads what to draw each frame without walking the scenes' hierarchies or asking every
// component what it is. A new kind of drawable derives from Drawable, names its kind in the
// constructor and gets its own list here.
#include "engine/core/component.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jc {

class RenderList;

enum class DrawableKind : std::uint8_t {
    Mesh,         // MeshRenderer
    Skinned,      // SkinnedMeshRenderer
    Line,         // LineRenderer
    Light,        // Light
    Camera,       // Camera
    Environment,  // Environment
    Picture,      // RawImage (a camera's picture on a canvas)
    Sky,          // NightSky
    Snow,         // SnowFall
    GroundBlob,   // GroundBlob (a soft shadow on the ground)
    Count
};

// A component the frontend draws. Its OnEnable and OnDisable keep it on its engine's render
// list; they are final, so a subclass cannot leave the list by mistake.
class Drawable : public Behaviour {
public:
    explicit Drawable(DrawableKind kind) : kind_(kind) {}
    ~Drawable() override;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    DrawableKind drawableKind() const { return kind_; }
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderList;
    DrawableKind kind_;
    RenderList* list_ = nullptr;  // while on one
    std::size_t slot_ = 0;        // its place in the list of its kind
};

class RenderList {
public:
    RenderList() = default;
    ~RenderList();
    RenderList(const RenderList&) = delete;
    RenderList& operator=(const RenderList&) = delete;

    // The drawables of a kind, in the order they were switched on; a place may be empty (null)
    // where one left since the list was last tidied. Read between frames' hooks, not while
    // components are switched on or off.
    const std::vector<Drawable*>& of(DrawableKind kind) const { return lists_[static_cast<std::size_t>(kind)]; }
    // How many of a kind are on the list.
    std::size_t count(DrawableKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    // Bumped whenever a drawable joins or leaves: the same number means the same list.
    std::uint64_t version() const { return version_; }

    // ---- used by the drawables as they are switched on and off
    void add(Drawable& drawable);
    void remove(Drawable& drawable);

private:
    static constexpr std::size_t kKinds = static_cast<std::size_t>(DrawableKind::Count);
    // Closes the gaps of a kind's list once they are a quarter of it, keeping the order.
    void tidy(std::size_t kind);
    std::array<std::vector<Drawable*>, kKinds> lists_;
    std::array<std::size_t, kKinds> counts_{};
    std::uint64_t version_ = 0;
};

}  // namespace jc
