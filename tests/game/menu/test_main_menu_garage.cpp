// The cart garage through the real "MainMenu": viewing, buying and choosing carts, and the level
// driving the cart chosen, as its data says.
#include "support/menu_fixture.hpp"

#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/lerp_camera_on_start.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/cart_data.hpp"
#include "scenes/cart_models.hpp"

#include <glm/gtx/quaternion.hpp>

#include <map>

namespace jc::test {
namespace {

using Garage = MenuFixture;

// Ends in a slash so child names can be appended directly; checks on the panel itself spell out
// the path without it.
const std::string kGarage = "Canvas/CartSelectionPanel/";

TEST_F(Garage, ANewInstallOpensOnCartZeroWithItsSelectButtonAndBars) {
    // Cart 5 is stored but not owned, so the 0 read after Play must have been written by the menu
    // and is not just the value of a missing key.
    openMenu({{keys::kCartNo, 5}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    EXPECT_TRUE(shown("Canvas/CartSelectionPanel"));
    EXPECT_FALSE(shown("Canvas/MenuPanel"));
    EXPECT_EQ(key(keys::kCartNo), 0);
    EXPECT_EQ(key(keys::kUnlockPanel), 1);
    // The unlock panel is driven by a state string: opening the garage puts it in "1", and its OK
    // button moves it to "2" at the end of this test.
    EXPECT_EQ(menu().UnlockCartPanel->state(), "1");
    EXPECT_TRUE(shown(kGarage + "SelectBtn"));
    // Cart 0 can be selected with nothing recorded as owned, so none of the seven Buy buttons may
    // show.
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(shown(kGarage + "Buy" + std::to_string(i))) << i;
    EXPECT_FLOAT_EQ(component<Slider>(kGarage + "Info/Acceleration").value(), 3.0f);
    EXPECT_FLOAT_EQ(component<Slider>(kGarage + "Info/Speed").value(), 3.0f);
    EXPECT_FLOAT_EQ(component<Slider>(kGarage + "Info/Handling").value(), 3.5f);
    EXPECT_EQ(text(kGarage + "Info/CartName"), "怪物吉普车");
    EXPECT_TRUE(shown("Showroom/Carts/Cart0"));
    EXPECT_FALSE(shown("Showroom/Carts/MenuCart"));
    EXPECT_TRUE(shown(kGarage + "Tabs/Cart0/Effect"));
    // The tab locks are read after a further frame, while the panel, buttons and bars above have
    // to be right as soon as the press returns.
    run(0.02);
    EXPECT_FALSE(shown(kGarage + "Tabs/Cart0/Lock"));
    EXPECT_TRUE(shown(kGarage + "Tabs/Cart3/Lock"));
    ASSERT_TRUE(press(kGarage + "UnlockCartPanel/OK"));
    EXPECT_EQ(menu().UnlockCartPanel->state(), "2");
}

// Looking at a cart already writes its number to the store, so a stored cart number is no proof of
// ownership. Code that reads the key has to check the owned key as well, as the main menu's own
// cart does.
TEST_F(Garage, ViewingAnUnownedCartStoresItAndOffersOnlyTheBuyButton) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press(kGarage + "Tabs/Cart4"));
    EXPECT_EQ(key(keys::kCartNo), 4);
    EXPECT_EQ(menu().Cartindex, 4);
    EXPECT_TRUE(shown(kGarage + "Buy4"));
    EXPECT_FALSE(shown(kGarage + "SelectBtn"));
    EXPECT_TRUE(shown("Showroom/Carts/Cart4"));
    EXPECT_FALSE(shown("Showroom/Carts/Cart0"));
    EXPECT_FLOAT_EQ(component<Slider>(kGarage + "Info/Handling").value(), 7.5f);
    // The camera glides to the cart's own viewpoint.
    const glm::vec3 goal = object("Showroom/CameraPoints/PosCam4").transform().position();
    // The distance right after the tap is the baseline. Two seconds later less than 5% of it may
    // remain, a ratio that holds wherever the viewpoints are placed and does not demand exact
    // arrival.
    const float before = glm::distance(object("Main Camera").transform().position(), goal);
    run(2.0);
    EXPECT_LT(glm::distance(object("Main Camera").transform().position(), goal), before * 0.05f);
}

// The cart on view turns slowly about its middle, which stays where the camera looks; put on
// view again it starts from its three-quarter view.
TEST_F(Garage, TheCartOnViewTurnsSlowlyAboutItsMiddleAndStartsAgainWhenShownAgain) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press(kGarage + "Tabs/Cart5"));
    Transform& cart = object("Showroom/Carts/Cart5").transform();
    // Converts the cart's fixed local middle to world space at each call. If the cart turned about
    // its own origin instead, this point would travel in a circle and the distance checks below
    // would fail.
    const auto middle = [&] { return cart.transformPoint(scenes::kCartMiddle); };
    const glm::vec3 firstMiddle = middle();
    const glm::quat firstRotation = cart.rotation();
    run(3.0);
    // The current rotation times the inverse of the first leaves only the turn made since then.
    // Between 20 and 60 degrees in 3 seconds means roughly 7 to 20 degrees a second.
    const float turned = glm::degrees(glm::angle(cart.rotation() * glm::inverse(firstRotation)));
    EXPECT_GT(turned, 20.0f);
    EXPECT_LT(turned, 60.0f) << "a slow turn";
    EXPECT_LT(glm::distance(middle(), firstMiddle), 0.01f);
    // Another cart has to come on view first, so that tapping Cart5 really shows it again. No
    // frame runs after that tap, so the rotation must be reset by the tap itself.
    ASSERT_TRUE(press(kGarage + "Tabs/Cart2"));
    ASSERT_TRUE(press(kGarage + "Tabs/Cart5"));
    EXPECT_LT(glm::degrees(glm::angle(cart.rotation() * glm::inverse(firstRotation))), 1.0f);
    EXPECT_LT(glm::distance(middle(), firstMiddle), 0.01f);
}

