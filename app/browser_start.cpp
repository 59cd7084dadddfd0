// The browser's start-up: the page decides which tab keeps the progress, and it opens
// addresses, copies text and knows whether the player is online.
#include "platform_start.hpp"

#include "frontend/web/web_page.hpp"

namespace jc::app {

// The data folder is this tab's copy of the site's storage: the page's lock says whether this
// tab is the one that keeps it.
std::optional<std::string> platformKeepsNoProgress() {
    if (web::keepsProgress()) return std::nullopt;
    return "Jingle Cart is open in another tab of this browser, so this one plays on without saving.";
}

// Only http and https addresses get as far as the launcher.
void adaptSystemServices(DesktopSystemOptions& options) {
    options.launch = [](const std::vector<std::string>& argv) {
        if (argv.size() < 2) return false;
        web::openInNewTab(argv.back());
        return true;
    };
    options.setClipboard = [](const std::string& text) { web::copyToClipboard(text); };
    options.interfaces = [] { return std::vector<NetworkInterface>{{"browser", web::online(), false}}; };
}

}  // namespace jc::app

int main(int argc, char** argv) {
    const int rc = jc::app::runApp(argc, argv);
    // Only a game that could not start gets here in the browser: the running one stays in the
    // page's frames.
    jc::web::reportExit(rc);
    return rc;
}
