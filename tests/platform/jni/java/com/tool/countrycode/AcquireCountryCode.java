package com.tool.countrycode;

/** Test double of the country-code service: counts the instances made and answers a set code. */
public final class AcquireCountryCode {
    public static int made = 0;
    public static String answer = "CN";

    public AcquireCountryCode() { ++made; }

    public String getCountryCode() { return answer; }
}
