// The classic garage on the real "zarn_santa": display set A (the cart shop, carts 1 and 2 for
// sale) and display set B (the showroom carts sliding along their line, each at its price).
#include "support/classic_fixture.hpp"

#include "engine/engine.hpp"
#include "game/state/save_keys.hpp"

namespace jc::test {
namespace {

class ClassicGarage : public ClassicFixture {
protected:
    void SetUp() override {
        ClassicFixture::SetUp();
        openClassic({{keys::kTotalSP, 0}});
    }
    bool visible(const Ref<GameObject>& g) const { return g->activeSelf(); }
    GameObject& showroomCart(int k) const { return menu().Carts->transform().child(k).gameObject(); }
    void coins(int n) {
        setKey(keys::kTotalSP, n);
        menu().SpTotal();
    }
    // A step in the showroom and its slide, to the end.
    void stepB(bool forward) {
        menu().Next(forward);
        ASSERT_TRUE(driver->runUntil([&] { return menu().nextBtn->interactable; }, 5.0));
    }
};

TEST_F(ClassicGarage, SetAStepsWrapAndStoreTheCartOnView) {
    ASSERT_TRUE(press("MenuCanvas/MainPage/Shop"));
    EXPECT_EQ(run().Cartindex, 0);
    EXPECT_EQ(key(keys::kCartSelect), 0);
    driver->step();
    EXPECT_TRUE(visible(menu().MyCarts[0]));
    EXPECT_TRUE(visible(menu().CartsDetails[0]));
    EXPECT_TRUE(visible(menu().SelectBtn));
    ASSERT_TRUE(press("MenuCanvas/ShopPage/Previous"));
    const int last = menu().MyCarts.size() - 1;
    EXPECT_EQ(run().Cartindex, last);
    EXPECT_EQ(key(keys::kCartSelect), last);
    ASSERT_TRUE(press("MenuCanvas/ShopPage/Next"));
    EXPECT_EQ(run().Cartindex, 0);
    EXPECT_EQ(key(keys::kCartSelect), 0);
    ASSERT_TRUE(press("MenuCanvas/ShopPage/Next"));
    driver->step();
    // Cart 1 is not owned: its buy button, not the select button.
    for (int k = 0; k <= last; ++k) EXPECT_EQ(visible(menu().MyCarts[k]), k == 1) << k;
    EXPECT_TRUE(visible(menu().buy[1]));
    EXPECT_FALSE(visible(menu().SelectBtn));
}

struct UnlockCase {
    int cart;
    int coins;
    bool bought;
    int left;
};
// Test lists and failures name the case instead of printing its bytes.
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << "cart " << c.cart << " with " << c.coins << " coins"; }

class ClassicUnlock : public ClassicGarage, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ClassicUnlock, SetASellsCartsOneAndTwo) {
    const UnlockCase c = GetParam();
    coins(c.coins);
    run().Cartindex = c.cart;
    menu().UnlockCartsNew();
    menu().UnlockCartsNew2();
    EXPECT_EQ(key(keys::kTotalSP), c.left);
    EXPECT_EQ(menu().SCTotalText->text, std::to_string(c.left));
    EXPECT_EQ(key(keys::cartOwned(c.cart)), c.bought ? c.cart : 0);
    if (c.bought) {
        EXPECT_FALSE(visible(menu().buy[c.cart]));
        EXPECT_TRUE(visible(menu().SelectBtn));
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, ClassicUnlock,
                         ::testing::Values(UnlockCase{1, 15000, true, 0}, UnlockCase{1, 14999, false, 14999},
                                           UnlockCase{2, 25000, true, 0}, UnlockCase{2, 24999, false, 24999},
                                           UnlockCase{3, 90000, false, 90000}),
                         [](const auto& info) {
                             return "Cart" + std::to_string(info.param.cart) + "With" +
                                    std::to_string(info.param.coins);
                         });

TEST_F(ClassicGarage, ABoughtCartOfSetAIsSelectableOnTheNextRefresh) {
    coins(15000);
    ASSERT_TRUE(press("MenuCanvas/MainPage/Shop"));
    ASSERT_TRUE(press("MenuCanvas/ShopPage/Next"));
    driver->step();
    ASSERT_TRUE(press("MenuCanvas/ShopPage/Buy1"));
    EXPECT_EQ(key(keys::cartOwned(1)), 1);
    ASSERT_TRUE(press("MenuCanvas/ShopPage/Next"));
    ASSERT_TRUE(press("MenuCanvas/ShopPage/Previous"));
    driver->step();
    EXPECT_TRUE(visible(menu().SelectBtn));
    EXPECT_FALSE(visible(menu().buy[1]));
}

struct BuyCase {
    int extra;  // coins beyond the price
    bool bought;
};
void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.extra << " coins beyond the price"; }

