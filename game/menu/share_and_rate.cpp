/*
 * Rewards a tap on the share button and hands the message to Android. The click method adds the
 * coins to the stored total first, then starts the routine that opens the chooser, so the payment
 * does not depend on what the player picks there.
 */
#include "game/menu/share_and_rate.hpp"

#include "game/level/level_support.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/save_keys.hpp"
#include "platform/android/android_system.hpp"

namespace jc {

JC_METHODS(ShareAndRate, JC_METHOD(ShareAndRate, OnAndroidTextSharingClick))

void ShareAndRate::OnAndroidTextSharingClick() {
    if (AndroidSystem::current().internetReachability() == NetworkReachability::NotReachable) return;
    Store& store = engine().store();
    store.setInt(keys::kTotalSP, level::addClamped(store.getInt(keys::kTotalSP), kShareCoins));
    startRoutine(ShareAndroidText(), "ShareAndroidText");
    // A tap that lands before the menu's first frame finds no menu yet; its start shows the
    // balance anyway.
    if (MainMenuScript* menu = MainMenuScript::Instance.get()) menu->Add50();
}

Routine ShareAndRate::ShareAndroidText() {
    co_await WaitEndOfFrame{};
    Intent intent;
    intent.setAction(Intent::ACTION_SEND);
    intent.setType("text/plain");
    intent.putExtra(Intent::EXTRA_SUBJECT, subject);
    intent.putExtra(Intent::EXTRA_TEXT, URL);
    // Wrapping the request in a chooser makes Android offer the list of apps even when the player
    // has set a default one.
    AndroidSystem::current().startActivity(Intent::createChooser(intent, "Share Via"));
}

}  // namespace jc
