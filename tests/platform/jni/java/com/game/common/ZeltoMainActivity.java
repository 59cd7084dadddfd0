package com.game.common;

import com.jinglecart.game.GameMessages;
import java.util.ArrayList;
import java.util.List;

/**
 * Test double of the publisher's host class: records every static call with its argument
 * values, in the exact Java types the game must use, and answers a rewarded video the way the
 * host does, from a thread of its own.
 */
public final class ZeltoMainActivity {
    private static final List<String> calls = new ArrayList<>();
    /** The message showVideo sends back, or null for none. */
    public static String videoOutcome = null;
    /** The method that throws on purpose, or null. */
    public static String failing = null;
    /** The text of the latest toast or age notice, as Java received it. */
    public static String lastText = null;

    private ZeltoMainActivity() {}

    private static synchronized void record(String method, String call) {
        calls.add(call);
        if (method.equals(failing)) throw new IllegalStateException("the host refused " + call);
    }

    public static void showBanner() { record("showBanner", "showBanner()"); }
    public static void showInsert() { record("showInsert", "showInsert()"); }
    public static void hideNative() { record("hideNative", "hideNative()"); }
    public static void yszc() { record("yszc", "yszc()"); }
    public static void more() { record("more", "more()"); }
    public static void enterVivoGameCenter() { record("enterVivoGameCenter", "enterVivoGameCenter()"); }
    public static void exitGame() { record("exitGame", "exitGame()"); }

    public static void showNative(int x, int y, int size) {
        record("showNative", "showNative(" + x + ", " + y + ", " + size + ")");
    }

    public static void slts(int age, String text) {
        lastText = text;
        record("slts", "slts(" + age + ", " + (text == null ? "null" : "\"" + text + "\"") + ")");
    }

    public static void androidToast(String text) {
        lastText = text;
        record("androidToast", "androidToast(\"" + text + "\")");
    }

    public static void showVideo() throws InterruptedException {
        record("showVideo", "showVideo()");
        if (videoOutcome == null) return;
        final String outcome = videoOutcome;
        Thread answer = new Thread(() -> GameMessages.sendMessage("ADManager", outcome));
        answer.start();
        answer.join();
    }

    /** The calls recorded since the last take, one a line. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** A message to a scene object other than the bridge; the exception's class name, or "". */
    public static String trySendToCanvas() { return trySend("Canvas", "onVideoComplete"); }

    /** A message without an object name; the exception's class name, or "". */
    public static String trySendNull() { return trySend(null, "onVideoComplete"); }

    private static String trySend(String objectName, String method) {
        try {
            GameMessages.sendMessage(objectName, method);
            return "";
        } catch (RuntimeException e) {
            return e.getClass().getName();
        }
    }
}
