// The save file reader: any bytes either decode or are refused with a reason and no values; what
// decodes encodes to a file that decodes to the same values.
//
// Each input is read twice: as it is, and with its checksum line made right first (any last
// "checksum" line is dropped and the correct one for the rest appended). Random bytes almost
// never carry a matching checksum, so without the second reading the fuzzer would never get
// past the checksum into the lines, keys and values.
#include "engine/store/save_format.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(std::string_view text) {
    const jc::save_format::Decoded decoded = jc::save_format::decode(text);
    if (!decoded.ok()) {
        if (decoded.error.empty() || !decoded.values.empty()) std::abort();
        return;
    }
    const jc::save_format::Decoded again = jc::save_format::decode(jc::save_format::encode(decoded.values));
    if (!again.ok() || again.values != decoded.values) std::abort();
}

std::string withItsChecksum(std::string_view text) {
    std::string body(text);
    if (const size_t at = body.rfind("\nchecksum "); at != std::string::npos) body.resize(at + 1);
    if (!body.empty() && body.back() != '\n') body += '\n';
    char sum[32];
    std::snprintf(sum, sizeof sum, "checksum %08x\n", static_cast<unsigned>(jc::save_format::crc32(body)));
    return body + sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text);
    check(withItsChecksum(text));
    return 0;
}
