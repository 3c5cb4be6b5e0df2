package com.orvane.quenfall;

import java.io.IOException;
import java.net.MalformedURLException;
import java.net.URL;
import java.util.Map;

/** The server named by the system property {@code quenfall.server}, which is also the platform and the store. */
final class GameServer {
    private static final String TAG = "GameServer";

    /**
     * A reply of the platform or the store: its text as it came, which the game parses itself, and the members of the
     * object that it is, of which the Java part reads a few plain values.
     */
    record Reply(String json, Map<String, Object> members) {
        /** A text that is not one JSON object has no members. */
        Reply(String json) {
            this(json, membersOf(json));
        }

        /** The scalar under the key as a text, the way the game turns scalars into texts; empty when there is none. */
        String value(String key) {
            return members.containsKey(key) ? Json.scalarText(members.get(key)) : "";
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
            // A reply cut short is no reply, though what came may hold the code.
            return new Reply(json, Json.readObject(json));
        } catch (IOException | RuntimeException failure) {
            Log.error(TAG, request + " failed", failure);
            return new Reply("");
        }
    }

    static Reply call(String request, Credentials as) {
        return call(request, Map.of(), as);
    }

    private static Map<String, Object> membersOf(String json) {
        try {
            return Json.readObject(json);
        } catch (Json.Malformed notAnObject) {
            return Map.of();
        }
    }

    private static String baseUrl() {
        return System.getProperty("quenfall.server", "");
    }

    private static int portOf(URL address) {
        return address.getPort() < 0 ? address.getDefaultPort() : address.getPort();
    }
}
