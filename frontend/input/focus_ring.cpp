/*
 * Moves a focus over the frame's pointer targets for players without a pointer. Each new target
 * list is reduced to the controls that can be reached and pressed, and the focus is then found
 * again among them, by identity for a button or by place for a host control. Moves and presses
 * work on that reduced list, so setTargets() must run before them whenever the page changes. While
 * a driving control is reachable the ring is hidden.
 */
#include "frontend/input/focus_ring.hpp"

#include "engine/core/game_object.hpp"

#include <cmath>
#include <limits>

namespace jc {
namespace {

glm::vec2 middle(const ScreenRect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

bool inside(const ScreenRect& r, glm::vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// Half a pixel of slack, so rounding in the layout doesn't lose the focus on a control known only
// by its place.
bool same(const ScreenRect& a, const ScreenRect& b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.w - b.w) < 0.5f &&
           std::abs(a.h - b.h) < 0.5f;
}

// Screen y grows downwards, so Up is negative.
glm::vec2 direction(FocusMove m) {
    switch (m) {
        case FocusMove::Up:
            return {0, -1};
        case FocusMove::Down:
            return {0, 1};
        case FocusMove::Left:
            return {-1, 0};
        case FocusMove::Right:
            return {1, 0};
    }
    return {0, 0};
}

}  // namespace

void FocusRing::setTargets(const std::vector<PointerTarget>& targets) {
    candidates_.clear();
    driving_ = false;
    for (size_t i = 0; i < targets.size(); ++i) {
        const PointerTarget& t = targets[i];
        // Reachable: nothing drawn later lies over its middle.
        const glm::vec2 at = middle(t.rect);
        bool covered = false;
        for (size_t j = i + 1; j < targets.size() && !covered; ++j) covered = inside(targets[j].rect, at);
        if (covered) continue;
        // Tested after the cover check, so a stick or trigger lying under a dialog doesn't hide
        // the ring on that dialog.
        if (t.trigger || t.stick) driving_ = true;
        if (Button* b = t.button.get(); b && b->canPress())
            candidates_.push_back({t.rect, t.button, {}});
        else if (t.onClick && !t.button)
            candidates_.push_back({t.rect, {}, t.onClick});
    }
    // A host control keeps the focus by its place; a button by itself, wherever it moved.
    if (hostControl_ && !focused()) hostControl_.reset();
    // The page changed under a shown focus: it goes to the new page's main button.
    if (shown_ && !driving_ && !focused()) focusMain();
}

// The result points into `candidates_` and is valid only until the next setTargets().
const FocusRing::Candidate* FocusRing::focused() const {
    for (const Candidate& c : candidates_) {
        if (button_ && c.button.get() == button_.get()) return &c;
        if (!button_ && hostControl_ && !c.button && same(c.rect, *hostControl_)) return &c;
    }
    return nullptr;
}

bool FocusRing::focusMain() {
    const Candidate* best = nullptr;
    // The largest area wins. The half-pixel margin leaves ties with the control listed first: of
    // two 200 x 70 buttons the earlier one is taken.
    for (const Candidate& c : candidates_)
        if (!best || c.rect.w * c.rect.h > best->rect.w * best->rect.h + 0.5f) best = &c;
    if (!best) return false;
    button_ = best->button;
    hostControl_ = best->button ? std::nullopt : std::optional<ScreenRect>(best->rect);
    shown_ = true;
    return true;
}

bool FocusRing::move(FocusMove m) {
    const Candidate* from = focused();
    // With no focus shown, the first move only brings it up on the main button.
    if (!from || !shown_) return focusMain();
    const glm::vec2 start = middle(from->rect), way = direction(m);
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates_) {
        if (&c == from) continue;
        const glm::vec2 d = middle(c.rect) - start;
        const float along = d.x * way.x + d.y * way.y;
        // Only controls whose middle lies more than a pixel ahead count, which rules out those
        // level with the start or behind it.
        if (along <= 1.0f) continue;
        // Straight on counts more than off to the side: a row's neighbour before the next row's.
        const float aside = std::abs(d.x * way.y - d.y * way.x);
        // Sideways distance counts double: a control 100 ahead scores 100, while one 60 ahead and
        // 50 aside scores 160 and loses, though it is nearer.
        const float score = along + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (!best) return true;  // at the edge: the focus stays
    button_ = best->button;
    hostControl_ = best->button ? std::nullopt : std::optional<ScreenRect>(best->rect);
    return true;
}

bool FocusRing::act(const Candidate& c) {
    if (Button* b = c.button.get()) return b->press();
    if (c.onClick) {
        c.onClick();
        return true;
    }
    return false;
}

bool FocusRing::press() {
    const Candidate* c = shown_ ? focused() : nullptr;
    // A press without a visible focus only shows it, so nothing is pressed that the player hasn't
    // seen marked.
    if (!c) return focusMain();
    return act(*c);
}

// Works without a shown focus and doesn't move it. Covered or disabled buttons are not among the
// candidates, so they give false, as an unknown name does.
bool FocusRing::pressNamed(std::string_view name) {
    for (const Candidate& c : candidates_)
        if (Button* b = c.button.get(); b && b->gameObject().name == name) return act(c);
    return false;
}

std::optional<ScreenRect> FocusRing::ring() const {
    // Driving hides the ring but keeps the focus, which shows again afterwards if its control is
    // still there.
    if (!shown_ || driving_) return std::nullopt;
    if (const Candidate* c = focused()) return c->rect;
    return std::nullopt;
}

}  // namespace jc
