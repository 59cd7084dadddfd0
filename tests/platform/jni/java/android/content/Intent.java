package android.content;

import android.net.Uri;
import java.util.ArrayList;
import java.util.List;

/** Test double of an intent: what it holds, written out by toString() for the tests to compare. */
public class Intent {
    public static final String ACTION_VIEW = "android.intent.action.VIEW";
    public static final String ACTION_CHOOSER = "android.intent.action.CHOOSER";

    private final String action;
    private Uri data;
    private String type;
    private final List<String> extras = new ArrayList<>();
    private Intent target;
    private CharSequence title;

    public Intent(String action) { this.action = action; }

    public Intent(String action, Uri data) {
        this.action = action;
        this.data = data;
    }

    public Intent setType(String type) {
        this.type = type;
        return this;
    }

    public Intent putExtra(String name, String value) {
        extras.add(name + "=" + value);
        return this;
    }

    public static Intent createChooser(Intent target, CharSequence title) {
        Intent chooser = new Intent(ACTION_CHOOSER);
        chooser.target = target;
        chooser.title = title;
        return chooser;
    }

    @Override
    public String toString() {
        StringBuilder s = new StringBuilder(action);
        if (data != null) s.append(" ").append(data);
        if (type != null) s.append(" type=").append(type);
        for (String e : extras) s.append(" [").append(e).append("]");
        if (target != null) s.append(" \"").append(title).append("\" {").append(target).append("}");
        return s.toString();
    }
}
