#include "scenes/cart_data.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace jc::scenes {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& problem) {
    throw CartDataError(file + ": " + (where.empty() ? "" : where + ": ") + problem);
}

const json& field(const std::string& file, const json& obj, const char* name, const std::string& where) {
    auto it = obj.find(name);
    if (it == obj.end()) fail(file, where, std::string("the field \"") + name + "\" is missing");
    return *it;
}

std::string text(const std::string& file, const json& obj, const char* name, const std::string& where) {
    const json& v = field(file, obj, name, where);
    if (!v.is_string() || v.get<std::string>().empty())
        fail(file, where, std::string("\"") + name + "\" must be a text");
    return v.get<std::string>();
}

float bar(const std::string& file, const json& bars, const char* name, const std::string& where) {
    const json& v = field(file, bars, name, where + " bars");
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 10)
        fail(file, where + " bars", std::string("\"") + name + "\" must be a number from 0 to 10");
    return v.get<float>();
}

CartInfo readCart(const std::string& file, const json& j, int expected) {
    const std::string where = "cart " + std::to_string(expected);
    if (!j.is_object()) fail(file, where, "a cart must be an object");
    const json& number = field(file, j, "cart", where);
    if (!number.is_number_integer() || number.get<long long>() != expected)
        fail(file, where, "\"cart\" must be " + std::to_string(expected) + " (carts are listed 0 to 6 in order)");
    CartInfo cart;
    cart.name = text(file, j, "name", where);
    cart.nameEn = text(file, j, "nameEn", where);
    const json& price = field(file, j, "price", where);
    if (!price.is_number_integer() || price.get<long long>() < 0 || price.get<long long>() > 1000000000)
        fail(file, where, "\"price\" must be a whole number of coins from 0 to 1000000000");
    cart.price = price.get<int>();
    const json& bars = field(file, j, "bars", where);
    if (!bars.is_object()) fail(file, where, "\"bars\" must be an object");
    cart.bars = {bar(file, bars, "acceleration", where), bar(file, bars, "speed", where),
                 bar(file, bars, "handling", where)};
    try {
        cart.driving = VehicleSettings::fromJson(field(file, j, "driving", where));
    } catch (const std::invalid_argument& e) {
        fail(file, where + " driving", e.what());
    }
    return cart;
}

}  // namespace

CartData parseCartData(const std::string& content, const std::string& file) {
    json doc;
    try {
        doc = json::parse(content);
    } catch (const json::parse_error& e) {
        fail(file, "", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!doc.is_object()) fail(file, "", "the file must hold one JSON object");
    if (!doc.contains("format")) fail(file, "", "the \"format\" header is missing");
    const json& list = field(file, doc, "carts", "");
    if (!list.is_array() || list.size() != CartData::kCarts)
        fail(file, "carts", "must list exactly " + std::to_string(CartData::kCarts) + " carts (0 to 6)");
    CartData data;
    for (int i = 0; i < CartData::kCarts; ++i)
        data.carts[static_cast<size_t>(i)] = readCart(file, list[static_cast<size_t>(i)], i);
    if (data.carts[0].price != 0) fail(file, "cart 0", "the first cart is free: its \"price\" must be 0");
    return data;
}

namespace {
std::filesystem::path g_override;
std::optional<CartData> g_data;
}  // namespace

void useCartFile(const std::filesystem::path& file) {
    g_override = file;
    g_data.reset();
}

const CartData& gameCartData() {
    if (!g_data) {
        const std::filesystem::path file =
            g_override.empty() ? std::filesystem::path(JC_DATA_DIR) / "carts.json" : g_override;
        std::ifstream in(file, std::ios::binary);
        if (!in) throw CartDataError(file.string() + ": cannot be opened");
        std::ostringstream content;
        content << in.rdbuf();
        g_data = parseCartData(content.str(), file.string());
    }
    return *g_data;
}

}  // namespace jc::scenes
