#pragma once
// A host for tests: it records every call it answers, with its arguments, answers the queries
// with values the test sets, can be told not to know a method, and sends the messages a test
// chooses, at once or on the next frame.
#include "platform/host/host_app.hpp"

#include <set>
#include <string>
#include <vector>

namespace jc {

class ScriptedHost final : public HostApp {
public:
    int ggType = 1;                  // answer of "getGGtype"
    int languageType = 2;            // answer of "getLanguageType"
    std::string countryCode = "US";  // answer of "getCountryCode"
    std::set<std::string> unknown;   // methods this host pretends not to have

    std::vector<HostCall> calls;  // every answered call, in order

    // Sends a message to the bridge object now.
    void send(std::string_view message) { deliver(message); }
    // Sends a message at the next update (the next frame).
    void queue(std::string message) { queued_.push_back(std::move(message)); }
    void update(float realSeconds) override;

    // How many answered calls had this method.
    int count(std::string_view method) const;
    // The texts of the toasts asked for, in order.
    std::vector<std::string> toasts() const;
    // The method names of the answered calls, in order.
    std::vector<std::string> methods() const;
    void clear() { calls.clear(); }

protected:
    HostResult answer(const HostCall& c) override;

private:
    std::vector<std::string> queued_;
};

}  // namespace jc
