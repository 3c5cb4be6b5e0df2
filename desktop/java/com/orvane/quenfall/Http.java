package com.orvane.quenfall;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InterruptedIOException;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.Locale;
import java.util.Map;
import java.util.StringJoiner;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/**
 * One HTTP exchange: it ends in a whole, successful reply or in an exception, and within one deadline for all of it:
 * connecting, sending, the status, the headers and the body. The connection's own timeouts bound one step each, and a
 * server that trickles its reply a byte at a time would restart them for ever; so the exchange runs on a thread of its
 * own, which its caller waits for until the deadline.
 */
final class Http {
    /** How long one step may wait: connecting, or the next bytes of the reply. */
    private static final int TIMEOUT_MS = Integer.getInteger("quenfall.timeoutMs", 10_000);
    /** How long the whole exchange may take. */
    private static final long DEADLINE_MS = 3L * TIMEOUT_MS;
    /** The game reads no downloaded picture larger than this either: see engine/files/FileLimits.h. */
    private static final int MOST_BYTES = 8 << 20;
    private static final ExecutorService exchanges = Executors.newCachedThreadPool(Http::newThread);

    static {
        // A body given up halfway is hung up on, not read to its end in the background so that its connection could
        // serve again: no connection ever does here, and a trickle would keep it open for as long as it lasted.
        System.setProperty("http.KeepAlive.remainingData", "0");
    }

    private Http() {}

    static byte[] get(String url) throws IOException {
        return new Exchange(open(url), null).reply();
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

        String reply = new String(new Exchange(connection, body).reply(), StandardCharsets.UTF_8);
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

    private static Thread newThread(Runnable loop) {
        Thread thread = new Thread(loop, "quenfall-http");
        thread.setDaemon(true);
        return thread;
    }

    /** One exchange on a thread of its own, which the caller gives up at the deadline. */
    private static final class Exchange {
        private final HttpURLConnection connection;
        /** Null for a GET. */
        private final byte[] form;
        private final long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(DEADLINE_MS);
        // Both guarded by this.
        private boolean givenUp;
        private boolean readingBody;

        Exchange(HttpURLConnection connection, byte[] form) {
            this.connection = connection;
            this.form = form;
        }

        /** Waits for the exchange until the deadline. */
        byte[] reply() throws IOException {
            Future<byte[]> outcome = exchanges.submit(this::run);
            try {
                return outcome.get(deadline - System.nanoTime(), TimeUnit.NANOSECONDS);
            } catch (TimeoutException late) {
                giveUp();
                throw new IOException("the reply is too long or too slow");
            } catch (InterruptedException interrupted) {
                giveUp();
                Thread.currentThread().interrupt();
                throw new InterruptedIOException("interrupted");
            } catch (ExecutionException failed) {
                throw failed.getCause() instanceof IOException cause ? cause : new IOException(failed.getCause());
            }
        }

        private byte[] run() throws IOException {
            try {
                // The connect timeout bounds this step; the others end when the caller gives up.
                connection.connect();
                goOn(false);
                if (form != null) {
                    try (OutputStream out = connection.getOutputStream()) {
                        out.write(form);
                    }
                }
                int status = connection.getResponseCode();
                goOn(true);
                if (status != HttpURLConnection.HTTP_OK) {
                    throw new IOException("status " + status);
                }
                // A reply of no stated length ends where the connection does, so a cut would pass for its end.
                String coding = connection.getHeaderField("Transfer-Encoding");
                boolean isChunked = coding != null && coding.toLowerCase(Locale.ROOT).endsWith("chunked");
                if (connection.getContentLengthLong() < 0 && !isChunked) {
                    throw new IOException("the reply does not say how long it is");
                }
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
                synchronized (this) {
                    connection.disconnect();
                }
            }
        }

        /** Fails once the caller has given up. */
        private synchronized void goOn(boolean toBody) throws IOException {
            if (givenUp) {
                throw new IOException("given up");
            }
            readingBody = toBody;
        }

        /**
         * Until the body comes, hanging up ends whatever the exchange waits for. The body is left to the exchange: closing
         * it would wait for the read under way, and the exchange ends by itself at its next bytes or read timeout.
         */
        private synchronized void giveUp() {
            givenUp = true;
            if (!readingBody) {
                connection.disconnect();
            }
        }
    }
}
