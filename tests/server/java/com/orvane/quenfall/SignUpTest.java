package com.orvane.quenfall;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;

/**
 * Signing up with a platform of the test's own, which can make the token of a new account impossible to keep: the
 * account then goes back to the platform, for nothing on the device would ever lead to it.
 */
public final class SignUpTest {
    private static final String SERVER_ID = "0123456789abcdef0123456789abcdef";
    private static final String TOKEN = "ab".repeat(32);
    private static final String INTRUDER = "not a token";

    private static int failures;
    private static Path dataFolder;
    private static boolean intrudes;
    private static final List<String> requests = new ArrayList<>();
    private static final List<String> bearers = new ArrayList<>();

    private SignUpTest() {}

    public static void main(String[] arguments) throws Exception {
        dataFolder = Files.createTempDirectory("quenfall-sign-up");
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0), 0);
        server.createContext("/", SignUpTest::answer);
        server.start();
        System.setProperty("quenfall.server", "http://127.0.0.1:" + server.getAddress().getPort());
        System.setProperty("quenfall.dataDir", dataFolder.toString());
        System.setProperty("quenfall.stepped", "true");
        Path token = dataFolder.resolve("platform-token-127.0.0.1-" + SERVER_ID);

        // Something takes the token's name while the platform makes the account.
        intrudes = true;
        signUp();
        expect("requests", "[platform/hello, platform/register, platform/unregister]", requests.toString());
        expect("taken back with", "[, , Bearer " + TOKEN + "]", bearers.toString());
        expect("what lies at the name", INTRUDER, Files.readString(token));
        expect("drafts left", "[]", drafts().toString());

        // Nothing does: the account is kept.
        Files.delete(token);
        intrudes = false;
        signUp();
        expect("requests", "[platform/hello, platform/register, platform/login]", requests.toString());
        expect("the token", TOKEN, Files.readString(token));
        expect("drafts left", "[]", drafts().toString());

        server.stop(0);
        System.out.println(failures == 0 ? "SignUpTest passed" : failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void signUp() throws Exception {
        requests.clear();
        bearers.clear();
        OVSkarde.reg();
        Background.settle();
    }

    private static void answer(HttpExchange exchange) throws IOException {
        String request = exchange.getRequestURI().getPath().substring(1);
        String bearer = exchange.getRequestHeaders().getFirst("Authorization");
        synchronized (requests) {
            requests.add(request);
            bearers.add(bearer == null ? "" : bearer);
        }
        String reply = switch (request) {
            case "platform/hello" -> "{\"code\":1,\"server_id\":\"" + SERVER_ID + "\"}";
            case "platform/register" -> {
                if (intrudes) {
                    Files.writeString(dataFolder.resolve("platform-token-127.0.0.1-" + SERVER_ID), INTRUDER);
                }
                yield "{\"code\":1,\"access_token\":\"" + TOKEN + "\"}";
            }
            case "platform/login" -> "{\"code\":1,\"user_id\":\"7\",\"nickname\":\"Fern\"}";
            default -> "{\"code\":1}";
        };
        byte[] bytes = reply.getBytes(StandardCharsets.UTF_8);
        exchange.sendResponseHeaders(200, bytes.length);
        exchange.getResponseBody().write(bytes);
        exchange.close();
    }

    private static List<Path> drafts() throws IOException {
        try (Stream<Path> files = Files.list(dataFolder)) {
            return files.filter(file -> file.getFileName().toString().startsWith(".")).toList();
        }
    }

    private static void expect(String what, String wanted, String got) {
        if (!wanted.equals(got)) {
            ++failures;
            System.out.println(what + ": wanted " + wanted + ", got " + got);
        }
    }
}
