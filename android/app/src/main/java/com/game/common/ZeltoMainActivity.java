package com.game.common;

import android.app.Activity;
import android.widget.Toast;
import org.libsdl.app.SDLActivity;

/**
 * The host class the game's ad bridge calls. The publisher's host build replaces this file with
 * its own, which shows ads and answers rewarded videos through
 * com.jinglecart.game.GameMessages; this one shows no ads and only the toasts, so the game runs
 * complete without a publisher.
 */
public final class ZeltoMainActivity {
    private ZeltoMainActivity() {}

    public static void showBanner() {}
    public static void showInsert() {}
    public static void hideNative() {}
    public static void showNative(int x, int y, int size) {}
    public static void showVideo() {}
    public static void yszc() {}
    public static void more() {}
    public static void enterVivoGameCenter() {}
    public static void slts(int age, String text) {}

    public static void exitGame() {
        Activity activity = (Activity) SDLActivity.getContext();
        if (activity != null) activity.runOnUiThread(activity::finish);
    }

    public static void androidToast(final String text) {
        final Activity activity = (Activity) SDLActivity.getContext();
        if (activity == null) return;
        activity.runOnUiThread(() -> Toast.makeText(activity, text, Toast.LENGTH_SHORT).show());
    }
}
