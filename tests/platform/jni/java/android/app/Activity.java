package android.app;

import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.net.ConnectivityManager;
import android.net.NetworkInfo;
import java.util.ArrayList;
import java.util.List;

/**
 * Test double of the phone's activity: records the intents started and whether it was finished,
 * and answers the connectivity service as the test sets it up (static fields, so the native test
 * can set them).
 */
public class Activity extends Context {
    /** The active network's type (ConnectivityManager.TYPE_...), or -1 for none. */
    public static int networkType = -1;
    public static boolean networkConnected = true;
    /** No connectivity service at all. */
    public static boolean noConnectivityService = false;
    /** startActivity finds no app for any intent. */
    public static boolean noApps = false;
    /** A service throws this on purpose, or null. */
    public static String failing = null;

    private static final List<String> events = new ArrayList<>();
    private static Thread uiThread = null;

    private static synchronized void record(String event) { events.add(event); }

    /** Everything the activity was asked to do since the last call, one a line. */
    public static synchronized String takeEvents() {
        String s = String.join("\n", events);
        events.clear();
        return s;
    }

    public void startActivity(Intent intent) {
        if ("startActivity".equals(failing)) throw new SecurityException("not allowed to start " + intent);
        if (noApps) throw new ActivityNotFoundException("No Activity found to handle " + intent);
        record("startActivity " + intent);
    }

    @Override
    public Object getSystemService(String name) {
        if ("getSystemService".equals(failing)) throw new SecurityException("ACCESS_NETWORK_STATE is not granted");
        if (!CONNECTIVITY_SERVICE.equals(name) || noConnectivityService) return null;
        return new ConnectivityManager(networkType < 0 ? null : new NetworkInfo(networkType, networkConnected));
    }

    /** The phone's UI thread, one of its own here: the test waits for it (waitForUiThread). */
    public void runOnUiThread(Runnable action) {
        Thread t = new Thread(action, "ui");
        synchronized (Activity.class) {
            uiThread = t;
        }
        t.start();
    }

    public static void waitForUiThread() throws InterruptedException {
        Thread t;
        synchronized (Activity.class) {
            t = uiThread;
        }
        if (t != null) t.join();
    }

    public void finish() {
        record("finish on " + Thread.currentThread().getName());
    }
}
