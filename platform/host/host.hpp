#pragma once
// The publisher's host app: the call interface, the desktop host that shows its ads on screen,
// the scripted host for tests, and the pump that runs it every frame.
#include "platform/host/desktop_host.hpp"
#include "platform/host/desktop_host_options.hpp"
#include "platform/host/host_app.hpp"
#include "platform/host/host_pump.hpp"
#include "platform/host/scripted_host.hpp"
