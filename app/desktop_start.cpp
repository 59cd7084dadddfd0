// The desktop's start-up: the data folder's lock alone decides whether this game saves, and
// the system services are the desktop's own (xdg-open, the window's clipboard, getifaddrs).
#include "platform_start.hpp"

namespace jc::app {

std::optional<std::string> platformKeepsNoProgress() { return std::nullopt; }

void adaptSystemServices(DesktopSystemOptions&) {}

}  // namespace jc::app

int main(int argc, char** argv) { return jc::app::runApp(argc, argv); }
