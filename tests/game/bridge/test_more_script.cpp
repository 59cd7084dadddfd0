/*
 * Checks when an object with MoreScript stays visible and what its click does. Each table case
 * turns three flags into bridge settings, starts a scene with one such object and compares its
 * active state, while the click test calls the handler directly.
 */
#include "bridge_fixture.hpp"

namespace jc::test {
namespace {

struct MoreCase {
    const char* name;
    bool domestic;
    bool hasMore;
    bool isApplication;
    bool shown;
};
// Test lists and failures name the case instead of printing its bytes.
void PrintTo(const MoreCase& c, std::ostream* os) { *os << c.name; }

class MoreScriptShown : public BridgeFixture, public ::testing::WithParamInterface<MoreCase> {};

TEST_P(MoreScriptShown, OnlyDomesticBuildsWithAMoreGamesPageShowTheButton) {
    const MoreCase& c = GetParam();
    BridgeSettings s = c.domestic ? domestic() : overseas();
    // Both flags are set after the base settings are chosen, so the case decides them whatever the
    // base held.
    s.hasMore = c.hasMore;
    s.isApplication = c.isApplication;
    start(s, [](Scene& scene) { scene.create("More").addComponent<MoreScript>(); });
    EXPECT_EQ(driver.isActive("More"), c.shown);
}

// Each hidden case differs from the shown one in a single flag, so a failure points at one
// condition: "noPage", for example, only turns hasMore off.
INSTANTIATE_TEST_SUITE_P(Builds, MoreScriptShown,
                         ::testing::Values(MoreCase{"domestic", true, true, false, true},
                                           MoreCase{"overseas", false, true, false, false},
                                           MoreCase{"noPage", true, false, false, false},
                                           MoreCase{"application", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using MoreScriptClick = BridgeFixture;

TEST_F(MoreScriptClick, OpensTheMoreGamesPage) {
    start(domestic(), [](Scene& scene) { scene.create("More").addComponent<MoreScript>(); });
    driver.component<MoreScript>("More").clickMore();
    EXPECT_EQ(calls("more"), 1);
    EXPECT_EQ(loggedExactly("==more=="), 1);
}

}  // namespace
}  // namespace jc::test
