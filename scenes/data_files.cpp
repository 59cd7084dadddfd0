/*
 * Lists the five data files in a static table, each name paired with the function that redirects
 * it, so the returned span stays valid after the call.
 */
#include "scenes/data_files.hpp"

#include "scenes/cart_data.hpp"
#include "scenes/level_data.hpp"
#include "scenes/publisher_data.hpp"
#include "scenes/town_data.hpp"
#include "scenes/traffic_data.hpp"

namespace jc::scenes {

std::span<const DataFile> dataFiles() {
    static constexpr DataFile kFiles[] = {
        {"carts.json", useCartFile}, {"levels.json", useLevelFile},    {"publisher.json", usePublisherFile},
        {"town.json", useTownFile},  {"traffic.json", useTrafficFile},
    };
    return kFiles;
}

}  // namespace jc::scenes
