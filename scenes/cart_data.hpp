#pragma once
// The seven carts of the garage, read from data/carts.json (its "format" field describes the
// file): what the garage shows of each (names, price, the three bars) and how it drives, read
// through the vehicle settings reader. A file that cannot be used raises CartDataError naming
// the file and the problem; nothing of a bad file is half used.
#include "platform/vehicle/vehicle_settings.hpp"
#include "scenes/data_file.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace jc::scenes {

// The error of every data file (scenes/data_file.hpp).
using CartDataError = DataFileError;

struct CartInfo {
    std::string name;      // as the domestic build shows it
    std::string nameEn;    // as the overseas build shows it
    int price = 0;         // coins; cart 0 is free
    glm::vec3 bars{0.0f};  // acceleration, speed, handling, as the garage's bars show them
    VehicleSettings driving;
};

struct CartData {
    static constexpr int kCarts = 7;
    std::array<CartInfo, kCarts> carts;
};

// Parses and checks a cart file.
CartData parseCartData(const std::string& text, const std::string& fileName);
// The game's cart file, read once and kept; a file that failed is read again next time.
const CartData& gameCartData();
// Reads the carts from another file from now on (empty: the game's own data/carts.json again).
void useCartFile(const std::filesystem::path& file);

}  // namespace jc::scenes
