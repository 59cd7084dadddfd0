// The ghost file reader: any bytes either decode to a ghost the game can play or are refused
// with a reason and leave the run untouched; what decodes encodes to a file that decodes to the
// same ghost, pose for pose.
//
// Each input is read twice: as it is, and with its checksum line made right first, so that the
// fuzzer gets past the checksum into the header, the fields and the poses.
#include "engine/store/save_format.hpp"
#include "game/level/ghost_file.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool same(const jc::ghost::Run& a, const jc::ghost::Run& b) {
    if (a.mode != b.mode || a.level != b.level || a.cart != b.cart || a.millis != b.millis ||
        a.poses.size() != b.poses.size())
        return false;
    for (size_t i = 0; i < a.poses.size(); ++i) {
        const auto &p = a.poses[i], &q = b.poses[i];
        if (p.seconds != q.seconds || p.progress != q.progress || p.position != q.position || p.heading != q.heading)
            return false;
    }
    return true;
}

void check(std::string_view text) {
    jc::ghost::Run run;
    run.level = -1;
    const std::string error = jc::ghost::decode(text, run);
    if (!error.empty()) {
        if (run.level != -1 || !run.poses.empty()) std::abort();
        return;
    }
    if (run.mode < 1 || run.mode > 2 || run.level < 1 || run.level > 20 || run.poses.size() < 2 ||
        run.poses.size() > jc::ghost::kMaxPoses)
        std::abort();
    for (size_t i = 0; i < run.poses.size(); ++i) {
        const auto& p = run.poses[i];
        if (!std::isfinite(p.seconds) || !std::isfinite(p.heading) || !std::isfinite(p.progress)) std::abort();
        if (i > 0 && p.seconds < run.poses[i - 1].seconds) std::abort();
    }
    jc::ghost::Run again;
    if (!jc::ghost::decode(jc::ghost::encode(run), again).empty() || !same(run, again)) std::abort();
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
