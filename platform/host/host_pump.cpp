/*
 * Looks up the current host every frame, so a newly installed one takes over at the next update.
 */
#include "platform/host/host_pump.hpp"

#include "platform/host/host_app.hpp"

namespace jc {

JC_NO_METHODS(HostPump)

void HostPump::Update() { HostApp::current().update(Time::unscaledDeltaTime()); }

}  // namespace jc
