/*
 * Keeps the instance in a function-local static, constructed on the first call.
 */
#include "game/bridge/sdk_platform_manager.hpp"

namespace jc {

SDKPlatformManager& SDKPlatformManager::getInstance() {
    static SDKPlatformManager instance;
    return instance;
}

}  // namespace jc
