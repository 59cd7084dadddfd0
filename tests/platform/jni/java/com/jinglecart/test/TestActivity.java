package com.jinglecart.test;

/** Test double of the app's current activity: the two queries the host makes of it, on the phone's activity. */
public final class TestActivity extends android.app.Activity {
    public int ggType = 2;
    public int languageType = 1;
    public int ggQueries = 0;

    public int getGGtype() {
        ++ggQueries;
        return ggType;
    }

    public int getLanguageType() { return languageType; }
}
