/*
 * Keeps drawables in one array per kind, with a back-pointer and slot number in each drawable.
 * Joining appends, and leaving blanks the slot without a search. A drawable's list_ and slot_ must
 * always match its place in lists_, so tidy() renumbers what it moves.
 */
#include "engine/graphics/render_list.hpp"

#include "engine/core/engine.hpp"

namespace jc {

Drawable::~Drawable() {
    if (list_) list_->remove(*this);
}

void Drawable::OnEnable() { engine().extension<RenderList>().add(*this); }

void Drawable::OnDisable() {
    if (list_) list_->remove(*this);
}

RenderList::~RenderList() {
    // A drawable may outlive the list; clearing list_ stops its destructor calling into a dead
    // one.
    for (auto& list : lists_)
        for (Drawable* d : list)
            if (d) d->list_ = nullptr;
}

void RenderList::add(Drawable& drawable) {
    if (drawable.list_ == this) return;
    if (drawable.list_) drawable.list_->remove(drawable);
    const std::size_t kind = static_cast<std::size_t>(drawable.kind_);
    drawable.list_ = this;
    drawable.slot_ = lists_[kind].size();
    lists_[kind].push_back(&drawable);
    ++counts_[kind];
    ++version_;
}

void RenderList::remove(Drawable& drawable) {
    if (drawable.list_ != this) return;
    const std::size_t kind = static_cast<std::size_t>(drawable.kind_);
    lists_[kind][drawable.slot_] = nullptr;
    drawable.list_ = nullptr;
    --counts_[kind];
    ++version_;
    tidy(kind);
}

void RenderList::tidy(std::size_t kind) {
    std::vector<Drawable*>& list = lists_[kind];
    if (counts_[kind] == 0) {
        list.clear();
        return;
    }
    // With 8 slots, one gap stays (4 < 8) and two are closed.
    if ((list.size() - counts_[kind]) * 4 < list.size()) return;
    std::size_t kept = 0;
    for (Drawable* d : list) {
        if (!d) continue;
        d->slot_ = kept;
        list[kept++] = d;
    }
    list.resize(kept);
}

}  // namespace jc