// The main menu's cart before Santa's house is the one driven last, if the player owns it.
TEST_F(Garage, TheMainMenuShowsTheCartDrivenLastIfItIsOwned) {
    struct Case {
        KeyValues keys;
        const char* body;
    };
    // With no keys the jeep is shown. Cart 6 is stored and owned, so its sled appears; cart 4 is
    // stored without its owned key, which falls back to the jeep.
    const Case cases[] = {{{}, "cart_monster_jeep"},
                          {{{keys::kCartNo, 6}, {keys::cartOwned(6), 6}}, "cart_bear_sled"},
                          {{{keys::kCartNo, 4}}, "cart_monster_jeep"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        openMenu(c.keys);
        EXPECT_EQ(component<MeshRenderer>("Showroom/Carts/MenuCart/Body").mesh->name, c.body);
    }
}

TEST_F(Garage, APurchaseNeedsTheWholePrice) {
    struct Case {
        int cart;
        int coins;
        bool bought;
    };
    // The coins are literals while the prices come from the cart data, so a price change there can
    // turn the expected outcome of a case. Cart 5 is the refusal: 69999 coins must be less than
    // its price.
    for (const Case c : {Case{2, 25000, true}, Case{5, 69999, false}, Case{6, 100000, true}, Case{1, 15001, true}}) {
        SCOPED_TRACE("cart " + std::to_string(c.cart) + " with " + std::to_string(c.coins));
        openMenu({{keys::kTotalSP, c.coins}});
        ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
        ASSERT_TRUE(press(kGarage + "Tabs/Cart" + std::to_string(c.cart)));
        const std::string buy = kGarage + "Buy" + std::to_string(c.cart);
        ASSERT_TRUE(press(buy));
        // With the coins for it the purchase asks first, and NO spends nothing; without them
        // there is nothing to ask.
        EXPECT_EQ(shown("Canvas/CartQuestion"), c.bought);
        // Answers NO first and then buys again, which shows that declining leaves the coins, the
        // Buy button and the question itself usable.
        if (c.bought) {
            EXPECT_EQ(key(keys::kTotalSP), c.coins);
            ASSERT_TRUE(press("Canvas/CartQuestion/Card/No"));
            EXPECT_FALSE(shown("Canvas/CartQuestion"));
            EXPECT_EQ(key(keys::kTotalSP), c.coins);
            EXPECT_TRUE(shown(buy));
            ASSERT_TRUE(press(buy));
            const std::string asked = component<Text>("Canvas/CartQuestion/Card/Text").text;
            // The spaces around the price make it match as a whole number; without them a price of
            // 5000 would also be found inside 25000.
            EXPECT_NE(
                asked.find(" " + std::to_string(scenes::gameCartData().carts[static_cast<size_t>(c.cart)].price) + " "),
                std::string::npos)
                << asked << ": the price of the cart on view";
            ASSERT_TRUE(press("Canvas/CartQuestion/Card/Yes"));
            EXPECT_FALSE(shown("Canvas/CartQuestion"));
        }
        const int price = scenes::gameCartData().carts[static_cast<size_t>(c.cart)].price;
        const std::string owned = keys::cartOwned(c.cart);
        EXPECT_EQ(key(keys::kTotalSP), c.bought ? c.coins - price : c.coins);
        EXPECT_EQ(coinLabel(), std::to_string(key(keys::kTotalSP)));
        // The owned key holds the cart's own number rather than 1: buying cart 2 stores 2, and a
        // cart that was not bought reads 0.
        EXPECT_EQ(key(owned), c.bought ? c.cart : 0);
        EXPECT_EQ(shown(buy), !c.bought);
        EXPECT_EQ(shown(kGarage + "SelectBtn"), c.bought);
        EXPECT_EQ(shown(kGarage + "insufficientGold"), !c.bought);
        EXPECT_EQ(logged("金币不足！"), !c.bought);
        // The tab's lock goes with the purchase.
        run(0.02);
        EXPECT_EQ(object(kGarage + "Tabs/Cart" + std::to_string(c.cart) + "/Lock").activeSelf(), !c.bought);
        setKey(owned, 0);
        // The refused case logs the shortage message. Left in the log, it would still be found in
        // the next case, where the purchase succeeds and the message must be absent.
        engine->log().clear();
    }
}

TEST_F(Garage, TheCoinNoticeStaysOverCartZeroAndGoesWithAnyOtherCart) {
    openMenu({{keys::kTotalSP, 100}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press(kGarage + "Tabs/Cart3"));
    ASSERT_TRUE(press(kGarage + "Buy3"));
    EXPECT_TRUE(shown(kGarage + "insufficientGold"));
    // Cart 0 has to be tried before cart 2, because cart 2 takes the notice away and nothing would
    // be left to check.
    ASSERT_TRUE(press(kGarage + "Tabs/Cart0"));
    EXPECT_TRUE(shown(kGarage + "insufficientGold"));
    ASSERT_TRUE(press(kGarage + "Tabs/Cart2"));
    EXPECT_FALSE(shown(kGarage + "insufficientGold"));
}

TEST_F(Garage, SteppingWrapsBetweenZeroAndSevenAndBuyingPastTheLastCartFails) {
    openMenu({{keys::kTotalSP, 200000}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    // Stepping back from 0 reaches 7, one past the last cart that has a Buy button. That index is
    // held only in Cartindex; the stored cart stays 0, so a level is not asked for a cart numbered
    // 7.
    menu().PreviousCart();
    EXPECT_EQ(menu().Cartindex, 7);
    EXPECT_EQ(key(keys::kCartNo), 0);
    // 200000 coins is twice what suffices for cart 6, so the refusal comes from the index and not
    // from the balance. The script must also get through it without an error, which the last line
    // checks.
    menu().UnlockCartsNew();
    EXPECT_EQ(key(keys::kTotalSP), 200000);
    EXPECT_TRUE(shown(kGarage + "insufficientGold"));
    menu().NextCart();
    EXPECT_EQ(menu().Cartindex, 0);
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(Garage, TheBoughtCartIsTheOneTheLevelDrivesAndItDrivesAsItsDataSays) {
    openMenu({{keys::kTotalSP, 100000}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press(kGarage + "Tabs/Cart6"));
    ASSERT_TRUE(press(kGarage + "Buy6"));
    ASSERT_TRUE(press("Canvas/CartQuestion/Card/Yes"));
    ASSERT_TRUE(press(kGarage + "SelectBtn"));
    ASSERT_TRUE(press("Canvas/ModeSelection/Mode1"));
    ASSERT_TRUE(press("Canvas/LevelSelectionPanel/Levels/Level1"));
    // The level loads two seconds after its button, so a limit of three leaves room without hiding
    // a load that never comes.
    ASSERT_TRUE(runUntil([&] { return engine->activeSceneName() == scenes::kLevel; }, 3.0));
    run(0.1);
    EXPECT_EQ(key(keys::kCartNo), 6);
    EXPECT_TRUE(shown("Carts/Cart6"));
    ASSERT_TRUE(VehicleController::player);
    // Compares addresses, so the player's controller must sit on this very cart object and not on
    // another cart with equal settings.
    EXPECT_EQ(&VehicleController::player->gameObject(), &object("Carts/Cart6"));
    const auto& carts = scenes::gameCartData().carts;
    EXPECT_FLOAT_EQ(VehicleController::player->settings.topSpeed, carts[6].driving.topSpeed);
    // A cart that is not being driven is checked too, so handing every cart the chosen cart's
    // settings would be caught as long as the two top speeds differ.
    EXPECT_FLOAT_EQ(object("Carts/Cart0").getComponent<VehicleController>()->settings.topSpeed,
                    carts[0].driving.topSpeed);
    EXPECT_EQ(scriptErrors(), 0);
}

}  // namespace
}  // namespace jc::test
