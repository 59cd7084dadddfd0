package com.jinglecart.test;

/** A host class that lacks most of the host's methods. */
public final class PartialHost {
    private PartialHost() {}

    public static void showBanner() {}
}
