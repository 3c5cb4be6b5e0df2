package com.orvane.quenfall;

import java.io.IOException;
import java.net.MalformedURLException;
import java.net.URL;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The server named by the system property {@code quenfall.server}, which is also the platform and the store. */
final class GameServer {
    private static final String TAG = "GameServer";

    /** A reply of the platform or the store. The Java part reads only a few plain values; the game parses the rest. */
    record Reply(String json) {
        /** A number or a word under the key; empty when there is none. */
        String value(String key) {
            Matcher match = Pattern.compile("[{,]\"" + key + "\":\"?(\\w+)").matcher(json);
            return match.find() ? match.group(1) : "";
        }

        boolean succeeded() {
            return value("code").equals("1");
        }

        boolean tokenRejected() {
            return value("code").equals("100");
        }
    }

    private static volatile Credentials credentials = Credentials.none();

    private GameServer() {}

    /** Those of the current login. */
    static Credentials credentials() {
        return credentials;
    }

    static void setCredentials(Credentials current) {
        credentials = current;
    }

    static String host() throws MalformedURLException {
        return new URL(baseUrl()).getHost();
    }

    /** Whether the address has this server's scheme, host and port. */
    static boolean owns(URL address) {
        try {
            URL base = new URL(baseUrl());
            return base.getProtocol().equals(address.getProtocol())
                    && base.getHost().equalsIgnoreCase(address.getHost()) && portOf(base) == portOf(address);
        } catch (MalformedURLException noServer) {
            return false;
        }
    }

    /** The reply is empty when none came. */
    static Reply call(String request, Map<String, String> form, Credentials as) {
        try {
            String json = Http.post(baseUrl() + "/" + request, form, as);
            // Values are picked out of the text, where the first half of a receipt would pass for a whole one.
            if (!json.strip().endsWith("}")) {
                throw new IOException("the reply was cut short");
            }
            return new Reply(json);
        } catch (IOException | RuntimeException failure) {
            Log.error(TAG, request + " failed", failure);
            return new Reply("");
        }
    }

    static Reply call(String request, Credentials as) {
        return call(request, Map.of(), as);
    }

    private static String baseUrl() {
        return System.getProperty("quenfall.server", "");
    }

    private static int portOf(URL address) {
        return address.getPort() < 0 ? address.getDefaultPort() : address.getPort();
    }
}
