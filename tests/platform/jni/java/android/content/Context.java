package android.content;

/** Test double of the phone's Context: the one service name the game asks for. */
public abstract class Context {
    public static final String CONNECTIVITY_SERVICE = "connectivity";

    public abstract Object getSystemService(String name);
}
