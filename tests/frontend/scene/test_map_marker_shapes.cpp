// The town map's three markers (the cart, the next checkpoint, the child's house) tell apart by
// their shape as well as their colour, and each colour stands out from what is drawn round it,
// as the map's camera sees them: straight down, the mesh the frontend builds for each.
#include "frontend/scene/mesh_library.hpp"
#include "scenes/level_props.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace jc::test {
namespace {

constexpr int kCells = 96;
constexpr float kHalf = 1.6f;  // the view spans -kHalf..kHalf in x and z: every marker fits

// The top of each cell of the view: the colour of the highest triangle over it.
struct TopView {
    std::vector<glm::u8vec4> colour = std::vector<glm::u8vec4>(kCells * kCells, glm::u8vec4(0));
    std::vector<float> height = std::vector<float>(kCells * kCells, -1e9f);
};

TopView seenFromAbove(const Mesh& mesh) {
    const MeshData data = MeshLibrary::build(mesh);
    TopView view;
    const auto cellOf = [](float v) { return (v + kHalf) / (2 * kHalf) * kCells; };
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const Vertex& a = data.vertices[data.indices[i]];
        const Vertex& b = data.vertices[data.indices[i + 1]];
        const Vertex& c = data.vertices[data.indices[i + 2]];
        const glm::vec2 pa(cellOf(a.position.x), cellOf(a.position.z)), pb(cellOf(b.position.x), cellOf(b.position.z)),
            pc(cellOf(c.position.x), cellOf(c.position.z));
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
        if (std::abs(area) < 1e-6f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        const int x1 = std::min(kCells - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        const int y1 = std::min(kCells - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const float w0 = ((pb.x - p.x) * (pc.y - p.y) - (pc.x - p.x) * (pb.y - p.y)) / area;
                const float w1 = ((pc.x - p.x) * (pa.y - p.y) - (pa.x - p.x) * (pc.y - p.y)) / area;
                const float w2 = 1.0f - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                const float h = w0 * a.position.y + w1 * b.position.y + w2 * c.position.y;
                const size_t at = static_cast<size_t>(y * kCells + x);
                if (h > view.height[at]) {
                    view.height[at] = h;
                    view.colour[at] = a.colour;
                }
            }
    }
    return view;
}

double channel(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(glm::u8vec4 c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

bool white(glm::u8vec4 c) { return c.r > 240 && c.g > 240 && c.b > 240; }

struct Marker {
    const char* name;
    std::shared_ptr<const Mesh> mesh;
    glm::u8vec4 colour;  // the marker's own colour, the one the README names
};

// The cells of the marker's own colour: its shape, whatever it is painted.
std::vector<bool> shapeOf(const TopView& v, glm::u8vec4 colour) {
    std::vector<bool> out(v.colour.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = v.colour[i] == colour;
    return out;
}

// What tells outlines apart without their colours: how much of its bounding box the shape
// fills, how long the box is for its width, and how many holes it has.
struct Outline {
    double fill = 0, aspect = 1;
    int holes = 0;
};

Outline outlineOf(const std::vector<bool>& shape) {
    int x0 = kCells, x1 = -1, y0 = kCells, y1 = -1, area = 0;
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x)
            if (shape[static_cast<size_t>(y * kCells + x)]) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                ++area;
            }
    Outline o;
    if (area == 0) return o;
    o.fill = static_cast<double>(area) / ((x1 - x0 + 1) * (y1 - y0 + 1));
    o.aspect = static_cast<double>(y1 - y0 + 1) / (x1 - x0 + 1);
    // Holes: regions outside the shape that do not reach the edge of the view.
    std::vector<int> seen(shape.size(), 0);
    for (int start = 0; start < kCells * kCells; ++start) {
        if (shape[static_cast<size_t>(start)] || seen[static_cast<size_t>(start)]) continue;
        bool edge = false;
        std::vector<int> todo{start};
        seen[static_cast<size_t>(start)] = 1;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % kCells, y = at / kCells;
            edge = edge || x == 0 || y == 0 || x == kCells - 1 || y == kCells - 1;
            for (const glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                const int nx = x + d.x, ny = y + d.y;
                if (nx < 0 || ny < 0 || nx >= kCells || ny >= kCells) continue;
                const int n = ny * kCells + nx;
                if (shape[static_cast<size_t>(n)] || seen[static_cast<size_t>(n)]) continue;
                seen[static_cast<size_t>(n)] = 1;
                todo.push_back(n);
            }
        }
        if (!edge) ++o.holes;
    }
    return o;
}

bool tellApart(const Outline& a, const Outline& b) {
    return a.holes != b.holes || std::abs(a.fill - b.fill) > 0.2 ||
           std::max(a.aspect, b.aspect) / std::min(a.aspect, b.aspect) > 1.3;
}

std::vector<Marker> markers() {
    const auto first = [](const std::shared_ptr<const Mesh>& m) {
        for (const MeshPart& p : m->parts) {
            const glm::u8vec4 c(static_cast<unsigned char>(std::lround(p.color.r * 255)),
                                static_cast<unsigned char>(std::lround(p.color.g * 255)),
                                static_cast<unsigned char>(std::lround(p.color.b * 255)), 255);
            if (!white(c)) return c;
        }
        return glm::u8vec4(255);
    };
    return {{"cart", scenes::props::mapCart(), first(scenes::props::mapCart())},
            {"checkpoint", scenes::props::mapCheckpoint(), first(scenes::props::mapCheckpoint())},
            {"house", scenes::props::mapHouse(), first(scenes::props::mapHouse())}};
}

// The cart is an arrow, the checkpoint a ring (it has a hole), the house a square block.
TEST(MapMarkers, ShapesTellApartWithoutTheirColours) {
    const std::vector<Marker> all = markers();
    std::vector<Outline> outlines;
    for (const Marker& m : all) {
        const std::vector<bool> shape = shapeOf(seenFromAbove(*m.mesh), m.colour);
        EXPECT_GT(std::count(shape.begin(), shape.end(), true), kCells * kCells / 40) << m.name;
        outlines.push_back(outlineOf(shape));
    }
    EXPECT_EQ(outlines[1].holes, 1) << "the checkpoint's ring";
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_TRUE(tellApart(outlines[i], outlines[j]))
                << all[i].name << " (fill " << outlines[i].fill << ", length " << outlines[i].aspect << ") and "
                << all[j].name << " (fill " << outlines[j].fill << ", length " << outlines[j].aspect << ")";
}

// Each marker's colour against what the map shows round its edge: its own backing disc, or,
// where it has none, the inside of the ring.
TEST(MapMarkers, EachColourStandsOutFromWhatIsRoundIt) {
    for (const Marker& m : markers()) {
        SCOPED_TRACE(m.name);
        const TopView v = seenFromAbove(*m.mesh);
        double worst = 100;
        int edges = 0;
        for (int y = 1; y + 1 < kCells; ++y)
            for (int x = 1; x + 1 < kCells; ++x) {
                const glm::u8vec4 c = v.colour[static_cast<size_t>(y * kCells + x)];
                if (c != m.colour) continue;
                for (const glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                    const size_t n = static_cast<size_t>((y + d.y) * kCells + x + d.x);
                    if (v.colour[n] == m.colour || v.height[n] < -1e8f) continue;
                    const double a = luminance(c), b = luminance(v.colour[n]);
                    worst = std::min(worst, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
                    ++edges;
                }
            }
        EXPECT_GT(edges, 0);
        EXPECT_GE(worst, 4.5);
    }
}

}  // namespace
}  // namespace jc::test
