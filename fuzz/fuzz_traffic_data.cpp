// The traffic file reader: any bytes either give paths of at least one node and one to eight cars
// with every number in range, or the data file error naming traffic.json; any other exception
// escaping is a fault.
#include "scenes/traffic_data.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const jc::scenes::TrafficData traffic = jc::scenes::parseTrafficData(text, "traffic.json");
        for (const auto& path : traffic.paths) {
            if (path.nodes.empty() || path.cars < 1 || path.cars > 8) std::abort();
            for (const auto& n : path.nodes)
                if (!std::isfinite(n.x) || !std::isfinite(n.y) || std::fabs(n.x) > 1e6f || std::fabs(n.y) > 1e6f)
                    std::abort();
        }
    } catch (const jc::scenes::DataFileError& e) {
        if (std::string(e.what()).rfind("traffic.json: ", 0) != 0) std::abort();
    }
    return 0;
}
