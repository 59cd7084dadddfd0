package android.net;

/** Test double of the active network's description. */
public final class NetworkInfo {
    private final int type;
    private final boolean connected;

    public NetworkInfo(int type, boolean connected) {
        this.type = type;
        this.connected = connected;
    }

    public int getType() { return type; }

    public boolean isConnected() { return connected; }
}
