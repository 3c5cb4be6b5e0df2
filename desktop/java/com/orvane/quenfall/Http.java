package com.orvane.quenfall;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.Map;
import java.util.StringJoiner;

/** One HTTP exchange: it ends in a whole, successful reply or in an exception, and within a bounded time. */
final class Http {
    private static final int TIMEOUT_MS = Integer.getInteger("quenfall.timeoutMs", 10_000);
    private static final int MOST_BYTES = 8 << 20;

    private Http() {}

    static byte[] get(String url) throws IOException {
        return read(open(url));
    }

    /** Posts a form. The game server, and no other, is also sent the given credentials. */
    static String post(String url, Map<String, String> form, Credentials credentials) throws IOException {
        HttpURLConnection connection = open(url);
        byte[] body = encode(form);
        boolean trusted = GameServer.owns(connection.getURL());
        if (trusted) {
            credentials.addTo(connection);
        }
        // A redirect would carry the credentials elsewhere.
        connection.setInstanceFollowRedirects(false);
        // A streamed request is never repeated behind the game's back.
        connection.setFixedLengthStreamingMode(body.length);
        connection.setRequestProperty("Content-Type", "application/x-www-form-urlencoded");
        connection.setDoOutput(true);
        try (OutputStream out = connection.getOutputStream()) {
            out.write(body);
        }

        String reply = new String(read(connection), StandardCharsets.UTF_8);
        // Only now: the cookies tell the server which replies have arrived.
        if (trusted) {
            credentials.takeCookiesFrom(connection);
        }
        return reply;
    }

    private static HttpURLConnection open(String url) throws IOException {
        URI address;
        try {
            address = new URI(url);
        } catch (URISyntaxException malformed) {
            throw new IOException("malformed address", malformed);
        }
        boolean isWeb = "http".equals(address.getScheme()) || "https".equals(address.getScheme());
        if (!isWeb || address.getHost() == null || address.getPort() > 0xFFFF) {
            throw new IOException("not a web address");
        }
        HttpURLConnection connection = (HttpURLConnection) address.toURL().openConnection();
        connection.setConnectTimeout(TIMEOUT_MS);
        connection.setReadTimeout(TIMEOUT_MS);
        return connection;
    }

    private static byte[] encode(Map<String, String> form) {
        StringJoiner body = new StringJoiner("&");
        for (Map.Entry<String, String> field : form.entrySet()) {
            body.add(URLEncoder.encode(field.getKey(), StandardCharsets.UTF_8) + "="
                    + URLEncoder.encode(field.getValue(), StandardCharsets.UTF_8));
        }
        return body.toString().getBytes(StandardCharsets.US_ASCII);
    }

    private static byte[] read(HttpURLConnection connection) throws IOException {
        try {
            int status = connection.getResponseCode();
            if (status != HttpURLConnection.HTTP_OK) {
                throw new IOException("status " + status);
            }
            // The read timeout alone would let a trickle go on for ever.
            long deadline = System.nanoTime() + 3 * TIMEOUT_MS * 1_000_000L;
            InputStream in = connection.getInputStream();
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            byte[] chunk = new byte[16 << 10];
            for (int count = in.read(chunk); count >= 0; count = in.read(chunk)) {
                bytes.write(chunk, 0, count);
                if (bytes.size() > MOST_BYTES || System.nanoTime() - deadline > 0) {
                    throw new IOException("the reply is too long or too slow");
                }
            }
            if (bytes.size() < connection.getContentLengthLong()) {
                throw new IOException("the reply was cut short");
            }
            return bytes.toByteArray();
        } finally {
            connection.disconnect();
        }
    }
}
