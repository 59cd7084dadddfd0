#pragma once
// The addresses the desktop hands to the system's web handler: http and https only, with a
// host, no spaces and no control characters, at most 2048 bytes. Anything else could make the
// handler open a local file or another program, so it is refused.
#include <string>
#include <string_view>

namespace jc {

bool isOpenableWebAddress(std::string_view url);
// The address as a log may show it: control bytes escaped, cut at 200 bytes.
std::string printableAddress(std::string_view url);

}  // namespace jc
