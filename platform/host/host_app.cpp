/*
 * Checks each call to the host against one fixed table before a host sees it, so hosts need no
 * argument checks of their own. HostApp::call tests the class first, then the method name, then
 * the number and kinds of arguments, and only then passes the call to the virtual answer. The
 * current host is a process-wide pointer, with a quiet built-in host standing in while it is null.
 * Messages from the host travel the other way, through deliver to the running engine.
 */
#include "platform/host/host_app.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/script_error.hpp"

namespace jc {

namespace {

enum class Param { Int, Text, TextOrNull };

struct KnownCall {
    HostTarget target;
    std::string_view method;
    std::vector<Param> params;
};

// Every call the game makes to its host, with the arguments each takes.
const std::vector<KnownCall>& knownCalls() {
    static const std::vector<KnownCall> calls{
        {HostTarget::StaticMethod, "showBanner", {}},
        {HostTarget::StaticMethod, "showInsert", {}},
        {HostTarget::StaticMethod, "hideNative", {}},
        {HostTarget::StaticMethod, "showVideo", {}},
        {HostTarget::StaticMethod, "yszc", {}},
        {HostTarget::StaticMethod, "more", {}},
        {HostTarget::StaticMethod, "enterVivoGameCenter", {}},
        {HostTarget::StaticMethod, "exitGame", {}},
        {HostTarget::StaticMethod, "showNative", {Param::Int, Param::Int, Param::Int}},
        {HostTarget::StaticMethod, "slts", {Param::Int, Param::TextOrNull}},
        {HostTarget::StaticMethod, "androidToast", {Param::Text}},
        {HostTarget::CurrentActivity, "getGGtype", {}},
        {HostTarget::CurrentActivity, "getLanguageType", {}},
        {HostTarget::NewInstance, "getCountryCode", {}},
    };
    return calls;
}

// Null text fits only TextOrNull, so slts(16, null) passes while androidToast(null) is refused.
bool fits(Param p, const HostArg& a) {
    if (p == Param::Int) return std::holds_alternative<std::int32_t>(a);
    const auto* s = std::get_if<std::optional<std::string>>(&a);
    return s && (p == Param::TextOrNull || s->has_value());
}

std::string describeArg(const HostArg& a) {
    if (const auto* i = std::get_if<std::int32_t>(&a)) return std::to_string(*i);
    const auto& s = std::get<std::optional<std::string>>(a);
    return s ? "\"" + *s + "\"" : "null";
}

class QuietHost final : public HostApp {
protected:
    HostResult answer(const HostCall& c) override {
        if (c.method == "getGGtype") return std::int32_t{0};
        if (c.method == "getLanguageType") return std::int32_t{2};
        if (c.method == "getCountryCode") return std::string();
        return {};
    }
};

QuietHost g_quiet;
// Not owned: a host has to be uninstalled before it is destroyed, or current() would return a
// dangling reference.
HostApp* g_current = nullptr;

}  // namespace

std::string HostCall::describe() const {
    std::string text = method + "(";
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + describeArg(args[i]);
    return text + ")";
}

HostResult HostApp::call(const HostCall& c) {
    // A call on the current activity ignores className, so the error text needs a phrase in its
    // place.
    const std::string where =
        c.target == HostTarget::CurrentActivity ? std::string("the current activity") : c.className;
    const bool classKnown = c.target == HostTarget::CurrentActivity ||
                            (c.target == HostTarget::StaticMethod && c.className == hostClass_) ||
                            (c.target == HostTarget::NewInstance && c.className == kCountryCodeClass);
    if (!classKnown) throw ScriptError("the host app has no class " + where + " (asked for " + c.method + ")");
    for (const KnownCall& k : knownCalls()) {
        // The first entry with this target and name decides. There are no overloads, so wrong
        // arguments throw at once instead of trying later entries.
        if (k.target != c.target || k.method != c.method) continue;
        bool ok = k.params.size() == c.args.size();
        // Starting from ok keeps k.params[i] in range, since the loop is skipped when the counts
        // differ.
        for (size_t i = 0; ok && i < c.args.size(); ++i) ok = fits(k.params[i], c.args[i]);
        if (!ok) throw ScriptError("the host method " + c.method + " of " + where + " does not take " + c.describe());
        return answer(c);
    }
    throw ScriptError("the host app has no method " + c.method + " on " + where);
}

HostApp& HostApp::current() { return g_current ? *g_current : g_quiet; }
void HostApp::setCurrent(HostApp* host) { g_current = host; }

void HostApp::deliver(std::string_view message) {
    // Without a running engine the message is dropped, not kept for later.
    if (!Engine::exists()) return;
    Engine::current().sendMessageTo(kBridgeObjectName, message);
}

}  // namespace jc
