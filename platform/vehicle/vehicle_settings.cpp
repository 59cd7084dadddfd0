/*
 * Turns a cart's JSON object into VehicleSettings, refusing whatever it does not recognise. One
 * table pairs each float's key with its member and limits, so a single loop can look up, check and
 * store those; forwardGears, the one integer, is handled apart. The result starts from the
 * struct's defaults, and the first problem found ends the read with a throw.
 */
#include "platform/vehicle/vehicle_settings.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <string>

namespace jc {

namespace {

struct FloatKey {
    const char* name;
    float VehicleSettings::*field;
    float min;
    float max;
};

// A float field added to VehicleSettings needs a row here, or its key is refused as unknown.
constexpr FloatKey kFloats[] = {
    {"topSpeed", &VehicleSettings::topSpeed, 0.1f, 200.0f},
    {"acceleration", &VehicleSettings::acceleration, 0.1f, 500.0f},
    {"brakeDeceleration", &VehicleSettings::brakeDeceleration, 0.1f, 500.0f},
    {"coastDeceleration", &VehicleSettings::coastDeceleration, 0.0f, 500.0f},
    {"reverseTopSpeed", &VehicleSettings::reverseTopSpeed, 0.0f, 200.0f},
    {"reverseAcceleration", &VehicleSettings::reverseAcceleration, 0.0f, 500.0f},
    {"turnRate", &VehicleSettings::turnRate, 0.0f, 1000.0f},
    {"fullTurnSpeed", &VehicleSettings::fullTurnSpeed, 0.01f, 200.0f},
    {"turnRateAtTopSpeed", &VehicleSettings::turnRateAtTopSpeed, 0.0f, 1.0f},
    {"grip", &VehicleSettings::grip, 0.0f, 1000.0f},
    {"steerSpeed", &VehicleSettings::steerSpeed, 0.1f, 1000.0f},
    {"shiftDelay", &VehicleSettings::shiftDelay, 0.0f, 5.0f},
    {"startupDelay", &VehicleSettings::startupDelay, 0.0f, 60.0f},
};

[[noreturn]] void bad(const std::string& what) { throw std::invalid_argument("cart settings: " + what); }

}  // namespace

VehicleSettings VehicleSettings::fromJson(const nlohmann::json& data) {
    if (!data.is_object()) bad("expected an object of named values");
    VehicleSettings s;
    for (const auto& [key, value] : data.items()) {
        if (key == "forwardGears") {
            // A whole number written as 4.0 is a float to the JSON library and is refused; 4
            // passes.
            if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 8)
                bad("'forwardGears' must be a whole number from 1 to 8");
            s.forwardGears = value.get<int>();
            continue;
        }
        const FloatKey* k = nullptr;
        for (const FloatKey& f : kFloats)
            if (key == f.name) k = &f;
        if (!k) bad("unknown key '" + key + "'");
        if (!value.is_number()) bad("'" + key + "' must be a number");
        const double v = value.get<double>();
        // Checked as a double, before narrowing, so 1e300 is refused instead of overflowing a
        // float.
        if (!std::isfinite(v) || v < k->min || v > k->max)
            bad("'" + key + "' must be from " + std::to_string(k->min) + " to " + std::to_string(k->max));
        s.*(k->field) = static_cast<float>(v);
    }
    return s;
}

}  // namespace jc
