#pragma once
// How the desktop host behaves: the ad mode it reports, the region of the build it pretends to
// be in, whether it has videos to show, how it paces full-screen ads, and the pages it opens.
// The app fills these from --ad-mode N, --region EN|CN, --no-fill and --ad-interval S.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace jc {

enum class HostRegion { EN, CN };

struct DesktopHostOptions {
    // 1 unless told: ads on with the widest interstitial spacing. Overseas builds ignore it.
    int adMode = 1;
    HostRegion region = HostRegion::EN;
    bool noFill = false;        // every rewarded video fails to load
    float videoSeconds = 5.0f;  // length of a rewarded video
    float toastSeconds = 2.0f;  // how long a toast stays
    // The ad SDK's cap on interstitials, in seconds of play (time the game runs, not time under
    // an ad or in the background): none in the first adInterval seconds after the game starts,
    // and none within adInterval seconds of the last full-screen ad of either kind. A request
    // inside the cap is declined as the SDK's no-fill. 0 turns the cap off.
    float adInterval = 60.0f;
    // True while the player is in the thick of play that no interstitial may break into (a
    // level's running clock); a request then is declined as no-fill. Unset: never. A rewarded
    // video the player asked for always shows.
    std::function<bool()> playerBusy;
    // A player sees the ads in a window and closes them, as on a phone: one full-screen ad at a
    // time (a request while one is up is refused, never kept hidden underneath), and the window
    // holds the game still under it. Off for headless runs, whose ads stay as simulated.
    bool shownInWindow = false;
    std::string privacyUrl = "https://www.example.com/jinglecart/privacy";
    std::string moreGamesUrl = "https://www.example.com/jinglecart/games";
};

// "EN" or "CN"; nothing for anything else.
std::optional<HostRegion> parseHostRegion(std::string_view text);
// Seconds between full-screen ads: a plain decimal number from 0 to 3600 (no sign, no blanks);
// nothing for anything else.
std::optional<float> parseAdInterval(std::string_view text);
// A whole 32-bit number, sign allowed; nothing for anything else.
std::optional<int> parseAdMode(std::string_view text);

}  // namespace jc
