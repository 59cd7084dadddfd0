package com.jinglecart.game;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.net.ConnectivityManager;
import android.net.NetworkInfo;
import android.net.Uri;

/**
 * The phone's services the game's native side asks for (platform/jni/jni_system.cpp),
 * each with the current activity. Called on the game's own thread.
 */
public final class SystemServices {
    /** networkState's answers. */
    public static final int NOT_REACHABLE = 0;
    public static final int CARRIER_DATA = 1;
    public static final int LOCAL_AREA = 2;

    private SystemServices() {}

    /** Opens a web address in the phone's browser; false when no app takes it. */
    public static boolean openUrl(Activity activity, String url) {
        return start(activity, new Intent(Intent.ACTION_VIEW, Uri.parse(url)));
    }

    /**
     * Shows the system's share sheet under {@code title} for an intent with this action, type
     * and string extras (names[i] = values[i], in order); false when no app takes it.
     */
    public static boolean share(
            Activity activity, String action, String type, String[] names, String[] values, String title) {
        Intent send = new Intent(action);
        send.setType(type);
        for (int i = 0; i < names.length && i < values.length; ++i) send.putExtra(names[i], values[i]);
        return start(activity, Intent.createChooser(send, title));
    }

    /** Whether the phone can reach the internet, and how (NOT_REACHABLE, CARRIER_DATA, LOCAL_AREA). */
    public static int networkState(Activity activity) {
        Object service = activity.getSystemService(Context.CONNECTIVITY_SERVICE);
        if (!(service instanceof ConnectivityManager)) return NOT_REACHABLE;
        NetworkInfo network = ((ConnectivityManager) service).getActiveNetworkInfo();
        if (network == null || !network.isConnected()) return NOT_REACHABLE;
        return network.getType() == ConnectivityManager.TYPE_MOBILE ? CARRIER_DATA : LOCAL_AREA;
    }

    /** Leaves the game: the activity finishes on its own thread, and SDL ends the game's loop with it. */
    public static void exit(final Activity activity, int status) {
        activity.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                activity.finish();
            }
        });
    }

    private static boolean start(Activity activity, Intent intent) {
        try {
            activity.startActivity(intent);
            return true;
        } catch (ActivityNotFoundException e) {
            return false;
        }
    }
}
