package com.jinglecart.game;

/**
 * How the host app's Java code answers the game: it names an operation of the game's scene
 * object "ADManager" (onVideoComplete, onVideoFailed, onVideoClose, onVideoShow,
 * enterVivoGameCenterSucccess, zeltoExitGame). Safe to call from any thread: the message waits
 * for the game's next frame and runs there, on the game's own thread.
 */
public final class GameMessages {
    private GameMessages() {}

    /**
     * Queues a message for the scene object {@code objectName} (only "ADManager" takes them).
     *
     * @throws IllegalArgumentException for any other object name
     * @throws NullPointerException when either name is null
     */
    public static native void sendMessage(String objectName, String method);
}
