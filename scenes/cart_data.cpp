/*
 * Loads the seven carts from JSON and checks the values as they are taken. parseCartData parses
 * the text, checks the list's length and passes each entry with its index to readCart, which uses
 * bar for the garage figures and VehicleSettings::fromJson for the driving ones. g_carts ties the
 * parser to carts.json; useCartFile and gameCartData only forward to it.
 */
#include "scenes/cart_data.hpp"

namespace jc::scenes {

namespace {

using nlohmann::json;

float bar(const DataReader& r, const json& bars, const char* name, const std::string& where) {
    const json& v = r.field(bars, name, where + " bars");
    const float value = r.number(v, where + " bars " + name);
    if (value < 0 || value > 10) r.fail(where + " bars", std::string("\"") + name + "\" must be a number from 0 to 10");
    return value;
}

CartInfo readCart(const DataReader& r, const json& j, int expected) {
    const std::string where = "cart " + std::to_string(expected);
    if (!j.is_object()) r.fail(where, "a cart must be an object");
    // The index serves as both lower and upper limit, so the third entry must say 2 and a swapped
    // pair is caught.
    r.wholeNumber(r.field(j, "cart", where), expected, expected, where,
                  "\"cart\" must be " + std::to_string(expected) + " (carts are listed 0 to 6 in order)");
    CartInfo cart;
    cart.name = r.text(r.field(j, "name", where), where, "\"name\" must be a text");
    cart.nameEn = r.text(r.field(j, "nameEn", where), where, "\"nameEn\" must be a text");
    cart.price = r.wholeNumber(r.field(j, "price", where), 0, 1000000000, where,
                               "\"price\" must be a whole number of coins from 0 to 1000000000");
    const json& bars = r.field(j, "bars", where);
    if (!bars.is_object()) r.fail(where, "\"bars\" must be an object");
    cart.bars = {bar(r, bars, "acceleration", where), bar(r, bars, "speed", where), bar(r, bars, "handling", where)};
    try {
        cart.driving = VehicleSettings::fromJson(r.field(j, "driving", where));
    } catch (const std::invalid_argument& e) {
        // The settings reader knows neither file nor cart, so its message is raised again here
        // with both.
        r.fail(where + " driving", e.what());
    }
    return cart;
}

GameDataFile<CartData> g_carts("carts.json", parseCartData);

}  // namespace

CartData parseCartData(const std::string& content, const std::string& file) {
    const DataReader r(file);
    const json doc = r.parse(content);
    return r.check([&] {
        const json& list = r.field(doc, "carts", "");
        // The length is settled first, since indexing a const JSON array past its end is
        // undefined.
        if (!list.is_array() || list.size() != CartData::kCarts)
            r.fail("carts", "must list exactly " + std::to_string(CartData::kCarts) + " carts (0 to 6)");
        CartData data;
        for (int i = 0; i < CartData::kCarts; ++i)
            data.carts[static_cast<size_t>(i)] = readCart(r, list[static_cast<size_t>(i)], i);
        // Runs last, so a fault in any cart is reported before a priced cart 0.
        if (data.carts[0].price != 0) r.fail("cart 0", "the first cart is free: its \"price\" must be 0");
        return data;
    });
}

void useCartFile(const std::filesystem::path& file) { g_carts.use(file); }

const CartData& gameCartData() { return g_carts.get(); }

}  // namespace jc::scenes
