// The level data reader: any bytes either give level data with every value in range, or the
// data file error (DataFileError); any other exception escaping is a fault.
#include "scenes/level_data.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool sane(float v) { return std::isfinite(v) && std::fabs(v) <= 1e6f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const jc::scenes::LevelData levels = jc::scenes::parseLevelData(text, "levels.json");
        if (levels.clockSeconds < 1 || levels.clockSeconds > 3600) std::abort();
        for (int mode = 1; mode <= 2; ++mode)
            for (int level = 0; level < jc::scenes::LevelData::kLevelsPerMode; ++level) {
                const jc::scenes::LevelRoute& route = levels.route(mode, level);
                if (route.checkpoints.empty() || !sane(route.house.x) || !sane(route.house.z)) std::abort();
                for (const auto& p : route.checkpoints)
                    if (!sane(p.x) || !sane(p.y)) std::abort();
            }
    } catch (const jc::scenes::DataFileError& e) {
        if (std::string(e.what()).rfind("levels.json: ", 0) != 0) std::abort();
    }
    return 0;
}
