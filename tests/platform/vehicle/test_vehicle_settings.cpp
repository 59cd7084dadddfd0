/*
 * Checks that VehicleSettings::fromJson lets a partial object override just the keys it holds, and
 * that it refuses unusable input with a std::invalid_argument that says what is wrong.
 */
#include "platform/vehicle/vehicle_settings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace jc::test {
namespace {

TEST(VehicleSettings, ReadsGivenKeysAndKeepsTheRest) {
    const auto s =
        VehicleSettings::fromJson(nlohmann::json::parse(R"({"topSpeed": 25, "forwardGears": 5, "shiftDelay": 0.2})"));
    EXPECT_FLOAT_EQ(s.topSpeed, 25.0f);
    EXPECT_EQ(s.forwardGears, 5);
    EXPECT_FLOAT_EQ(s.shiftDelay, 0.2f);
    // Compared with a default-constructed VehicleSettings instead of a written number, so retuning
    // the default does not break the test.
    EXPECT_FLOAT_EQ(s.acceleration, VehicleSettings{}.acceleration);
}

TEST(VehicleSettings, BadDataIsRefusedNamingTheKey) {
    struct Case {
        const char* json;
        // A fragment of the expected message, so the rest of the wording may change freely.
        const char* says;
    };
    const Case cases[] = {
        {R"([1, 2])", "expected an object"},
        {R"({"topSpeeed": 20})", "unknown key 'topSpeeed'"},
        {R"({"topSpeed": "fast"})", "'topSpeed' must be a number"},
        {R"({"topSpeed": 0})", "'topSpeed' must be from"},
        {R"({"turnRateAtTopSpeed": 1.5})", "'turnRateAtTopSpeed' must be from"},
        {R"({"forwardGears": 0})", "'forwardGears' must be a whole number"},
        {R"({"forwardGears": 2.5})", "'forwardGears' must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            VehicleSettings::fromJson(nlohmann::json::parse(c.json));
            // Reached only when fromJson did not throw. ADD_FAILURE is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace jc::test
