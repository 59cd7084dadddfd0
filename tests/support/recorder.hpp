#pragma once
// A component that writes every hook and call it receives into a shared list, for checking the
// order of events.
#include "engine/engine.hpp"

#include <string>
#include <vector>

namespace jc::test {

class Recorder : public Behaviour {
    JC_COMPONENT(Recorder)
public:
    std::vector<std::string>* events = nullptr;
    std::string label = "r";
    int updates = 0;
    int pings = 0;
    std::vector<int> args;

    void note(const std::string& what) {
        if (events) events->push_back(label + "." + what);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void Start() override { note("Start"); }
    void Update() override {
        ++updates;
        note("Update");
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDestroy() override { note("OnDestroy"); }

    void Ping() {
        ++pings;
        note("Ping");
    }
    void Take(int value) {
        args.push_back(value);
        note("Take" + std::to_string(value));
    }
    void Fail() { throw ScriptError("deliberate"); }
};

}  // namespace jc::test
