/*
 * Turns object matrices into world shapes and answers two questions about a pair of them: whether
 * they overlap in 3D, and which push in the ground plane parts them. boxShape and sphereShape both
 * end in finish, which derives the bounding box and the finite flag that the 3D test relies on.
 * For the ground plane, footprintOf flattens a shape first and separation then picks the routine
 * for the two outlines. separation does not compare minY and maxY, so heights are left to its
 * caller.
 */
#include "engine/physics/shapes.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace jc::physics {

namespace {

bool finiteVec(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void finish(WorldShape& s) {
    glm::vec3 extent;
    if (s.kind == WorldShape::Kind::Sphere) {
        extent = glm::vec3(s.radius);
    } else {
        // Each box axis adds its own reach along world axis j: a box with half extents of 1 turned
        // 45 degrees about Y reaches 0.71 + 0.71 = 1.41 along X.
        for (int j = 0; j < 3; ++j)
            extent[j] = std::fabs(s.axis[0][j]) * s.half[0] + std::fabs(s.axis[1][j]) * s.half[1] +
                        std::fabs(s.axis[2][j]) * s.half[2];
    }
    s.aabb = {s.center - extent, s.center + extent};
    // NaN or infinity in the centre or the extent ends up in these corners, so testing them covers
    // both.
    s.finite = finiteVec(s.aabb.min) && finiteVec(s.aabb.max);
}

float dot2(const glm::vec2& a, const glm::vec2& b) { return a.x * b.x + a.y * b.y; }

// Projected radius of a footprint rectangle on a unit axis.
float projectedRadius(const Footprint& f, const glm::vec2& axis) {
    return std::fabs(dot2(f.axis[0], axis)) * f.half.x + std::fabs(dot2(f.axis[1], axis)) * f.half.y;
}

// Separating-axis test in the plane: a gap along one side direction proves the rectangles apart,
// otherwise the axis with the least overlap gives the shortest push. Half widths of 1 with centres
// 1.5 apart on X overlap by 1 + 1 - 1.5 = 0.5, so `a` moves 0.5 along X.
bool boxBox2(const Footprint& a, const Footprint& b, glm::vec2& push) {
    const glm::vec2 d = a.center - b.center;
    const glm::vec2 axes[4] = {a.axis[0], a.axis[1], b.axis[0], b.axis[1]};
    float best = INFINITY;
    glm::vec2 bestAxis{1, 0};
    for (const glm::vec2& L : axes) {
        const float dist = dot2(d, L);
        const float overlap = projectedRadius(a, L) + projectedRadius(b, L) - std::fabs(dist);
        if (overlap <= 0.0f) return false;
        // Strictly less, so on a tie the earlier axis wins and equal input gives an equal push.
        if (overlap < best) {
            best = overlap;
            // The axis is flipped where needed to point from b towards a, since the push moves a.
            bestAxis = dist < 0.0f ? -L : L;
        }
    }
    push = bestAxis * best;
    return true;
}

// Push for circle `c` out of rectangle `box`.
bool circleBox2(const Footprint& c, const Footprint& box, glm::vec2& push) {
    const glm::vec2 rel = c.center - box.center;
    const float lu = dot2(rel, box.axis[0]);
    const float lv = dot2(rel, box.axis[1]);
    // Clamping the centre in the rectangle's own coordinates gives the rectangle's closest point;
    // if nothing was clamped, the centre is inside.
    const float cu = std::clamp(lu, -box.half.x, box.half.x);
    const float cv = std::clamp(lv, -box.half.y, box.half.y);
    if (cu != lu || cv != lv) {
        const glm::vec2 closest = box.center + box.axis[0] * cu + box.axis[1] * cv;
        const glm::vec2 d = c.center - closest;
        const float dist2 = dot2(d, d);
        if (dist2 >= c.radius * c.radius) return false;
        const float dist = std::sqrt(dist2);
        // With half extents of 2, a circle of radius 1 centred at (2.5, 0) has its closest point
        // at (2, 0) and is pushed 1 - 0.5 = 0.5 outward.
        push = d / dist * (c.radius - dist);
        return true;
    }
    // The centre is inside: leave through the nearest side.
    const float penU = box.half.x - std::fabs(lu) + c.radius;
    // The radius is included so that the whole circle clears the side, not just its centre: half
    // 2, centre at 1.5 and radius 0.5 give 2 - 1.5 + 0.5 = 1, which puts the centre at 2.5.
    const float penV = box.half.y - std::fabs(lv) + c.radius;
    if (penU < penV) {
        push = box.axis[0] * (lu < 0.0f ? -penU : penU);
    } else {
        push = box.axis[1] * (lv < 0.0f ? -penV : penV);
    }
    return true;
}

bool circleCircle2(const Footprint& a, const Footprint& b, glm::vec2& push) {
    const glm::vec2 d = a.center - b.center;
    const float r = a.radius + b.radius;
    const float dist2 = dot2(d, d);
    if (dist2 >= r * r) return false;
    const float dist = std::sqrt(dist2);
    // Centres that coincide give no direction to push in, so +X is taken, with the full sum of the
    // radii.
    push = dist > 1e-6f ? d / dist * (r - dist) : glm::vec2(r, 0.0f);
    return true;
}

// Squared distance from a point to a box: along each box axis only the part beyond the half extent
// counts, so a point inside gives 0.
float clampedDistance2(const glm::vec3& p, const WorldShape& box) {
    const glm::vec3 rel = p - box.center;
    float d2 = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float l = glm::dot(rel, box.axis[i]);
        const float excess = std::fabs(l) - box.half[i];
        if (excess > 0.0f) d2 += excess * excess;
    }
    return d2;
}

// Separating-axis test of two oriented boxes: the 3 face axes of each and the 9 edge crossings.
bool boxBox3(const WorldShape& a, const WorldShape& b) {
    constexpr float kEps = 1e-5f;
    float R[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(a.axis[i], b.axis[j]);
            // Nearly parallel edges have a cross product close to zero, and both sides of the edge
            // test shrink to rounding noise. The small addition keeps that noise from passing for
            // a gap.
            absR[i][j] = std::fabs(R[i][j]) + kEps;
        }
    const glm::vec3 d = b.center - a.center;
    // The offset between the centres is expressed in a's axes, and R holds b's axes in the same
    // frame, so the tests below need no world coordinates.
    const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (std::fabs(t[i]) >= a.half[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) >= ra + b.half[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis tested is a's axis i crossed with b's axis j. It is perpendicular to both,
            // so those two half extents drop out and only the other two of each box count.
            const float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            const float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            const float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(tl) >= ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

bool overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z &&
           b.min.z < a.max.z;
}

WorldShape boxShape(const glm::mat4& m, const glm::vec3& center, const glm::vec3& size) {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = glm::vec3(m * glm::vec4(center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        // Column i of the matrix is the local axis i in world space, and its length is the scale
        // along it: size 3 under scale 2 gives a half extent of 3 * 0.5 * 2 = 3.
        const glm::vec3 col(m[i]);
        const float len = glm::length(col);
        if (len > 1e-12f) {
            s.axis[i] = col / len;
        } else {
            // An axis scaled to nothing has no direction, so a world axis stands in rather than
            // dividing by zero; the half extent stays practically 0.
            s.axis[i] = glm::vec3(0.0f);
            s.axis[i][i] = 1.0f;
        }
        s.half[i] = std::fabs(size[i]) * 0.5f * len;
    }
    finish(s);
    return s;
}

WorldShape sphereShape(const glm::mat4& m, const glm::vec3& center, float radius) {
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = glm::vec3(m * glm::vec4(center, 1.0f));
    float scale = 0.0f;
    for (int i = 0; i < 3; ++i) scale = std::max(scale, glm::length(glm::vec3(m[i])));
    s.radius = std::fabs(radius) * scale;
    finish(s);
    return s;
}

void translate(WorldShape& shape, const glm::vec3& delta) {
    // Moving changes neither axes nor extents, so the bounds are shifted along instead of being
    // derived again.
    shape.center += delta;
    shape.aabb.min += delta;
    shape.aabb.max += delta;
}

bool overlaps(const WorldShape& a, const WorldShape& b) {
    // The cheap bounds test comes first and spares most distant pairs the exact test.
    if (!a.finite || !b.finite || !overlaps(a.aabb, b.aabb)) return false;
    using K = WorldShape::Kind;
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        const glm::vec3 d = a.center - b.center;
        const float r = a.radius + b.radius;
        return glm::dot(d, d) < r * r;
    }
    if (a.kind == K::Sphere) return clampedDistance2(a.center, b) < a.radius * a.radius;
    if (b.kind == K::Sphere) return clampedDistance2(b.center, a) < b.radius * b.radius;
    return boxBox3(a, b);
}

Footprint footprintOf(const WorldShape& s) {
    Footprint f;
    f.minY = s.aabb.min.y;
    f.maxY = s.aabb.max.y;
    f.center = {s.center.x, s.center.z};
    if (s.kind == WorldShape::Kind::Sphere) {
        f.circle = true;
        f.radius = s.radius;
        return f;
    }
    // Any of the three local axes may be the upright one, as when a box lies on its side, so the
    // most vertical is looked for.
    int up = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(s.axis[i].y) > std::fabs(s.axis[up].y)) up = i;
    // 0.999 allows a tilt of about 2.5 degrees before the box counts as tilted.
    if (std::fabs(s.axis[up].y) > 0.999f) {
        const int i = (up + 1) % 3, j = (up + 2) % 3;
        // Normalised again because a slight tilt shortens the axis when its height is dropped.
        const glm::vec2 u = glm::normalize(glm::vec2(s.axis[i].x, s.axis[i].z));
        f.axis[0] = u;
        f.axis[1] = {-u.y, u.x};
        // The second ground axis may point either way along the perpendicular; only its line counts.
        f.half = {s.half[i], s.half[j]};
        return f;
    }
    // The footprint's default axes are X and Z, so the extents of the bounding box fit them
    // directly.
    f.center = {(s.aabb.min.x + s.aabb.max.x) * 0.5f, (s.aabb.min.z + s.aabb.max.z) * 0.5f};
    f.half = {(s.aabb.max.x - s.aabb.min.x) * 0.5f, (s.aabb.max.z - s.aabb.min.z) * 0.5f};
    return f;
}

bool separation(const Footprint& a, const Footprint& b, glm::vec2& push) {
    if (a.circle && b.circle) return circleCircle2(a, b, push);
    if (a.circle) return circleBox2(a, b, push);
    if (b.circle) {
        if (!circleBox2(b, a, push)) return false;
        // circleBox2 moves the circle, which is b here; a has to go the opposite way.
        push = -push;
        return true;
    }
    return boxBox2(a, b, push);
}

}  // namespace jc::physics
