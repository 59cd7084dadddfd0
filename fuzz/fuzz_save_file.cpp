// The save file reader: any bytes either decode or are refused with a reason; what decodes
// encodes to a file that decodes to the same values.
#include "engine/store/save_format.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const jc::save_format::Decoded decoded = jc::save_format::decode(text);
    if (!decoded.ok()) {
        if (decoded.error.empty() || !decoded.values.empty()) std::abort();
        return 0;
    }
    const jc::save_format::Decoded again = jc::save_format::decode(jc::save_format::encode(decoded.values));
    if (!again.ok() || again.values != decoded.values) std::abort();
    return 0;
}
