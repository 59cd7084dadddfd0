/*
 * Stands in for a real host by logging calls and replying from public fields. The queries about
 * calls all read that one log, so clearing it resets them together, while queued messages stay
 * until the next update.
 */
#include "platform/host/scripted_host.hpp"

#include "engine/core/script_error.hpp"

#include <algorithm>

namespace jc {

HostResult ScriptedHost::answer(const HostCall& c) {
    // Tested before recording, so a refused call never shows up in the counts.
    if (unknown.count(c.method)) throw ScriptError("the host app has no method " + c.method);
    calls.push_back(c);
    if (c.method == "getGGtype") return std::int32_t{ggType};
    if (c.method == "getLanguageType") return std::int32_t{languageType};
    if (c.method == "getCountryCode") return countryCode;
    return {};
}

void ScriptedHost::update(float) {
    std::vector<std::string> due;
    // Emptying the queue first means a message queued during delivery waits for the next update
    // and cannot disturb this loop.
    due.swap(queued_);
    for (const auto& m : due) deliver(m);
}

int ScriptedHost::count(std::string_view method) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const HostCall& c) { return c.method == method; }));
}

std::vector<std::string> ScriptedHost::toasts() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.method == "androidToast") out.push_back(std::get<std::optional<std::string>>(c.args.at(0)).value_or(""));
    return out;
}

std::vector<std::string> ScriptedHost::methods() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.method);
    return out;
}

}  // namespace jc
