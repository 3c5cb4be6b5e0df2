package com.orvane.quenfall;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.util.Map;
import java.util.concurrent.atomic.AtomicInteger;

/** The transport against servers that misbehave, and against a stranger who would like the access token. */
public final class HttpTest {
    private static final AtomicInteger cutRequests = new AtomicInteger();
    private static final Credentials credentials = new Credentials("secret");
    private static String stranger;
    private static int failures;

    private HttpTest() {}

    public static void main(String[] arguments) throws IOException {
        String home = serve();
        stranger = serve();
        System.setProperty("quenfall.server", home);

        expect("Bearer secret null a=x%26b%3D%E4%BD%A0", post(home + "/1"));
        expect("null null a=x%26b%3D%E4%BD%A0", post(stranger + "/9"));
        expect("failed", post(home + "@" + stranger.substring("http://".length()) + "/error"));
        for (String mishap : new String[] {"/cut", "/error", "/redirect", "/silence"}) {
            expect("failed", post(home + mishap));
        }
        expect("1", cutRequests.toString());
        // Neither the stranger's cookie nor those of the failed replies were taken.
        expect("Bearer secret revision=/1 a=x%26b%3D%E4%BD%A0", post(home + "/2"));

        for (String address : new String[] {"file:///etc/hostname", "not an address", "http://:1", ""}) {
            expect("failed", post(address));
        }
        System.exit(failures);
    }

    private static String post(String url) {
        try {
            return Http.post(url, Map.of("a", "x&b=你"), credentials);
        } catch (IOException failure) {
            return "failed";
        }
    }

    private static String serve() throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0), 0);
        server.createContext("/", HttpTest::answer);
        server.start();
        return "http://127.0.0.1:" + server.getAddress().getPort();
    }

    /** Echoes the credentials and the form, unless the path asks for a mishap. */
    private static void answer(HttpExchange exchange) throws IOException {
        String path = exchange.getRequestURI().getPath();
        byte[] echo = (exchange.getRequestHeaders().getFirst("Authorization") + " "
                + exchange.getRequestHeaders().getFirst("Cookie") + " "
                + new String(exchange.getRequestBody().readAllBytes(), StandardCharsets.UTF_8))
                .getBytes(StandardCharsets.UTF_8);
        if (path.equals("/silence")) {
            return;
        }
        exchange.getResponseHeaders().add("Set-Cookie", "revision=" + path + "; Path=/");
        exchange.getResponseHeaders().add("Location", stranger + "/9");
        int status = Map.of("/error", 500, "/redirect", 302).getOrDefault(path, 200);
        exchange.sendResponseHeaders(status, echo.length + (path.equals("/cut") ? cutRequests.incrementAndGet() : 0));
        exchange.getResponseBody().write(echo);
        exchange.getResponseBody().flush();
        exchange.close();
    }

    private static void expect(String expected, String actual) {
        if (!expected.equals(actual)) {
            new AssertionError("expected <" + expected + "> but got <" + actual + ">").printStackTrace();
            ++failures;
        }
    }
}
