package com.orvane.quenfall;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** The transport against servers that misbehave, and against a stranger who would like the access token. */
public final class HttpTest {
    private static final AtomicInteger cutRequests = new AtomicInteger();
    private static final Credentials credentials = new Credentials("secret");
    private static final int TRICKLE_STEP_MS = 250;
    /** Each exchange and each server has a thread of its own, so that all of them take their time at once. */
    private static final ExecutorService threads = Executors.newCachedThreadPool(job -> {
        Thread thread = new Thread(job);
        thread.setDaemon(true);
        return thread;
    });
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
        expectDeadlines();
        expectOnlyWholeReplies();
        System.exit(failures);
    }

    /** What a slow server sends at once, and then a piece at a time. */
    private record Trickle(String what, String method, String head, String piece, int pieces, String expected) {}

    /**
     * However slowly the bytes come, each exchange ends within its one deadline, the same for every step of it, and hangs
     * up. The pieces come faster than any single step may take, and go on for longer than the whole exchange may.
     */
    private static void expectDeadlines() {
        String ok = "HTTP/1.1 200 OK\r\n";
        String failed = "failed in time, hung up";
        List<Trickle> trickles = List.of(new Trickle("headers of a form", "POST", ok, "X", 60, failed),
                new Trickle("headers of a download", "GET", ok, "X", 60, failed),
                new Trickle("body of a stated length", "POST", ok + "Content-Length: 100\r\n\r\n", "X", 60, failed),
                new Trickle("body in chunks", "GET", ok + "Transfer-Encoding: chunked\r\n\r\n", "1\r\nX\r\n", 60,
                        failed),
                // Slower than one step may be, and yet whole before the deadline.
                new Trickle("slow and whole", "POST", ok + "Content-Length: 12\r\n\r\n", "X", 12,
                        "XXXXXXXXXXXX in time"));
        List<CompletableFuture<String>> outcomes = new ArrayList<>();
        for (Trickle trickle : trickles) {
            outcomes.add(CompletableFuture.supplyAsync(() -> exchangeWith(trickle), threads));
        }
        for (int index = 0; index < trickles.size(); ++index) {
            String what = trickles.get(index).what() + ": ";
            expect(what + trickles.get(index).expected(), what + outcomes.get(index).join());
        }
    }

    /**
     * Replies that end where the server hangs up. Only one whose length was stated, or that came in chunks, can be
     * known to be whole: any other might have been cut, and a download would keep the piece as the whole picture.
     */
    private static void expectOnlyWholeReplies() {
        String ok = "HTTP/1.1 200 OK\r\n";
        String json = "{\"code\":1}";
        String[][] replies = {
            {"the status line alone", ok, "failed"},
            {"cut within the headers", ok + "Content-Type: application/json\r\n", "failed"},
            {"a length never stated", ok + "\r\n" + json, "failed"},
            {"a stated length", ok + "Content-Length: 10\r\n\r\n" + json, json},
            {"chunks", ok + "Transfer-Encoding: chunked\r\n\r\na\r\n" + json + "\r\n0\r\n\r\n", json},
            {"nothing, said so", ok + "Content-Length: 0\r\n\r\n", ""},
        };
        for (String[] reply : replies) {
            for (String method : new String[] {"GET", "POST"}) {
                String what = reply[0] + " to a " + method + ": ";
                expect(what + reply[2], what + exchangeOnce(method, reply[1]));
            }
        }
    }

    /** Serves the bytes on one connection, once the request has come, and hangs up. */
    private static String exchangeOnce(String method, String reply) {
        try (ServerSocket listener = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"))) {
            Trickle atOnce = new Trickle("", method, reply, "", 0, "");
            CompletableFuture<Boolean> served = CompletableFuture.supplyAsync(() -> trickle(listener, atOnce), threads);
            String url = "http://127.0.0.1:" + listener.getLocalPort() + "/pictures/one.png";
            try {
                return method.equals("GET") ? new String(Http.get(url), StandardCharsets.UTF_8)
                                            : Http.post(url, Map.of("a", "1"), credentials);
            } catch (IOException failure) {
                return "failed";
            } finally {
                served.join();
            }
        } catch (IOException broken) {
            return broken.toString();
        }
    }

    private static String exchangeWith(Trickle trickle) {
        // The whole exchange may take three times as long as one step may wait.
        long mostMs = 3L * Integer.getInteger("quenfall.timeoutMs") + 1500;
        try (ServerSocket listener = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"))) {
            CompletableFuture<Boolean> hungUp = CompletableFuture.supplyAsync(() -> trickle(listener, trickle), threads);
            String url = "http://127.0.0.1:" + listener.getLocalPort() + "/get_all";
            long start = System.nanoTime();
            String outcome;
            try {
                outcome = trickle.method().equals("GET") ? new String(Http.get(url), StandardCharsets.UTF_8)
                                                         : Http.post(url, Map.of("a", "1"), credentials);
            } catch (IOException failure) {
                outcome = "failed";
            }
            long tookMs = (System.nanoTime() - start) / 1_000_000;
            outcome += tookMs <= mostMs ? " in time" : " after " + tookMs + " ms";
            if (outcome.startsWith("failed")) {
                boolean gone = hungUp.completeOnTimeout(false, 2 * TRICKLE_STEP_MS + 1000, TimeUnit.MILLISECONDS).join();
                outcome += gone ? ", hung up" : ", still open";
            }
            return outcome;
        } catch (Exception broken) {
            return broken.toString();
        }
    }

    /** Serves one connection; whether the other side hung up before the last piece. Bounded in time and bytes. */
    private static boolean trickle(ServerSocket listener, Trickle trickle) {
        try (Socket connection = listener.accept()) {
            connection.setSoTimeout(5000);
            connection.setTcpNoDelay(true);
            InputStream in = connection.getInputStream();
            StringBuilder head = new StringBuilder();
            while (!head.toString().endsWith("\r\n\r\n") && head.length() < 8192) {
                int next = in.read();
                if (next < 0) {
                    return true;
                }
                head.append((char) next);
            }
            OutputStream out = connection.getOutputStream();
            out.write(trickle.head().getBytes(StandardCharsets.US_ASCII));
            out.flush();
            for (int piece = 0; piece < trickle.pieces(); ++piece) {
                Thread.sleep(TRICKLE_STEP_MS);
                out.write(trickle.piece().getBytes(StandardCharsets.US_ASCII));
                out.flush();
            }
            return false;
        } catch (IOException | InterruptedException hungUp) {
            return true;
        }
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
