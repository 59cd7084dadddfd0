#pragma once
// The publisher's values for the Android build, with placeholder defaults that a release
// overrides (the command line's flags do): the overseas set and the domestic (Chinese) set.
#include <string>

namespace jc::config {

struct AndroidMainfestConfig {
    static inline bool islandscape = true;  // landscape either way up (sensorLandscape), else portrait
    static inline std::string companeName = "aaaaaaaaaaa";
    static inline std::string productName = "aaaaaaaaaaa";  // overseas build
    static inline std::string packageName = "aaaaaaaaaaa";
    static inline std::string umentKey = "aaaaaaaaaaa";
    static inline std::string chinese_productName = "aaaaaaaaaaa";  // domestic build
    static inline std::string chinese_packageName = "com.aaaaaaaaaaa.aaaaaaaaaaa";
    static inline std::string chinese_umentKey = "aaaaaaaaaaa";
};

}  // namespace jc::config
