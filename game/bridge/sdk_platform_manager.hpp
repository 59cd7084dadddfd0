#pragma once
// A hook for publisher SDK set-up; nothing needs one yet.
namespace jc {

class SDKPlatformManager {
public:
    // The one instance, made on the first request.
    static SDKPlatformManager& getInstance();
    void SDKInit() {}

private:
    SDKPlatformManager() = default;
};

}  // namespace jc
