package android.content;

/** Test double: what startActivity throws when no app takes the intent. */
public class ActivityNotFoundException extends RuntimeException {
    public ActivityNotFoundException(String message) { super(message); }
}
