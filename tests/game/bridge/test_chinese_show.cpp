/*
 * Runs one object with Chinese_show under the domestic and the overseas settings and checks
 * whether it is still active. The table covers objects left to the start of the scene, while a
 * separate test covers an object switched on again later in the run.
 */
#include "bridge_fixture.hpp"

namespace jc::test {
namespace {

struct ShowCase {
    const char* name;
    bool domestic;
    int type;    // showType, possibly out of range
    bool shown;  // after start, for an object authored active
};
// Test lists and failures name the case instead of printing its bytes.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class ChineseShow : public BridgeFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ChineseShow, ShowsTheObjectInItsLanguageOnly) {
    const ShowCase& c = GetParam();
    // The cast lets type 7 reach the component as an out-of-range value, and that case expects the
    // object to stay as it was.
    start(c.domestic ? domestic() : overseas(),
          [&](Scene& s) { s.create("Sign").addComponent<Chinese_show>().chinaShow = static_cast<showType>(c.type); });
    driver.step();
    EXPECT_EQ(driver.isActive("Sign"), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Languages, ChineseShow,
                         ::testing::Values(ShowCase{"chineseAtHome", true, 0, true},
                                           ShowCase{"chineseOverseas", false, 0, false},
                                           ShowCase{"englishAtHome", true, 1, false},
                                           ShowCase{"englishOverseas", false, 1, true},
                                           ShowCase{"unknownTypeLeftAlone", false, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using ChineseShowActivation = BridgeFixture;

TEST_F(ChineseShowActivation, AnObjectOfTheOtherLanguageHidesAgainWhenActivated) {
    start(overseas(), [](Scene& s) { s.create("Sign").addComponent<Chinese_show>(); });
    ASSERT_FALSE(driver.isActive("Sign"));
    driver.object("Sign").setActive(true);
    // No step runs between the activation and this check, so the hiding has to happen within
    // setActive itself.
    EXPECT_FALSE(driver.isActive("Sign"));
}

}  // namespace
}  // namespace jc::test
