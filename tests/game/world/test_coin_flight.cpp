// Coins fly to the menu's counter when the purse grows, through the real "MainMenu".
#include "game/world/coin_flight.hpp"

#include "support/menu_fixture.hpp"

#include <glm/geometric.hpp>

namespace jc::test {
namespace {

// Where a canvas point lands on a canvas of this rectangle.
glm::vec2 at(const CanvasPoint& p, const Rect& canvas) {
    return glm::vec2(canvas.x, canvas.y) + p.fraction * glm::vec2(canvas.width, canvas.height) + p.offset;
}
glm::vec2 middle(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

class CoinFlightTest : public MenuFixture {
protected:
    int coinsInFlight() const {
        int n = 0;
        for (int i = 0; i < 6; ++i) n += shown("Canvas/FlyingCoin" + std::to_string(i));
        return n;
    }
    // Where a flying coin and an element stand on a canvas of this rectangle.
    glm::vec2 coinAt(int i, const Rect& canvas) const {
        return middle(component<RectTransform>("Canvas/FlyingCoin" + std::to_string(i)).resolve(canvas));
    }
    glm::vec2 elementAt(const std::string& path, const Rect& canvas) const {
        return at(canvasPointOf(object(path)), canvas);
    }
    CoinFlight& flight() const { return component<CoinFlight>("Canvas/Coins/Icon"); }
};

// The point of an element on any canvas is the one its chain of layout rectangles gives there,
// whatever the screen's shape: a phone's wide one, a desktop window, a tall one.
TEST_F(CoinFlightTest, AnElementsCanvasPointIsWhereItsLayoutPutsItOnAnyCanvas) {
    openMenu();
    const Rect canvases[] = {{0, 90, 1280, 630}, {0, 90, 2133, 630}, {0, 90, 1280, 934}, {30, 0, 700, 300}};
    for (const std::string path : {"Canvas/Coins/Icon", "Canvas/ClamPanal/Card/Coin", "Canvas/MenuPanel/Play",
                                   "Canvas/CartSelectionPanel/Tabs/Cart3"})
        for (const Rect& canvas : canvases) {
            SCOPED_TRACE(path + " on a canvas " + std::to_string(canvas.width) + " wide");
            Rect r = canvas;
            std::vector<const GameObject*> chain;
            for (const GameObject* g = &object(path); !g->getComponent<Canvas>(); g = g->parent()) chain.push_back(g);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                r = (*it)->getComponent<RectTransform>()->resolve(r);
            const glm::vec2 expected = middle(r);
            const glm::vec2 got = elementAt(path, canvas);
            EXPECT_NEAR(got.x, expected.x, 0.01f);
            EXPECT_NEAR(got.y, expected.y, 0.01f);
        }
}

// A prize of the lucky spin: the figure changes at once; the coins leave the claim panel's coin
// one after another, close in on the counter and are gone within a second, the counter swelling
// as they land and back to its size after.
TEST_F(CoinFlightTest, ASpinsPrizeFliesFromTheClaimPanelToTheCounter) {
    openMenu({{"TotalSP", 20}});
    run(1.0);
    EXPECT_EQ(coinsInFlight(), 0) << "the purse the menu opens with is not a reward";
    ASSERT_TRUE(press("Canvas/MenuPanel/Spin"));
    ASSERT_TRUE(press("Canvas/SpinPanel/InnerSpin"));
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/ClamPanal"); }, 10.0));
    EXPECT_NE(coinLabel(), "20");
    driver->step();
    ASSERT_TRUE(flight().flying());
    EXPECT_EQ(coinsInFlight(), 1) << "the coins leave one after another";
    const Rect canvas{0, 90, 1280, 630};
    const glm::vec2 from = elementAt("Canvas/ClamPanal/Card/Coin", canvas);
    const glm::vec2 to = elementAt("Canvas/Coins/Icon", canvas);
    EXPECT_LT(glm::distance(coinAt(0, canvas), from), 40.0f);
    float last = glm::distance(coinAt(0, canvas), to);
    int most = 0;
    for (int frame = 0; frame < 20; ++frame) {
        driver->step();
        most = std::max(most, coinsInFlight());
        if (!shown("Canvas/FlyingCoin0")) break;
        const float now = glm::distance(coinAt(0, canvas), to);
        EXPECT_LT(now, last) << "frame " << frame;
        last = now;
    }
    EXPECT_GE(most, 4);
    const glm::vec2 rest = component<RectTransform>("Canvas/Coins/Icon").sizeDelta;
    bool swelled = false;
    ASSERT_TRUE(runUntil(
        [&] {
            swelled = swelled || component<RectTransform>("Canvas/Coins/Icon").sizeDelta.x > 50.0f;
            return !flight().flying();
        },
        1.5));
    EXPECT_TRUE(swelled);
    EXPECT_EQ(coinsInFlight(), 0);
    EXPECT_EQ(component<RectTransform>("Canvas/Coins/Icon").sizeDelta, rest);
    EXPECT_EQ(rest, glm::vec2(46, 46));
    // Spending is no reward.
    setKey("TotalSP", 10);
    run(0.2);
    EXPECT_EQ(coinsInFlight(), 0);
}

}  // namespace
}  // namespace jc::test
