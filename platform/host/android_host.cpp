/*
 * Packs each game request into a HostCall and passes it to the current HostApp, then unpacks the
 * typed answer where one is expected. It keeps no state, so a call goes to whichever host is
 * current at that moment.
 */
#include "platform/host/android_host.hpp"

#include "engine/core/script_error.hpp"

namespace jc {

namespace {
template <class T>
T resultAs(const HostResult& r, std::string_view method) {
    // An empty answer fails here too, so a missing result is never taken for 0 or "".
    if (const T* v = std::get_if<T>(&r)) return *v;
    throw ScriptError("the host's answer to " + std::string(method) + " is not of the expected type");
}
}  // namespace

void AndroidHost::callStatic(const std::string& hostClass, std::string_view method, std::vector<HostArg> args) {
    // The host's answer is dropped, whatever its type.
    HostApp::current().call(HostCall{HostTarget::StaticMethod, hostClass, std::string(method), std::move(args)});
}

int AndroidHost::activityInt(std::string_view method) {
    return resultAs<std::int32_t>(
        HostApp::current().call(HostCall{HostTarget::CurrentActivity, "", std::string(method), {}}), method);
}

std::string AndroidHost::countryCode() {
    return resultAs<std::string>(HostApp::current().call(HostCall{
                                     HostTarget::NewInstance, std::string(kCountryCodeClass), "getCountryCode", {}}),
                                 "getCountryCode");
}

}  // namespace jc
