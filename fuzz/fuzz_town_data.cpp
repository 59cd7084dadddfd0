// The town file reader: any bytes either give a town with at least one road and every number in
// range, or the data file error naming town.json; any other exception escaping is a fault.
#include "scenes/town_data.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool sane(float v) { return std::isfinite(v) && std::fabs(v) <= 1e6f; }
bool sane(glm::vec2 p) { return sane(p.x) && sane(p.y); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const jc::scenes::TownData town = jc::scenes::parseTownData(text, "town.json");
        if (town.roads.empty() || !sane(town.square)) std::abort();
        for (const auto& r : town.roads)
            if (!sane(r.from) || !sane(r.to) || !(r.width >= 4.0f && r.width <= 60.0f)) std::abort();
        for (const auto& h : town.houses)
            if (!sane(h.at) || !sane(h.heading) || h.shape < 0 || h.shape > 3 || h.colours < 0 || h.colours > 3)
                std::abort();
        for (const auto& t : town.trees)
            if (!sane(t.at) || !(t.scale > 0.0f && t.scale <= 5.0f)) std::abort();
        for (const auto& l : town.lamps)
            if (!sane(l)) std::abort();
        for (const auto& b : town.banks)
            if (!sane(b.at) || !(b.length > 0.0f && b.length <= 40.0f)) std::abort();
    } catch (const jc::scenes::DataFileError& e) {
        if (std::string(e.what()).rfind("town.json: ", 0) != 0) std::abort();
    }
    return 0;
}
