#pragma once
// Android services for tests: they record what the game asked for and answer with values the
// test sets. Nothing is opened, shared or ended.
#include "platform/android/android_system.hpp"

#include <string>
#include <vector>

namespace jc {

class RecordingSystem final : public AndroidSystem {
public:
    bool android = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    std::vector<std::string> openedUrls;
    std::vector<int> exits;  // statuses of runtime exits asked for
    std::vector<ChooserIntent> shares;
    int reachabilityQueries = 0;

    bool isAndroid() const override { return android; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void systemExit(int status) override { exits.push_back(status); }
    NetworkReachability internetReachability() override {
        ++reachabilityQueries;
        return reachability;
    }
    void startActivity(const ChooserIntent& chooser) override { shares.push_back(chooser); }
};

}  // namespace jc
