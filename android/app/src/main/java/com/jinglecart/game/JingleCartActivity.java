package com.jinglecart.game;

import java.util.Locale;
import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity runs the game's native main loop (libmain.so) on a thread
 * of its own. The game asks this activity two things through JNI; a publisher's host build
 * answers them from its own SDKs by overriding them.
 */
public class JingleCartActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_ttf", "SDL2_mixer", "main"};
    }

    /** The ad mode: 0 turns ads off (this build carries no ad network), 1 to 3 pace them. */
    public int getGGtype() {
        return 0;
    }

    /** 1 when the phone is set to Chinese, 2 otherwise. */
    public int getLanguageType() {
        return Locale.getDefault().getLanguage().equals("zh") ? 1 : 2;
    }
}
