#pragma once
// Android system services: the interface game code calls, the desktop stand-ins, the recording
// services for tests, the share intent and the web-address rule.
#include "platform/android/android_system.hpp"
#include "platform/android/desktop_system.hpp"
#include "platform/android/intent.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/android/web_address.hpp"
