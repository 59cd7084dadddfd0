package android.net;

/** Test double of the connectivity service: answers with the network it was given. */
public class ConnectivityManager {
    public static final int TYPE_MOBILE = 0;
    public static final int TYPE_WIFI = 1;
    public static final int TYPE_ETHERNET = 9;

    private final NetworkInfo active;

    public ConnectivityManager(NetworkInfo active) { this.active = active; }

    public NetworkInfo getActiveNetworkInfo() { return active; }
}
