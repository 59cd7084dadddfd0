#include "scenes/data_files.hpp"

#include "scenes/cart_data.hpp"
#include "scenes/level_data.hpp"

namespace jc::scenes {

std::span<const DataFile> dataFiles() {
    static constexpr DataFile kFiles[] = {
        {"carts.json", useCartFile},
        {"levels.json", useLevelFile},
        {"town.json", useTownFile},
        {"traffic.json", useTrafficFile},
    };
    return kFiles;
}

}  // namespace jc::scenes
