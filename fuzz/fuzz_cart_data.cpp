// The cart file reader: any bytes either give seven carts with every value in range, or the data
// file error naming carts.json; any other exception escaping is a fault.
#include "scenes/cart_data.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const jc::scenes::CartData carts = jc::scenes::parseCartData(text, "carts.json");
        if (carts.carts[0].price != 0) std::abort();
        for (const jc::scenes::CartInfo& cart : carts.carts) {
            if (cart.name.empty() || cart.nameEn.empty() || cart.price < 0) std::abort();
            for (int i = 0; i < 3; ++i)
                if (!(cart.bars[i] >= 0.0f && cart.bars[i] <= 10.0f)) std::abort();
            if (!std::isfinite(cart.driving.topSpeed) || cart.driving.forwardGears < 1 || cart.driving.forwardGears > 8)
                std::abort();
        }
    } catch (const jc::scenes::DataFileError& e) {
        if (std::string(e.what()).rfind("carts.json: ", 0) != 0) std::abort();
    }
    return 0;
}
