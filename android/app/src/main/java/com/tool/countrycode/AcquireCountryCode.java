package com.tool.countrycode;

import java.util.Locale;

/** The country-code service: the country the phone is set to, as its two-letter code. */
public final class AcquireCountryCode {
    public String getCountryCode() {
        return Locale.getDefault().getCountry();
    }
}
