#pragma once
// The publisher bridge: the ad bridge, the calls to the host app, the actions it runs later,
// the components around it, and the bridge object's builder.
#include "game/bridge/action.hpp"
#include "game/bridge/ad_callback.hpp"
#include "game/bridge/ad_manager.hpp"
#include "game/bridge/adgg_type.hpp"
#include "game/bridge/bridge_scene.hpp"
#include "game/bridge/chinese_show.hpp"
#include "game/bridge/demo.hpp"
#include "game/bridge/disable_ads.hpp"
#include "game/bridge/guoneishow.hpp"
#include "game/bridge/inert_enable.hpp"
#include "game/bridge/loading_enable.hpp"
#include "game/bridge/more_script.hpp"
#include "game/bridge/sdk_platform_manager.hpp"
#include "game/bridge/vivo_script.hpp"
#include "game/bridge/yszc_scripte.hpp"
#include "platform/host/android_host.hpp"
