package com.orvane.quenfall;

import java.net.HttpURLConnection;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;

/**
 * What travels beside the forms of one login: the access token, and the cookies by which the server tells a repeated
 * request from a new one. A late reply to an earlier login changes only that login's cookies.
 */
final class Credentials {
    private final String accessToken;
    private final Map<String, String> cookies = new TreeMap<>();

    Credentials(String accessToken) {
        this.accessToken = accessToken;
    }

    static Credentials none() {
        return new Credentials("");
    }

    String accessToken() {
        return accessToken;
    }

    synchronized void addTo(HttpURLConnection connection) {
        if (!accessToken.isEmpty()) {
            connection.setRequestProperty("Authorization", "Bearer " + accessToken);
        }
        if (!cookies.isEmpty()) {
            StringJoiner header = new StringJoiner("; ");
            for (String cookie : cookies.values()) {
                header.add(cookie);
            }
            connection.setRequestProperty("Cookie", header.toString());
        }
    }

    synchronized void setCookie(String name, int value) {
        cookies.put(name, name + "=" + value);
    }

    synchronized void takeCookiesFrom(HttpURLConnection connection) {
        for (int index = 0; connection.getHeaderField(index) != null; ++index) {
            if ("Set-Cookie".equalsIgnoreCase(connection.getHeaderFieldKey(index))) {
                String cookie = connection.getHeaderField(index).split(";", 2)[0];
                cookies.put(cookie.split("=", 2)[0], cookie);
            }
        }
    }
}
