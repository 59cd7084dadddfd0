#pragma once
// One traffic path: node positions in driving order (at least one node).
#include "engine/engine.hpp"

namespace jc {

class TrafficPaths final : public Behaviour {
    JC_COMPONENT(TrafficPaths)
public:
    Array<Ref<GameObject>> nodes;  // the nodes' objects, in driving order

    // World position of node `id` (ScriptError past the end).
    glm::vec3 GetNodepos(int id) const { return nodes[id]->transform().position(); }
};

}  // namespace jc