class ClassicBuy : public ClassicGarage, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ClassicBuy, SetBNeedsMoreCoinsThanThePrice) {
    const BuyCase c = GetParam();
    ASSERT_TRUE(press("MenuCanvas/MainPage/Garage"));
    run().Cartindex = 0;
    stepB(true);  // cart 1
    const int price = menu().CartsPrice[1];
    coins(price + c.extra);
    EXPECT_EQ(menu().CartPriceText->text, std::to_string(price));
    // BUY alone spends nothing: with the coins it asks, with the price or less there is nothing
    // to ask and nothing is bought.
    ASSERT_TRUE(press("MenuCanvas/GaragePage/Info/Buy"));
    EXPECT_EQ(key(keys::classicCartOwned(1)), 0);
    EXPECT_EQ(key(keys::kTotalSP), price + c.extra);
    EXPECT_EQ(shown("MenuCanvas/CartQuestion"), c.bought);
    if (c.bought) {
        EXPECT_EQ(menu().CartQuestionText->text, "花费 " + std::to_string(price) + " 金币购买这辆车？");
        // NO closes the question and keeps the coins; asking again and YES buys.
        ASSERT_TRUE(press("MenuCanvas/CartQuestion/Card/No"));
        EXPECT_FALSE(shown("MenuCanvas/CartQuestion"));
        EXPECT_EQ(key(keys::kTotalSP), price + c.extra);
        ASSERT_TRUE(press("MenuCanvas/GaragePage/Info/Buy"));
        ASSERT_TRUE(press("MenuCanvas/CartQuestion/Card/Yes"));
        EXPECT_FALSE(shown("MenuCanvas/CartQuestion"));
    }
    EXPECT_EQ(key(keys::classicCartOwned(1)), c.bought ? 1 : 0);
    EXPECT_EQ(key(keys::kTotalSP), c.bought ? c.extra : price + c.extra);
    EXPECT_EQ(visible(menu().SelectCart), c.bought);
    EXPECT_EQ(visible(menu().BuyCart), !c.bought);
    if (c.bought) {
        EXPECT_EQ(menu().CartPriceText->text, "免费");  // FREE, in the domestic build's Chinese
    }
}

INSTANTIATE_TEST_SUITE_P(Coins, ClassicBuy, ::testing::Values(BuyCase{0, false}, BuyCase{1, true}),
                         [](const auto& info) { return info.param.extra == 0 ? "ExactlyThePrice" : "OneCoinMore"; });

TEST_F(ClassicGarage, SetBNamesTheDeerCartsAndShowsOwnedCartsFree) {
    ASSERT_TRUE(press("MenuCanvas/MainPage/Garage"));
    const int n = menu().CartsPrice.size();
    GameObject& icon = menu().CartPriceText->transform().child(0).gameObject();
    struct Expect {
        int cart;
        std::string text;
        bool icon;
    };
    for (bool owned : {false, true}) {
        if (owned)
            for (int k = 0; k < n; ++k) setKey(keys::classicCartOwned(k), 1);
        run().Cartindex = n - 3;
        for (const Expect& e :
             {Expect{n - 2, "雌狐鹿车", false}, Expect{n - 1, "斯宾塞鹿车", false}, Expect{0, "免费", true}}) {
            stepB(true);
            ASSERT_EQ(run().Cartindex, e.cart);
            EXPECT_EQ(menu().CartPriceText->text, e.text) << e.cart << (owned ? " owned" : "");
            EXPECT_EQ(icon.activeSelf(), e.icon) << e.cart << (owned ? " owned" : "");
        }
    }
    // Unowned deer carts have their own buy buttons; buying one takes its button away.
    setKey(keys::classicCartOwned(n - 2), 0);
    run().Cartindex = n - 3;
    stepB(true);
    EXPECT_TRUE(visible(menu().Cart1buy));
    EXPECT_FALSE(visible(menu().BuyCart));
    coins(menu().CartsPrice[n - 2] + 5);
    ASSERT_TRUE(press("MenuCanvas/GaragePage/Info/BuyVixen"));
    ASSERT_TRUE(press("MenuCanvas/CartQuestion/Card/Yes"));
    EXPECT_EQ(key(keys::kTotalSP), 5);
    EXPECT_FALSE(visible(menu().Cart1buy));
    EXPECT_TRUE(visible(menu().SelectCart));
}

