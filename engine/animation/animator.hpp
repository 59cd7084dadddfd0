#pragma once
// An animation controller: bool and trigger parameters and a current state, as game code sets
// them. The frontend reads them to pose the figure. A trigger stays set until a state change
// consumes it (`consumeTrigger`) or it is reset.
#include "engine/core/component.hpp"

#include <map>
#include <set>
#include <string>

namespace jc {

class Animator final : public Behaviour {
    JC_COMPONENT(Animator)
public:
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const {
        auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }
    void setTrigger(const std::string& name) {
        triggers_.insert(name);
        ++triggerCount_[name];
    }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    bool isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    bool consumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }
    // How many times the trigger was ever set (for checks).
    int triggerCount(const std::string& name) const {
        auto it = triggerCount_.find(name);
        return it == triggerCount_.end() ? 0 : it->second;
    }
    void play(const std::string& state) { state_ = state; }
    const std::string& state() const { return state_; }
    float speed = 1.0f;

private:
    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    std::map<std::string, int> triggerCount_;
    std::string state_ = "Idle";
};

}  // namespace jc