TEST_F(ClassicGarage, AStepLocksTheButtonsUntilTheCartIsWithinOneUnitOfItsPlace) {
    ASSERT_TRUE(press("MenuCanvas/MainPage/Garage"));
    run().Cartindex = 2;
    ASSERT_TRUE(press("MenuCanvas/GaragePage/Next"));
    EXPECT_EQ(run().Cartindex, 3);
    EXPECT_FLOAT_EQ(menu().Acccleration->value(), 0.4f);
    EXPECT_FLOAT_EQ(menu().Speed->value(), 0.6f);
    EXPECT_FLOAT_EQ(menu().Handling->value(), 0.8f);
    GameObject& arriving = showroomCart(3);
    EXPECT_FLOAT_EQ(arriving.transform().position().x, MainMenuCode::kForwardEntryX);
    EXPECT_FALSE(press("MenuCanvas/GaragePage/Next"));
    const glm::vec3 centre{MainMenuCode::kCentreX, MainMenuCode::kLineY, MainMenuCode::kLineZ};
    float lastDistance = 1e9f;
    while (!menu().nextBtn->interactable) {
        lastDistance = glm::distance(arriving.transform().position(), centre);
        EXPECT_FALSE(menu().BackBtn->interactable);
        driver->step();
        ASSERT_LT(engine->time().time, 60.0);
    }
    // Unlocked on the first step that found it within one unit, which still moved it once more.
    EXPECT_LT(lastDistance, 1.0f + MainMenuCode::kSlideSpeed * kFrame);
    EXPECT_LT(glm::distance(arriving.transform().position(), centre), 1.0f);
    EXPECT_FALSE(showroomCart(2).activeSelf());
    EXPECT_FALSE(menu().isInvoking("Next"));
    // And back again, the other way.
    ASSERT_TRUE(press("MenuCanvas/GaragePage/Previous"));
    EXPECT_EQ(run().Cartindex, 2);
    EXPECT_FLOAT_EQ(showroomCart(2).transform().position().x, MainMenuCode::kBackwardEntryX);
    ASSERT_TRUE(driver->runUntil([&] { return menu().BackBtn->interactable; }, 5.0));
    EXPECT_FALSE(showroomCart(3).activeSelf());
    EXPECT_TRUE(showroomCart(2).activeSelf());
}

TEST_F(ClassicGarage, LeavingTheGarageShowsCartTwoWithCartZeroOnView) {
    ASSERT_TRUE(press("MenuCanvas/MainPage/Garage"));
    ASSERT_TRUE(press("MenuCanvas/GaragePage/Back"));
    EXPECT_EQ(run().Cartindex, 0);
    for (int k = 0; k < menu().Carts->transform().childCount(); ++k)
        EXPECT_EQ(showroomCart(k).activeSelf(), k == 2) << k;
    // Opening the garage again puts the cart on view back on its stage.
    ASSERT_TRUE(press("MenuCanvas/MainPage/Garage"));
    for (int k = 0; k < menu().Carts->transform().childCount(); ++k)
        EXPECT_EQ(showroomCart(k).activeSelf(), k == 0) << k;
    EXPECT_EQ(menu().CartPriceText->text, "免费");
}

TEST_F(ClassicGarage, ARestartShowsTheLastOwnedShowroomCartAndDrivesTheChosenOne) {
    coins(100000);
    ASSERT_TRUE(press("MenuCanvas/MainPage/Garage"));
    run().Cartindex = 0;
    stepB(true);
    ASSERT_TRUE(press("MenuCanvas/GaragePage/Info/Buy"));
    ASSERT_TRUE(press("MenuCanvas/CartQuestion/Card/Yes"));
    ASSERT_EQ(key(keys::classicCartOwned(1)), 1);
    ASSERT_TRUE(press("MenuCanvas/GaragePage/Info/Select"));
    ASSERT_TRUE(press("MenuCanvas/LevelPage/Card/Levels/Level0"));
    ASSERT_TRUE(driver->runUntil([&] { return shown(kPlay); }, 3.5));
    driver->step();
    // The driven cart shows cart 1's model, the same as the showroom's, and only that one.
    const auto lookShown = [&](int c) {
        return playerCart().transform().find("Look" + std::to_string(c))->gameObject().activeSelf();
    };
    const auto bodyOf = [](GameObject& model) {
        return model.transform().find("Body")->gameObject().getComponent<MeshRenderer>()->mesh;
    };
    EXPECT_TRUE(lookShown(1));
    EXPECT_FALSE(lookShown(0));
    EXPECT_EQ(bodyOf(playerCart().transform().find("Look1")->gameObject()), bodyOf(showroomCart(1)));
    // Cart 1 on view: the restart comes back with DefultCarts 1, straight into play, and the
    // same cart is driven although the menu's start puts set A's stored cart on view.
    level().Restart();
    EXPECT_EQ(run().DefultCarts, 1);
    ASSERT_TRUE(untilReloaded());
    EXPECT_TRUE(shown(kPlay));
    EXPECT_TRUE(showroomCart(1).activeSelf());
    EXPECT_FALSE(showroomCart(0).activeSelf());
    EXPECT_TRUE(lookShown(1));
    EXPECT_FALSE(lookShown(0));
}

}  // namespace
}  // namespace jc::test
