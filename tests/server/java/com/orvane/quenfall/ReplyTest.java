package com.orvane.quenfall;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.URLDecoder;
import java.nio.charset.StandardCharsets;
import java.util.Map;

/** How the Java part reads the platform's and the store's replies, which a server of the test's own sends back. */
public final class ReplyTest {
    private static int failures;

    private ReplyTest() {}

    public static void main(String[] arguments) throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0), 0);
        server.createContext("/", ReplyTest::echo);
        server.start();
        System.setProperty("quenfall.server", "http://127.0.0.1:" + server.getAddress().getPort());

        // Each valid layout is read as the code it holds, and its text goes on to the game as it came.
        String[][] codes = {
            {"{\"code\": 100}", "100"},
            {"{ \"code\" : 1 , \"timestamp\" : 5 }", "1"},
            {"\r\n\t{\n\"timestamp\":\t5,\n  \"code\":\n1\n}\n", "1"},
            {"{\"user\":{\"code\":1},\"list\":[{\"code\":1}],\"code\":100}", "100"},
            {"{\"error\":\"{\\\"code\\\":1}\",\"code\":0}", "0"},
            {"{\"code\":\"100\"}", "100"},
            {"{\"code\":1.0}", "1"},
            {"{\"code\":-1}", "-1"},
            {"{\"code\":1e2}", "100"},
            {"{\"timestamp\":5}", ""},
        };
        for (String[] reply : codes) {
            expect(reply[0] + " -> " + reply[1], reply[0] + " -> " + codeOf(reply[0]));
        }
        Map<String, String> flags = Map.of("{\"code\" :1}", "succeeded", "{\"code\": 100 }", "refused",
                "{\"code\": 2}", "neither", "{\"user\":{\"code\":100},\"code\":2}", "neither");
        for (Map.Entry<String, String> reply : flags.entrySet()) {
            GameServer.Reply read = call(reply.getKey());
            String flag = read.succeeded() ? "succeeded" : read.tokenRejected() ? "refused" : "neither";
            expect(reply.getKey() + " " + reply.getValue(), reply.getKey() + " " + flag);
        }
        // Texts are read whole, with their escapes.
        expect("a-b/c\"d\u00e9\ud83d\ude00",
                call("{\"code\":1,\"receipt\":\"a-b\\/c\\\"d\\u00e9\\ud83d\\ude00\"}").value("receipt"));

        // A reply cut short or not JSON at all is no reply, and says nothing.
        String deep = "[".repeat(100_000) + "]".repeat(100_000);
        String[] broken = {"", "{\"code\":1", "{\"code\":1}}", "{\"code\":1} {\"code\":2}", "<p>{\"code\":1}</p>",
            "[{\"code\":1}]", "{\"code\":01}", "{'code':1}", "{\"code\":1,}", "{code:1}",
            "{\"code\":\"1\u0001\"}", "{\"code\":\"\\x\"}", "{\"code\":-}", "{\"code\":1.}", "{\"code\":tru}",
            "{\"code\":1,\"list\":" + deep + "}", "{\"code\":1,\"n\":1e99999999999}"};
        for (String reply : broken) {
            GameServer.Reply read = call(reply);
            String shown = reply.length() > 40 ? reply.substring(0, 40) + "..." : reply;
            expect(shown + " -> no reply", shown + (read.json().isEmpty() && read.value("code").isEmpty()
                                                            ? " -> no reply" : " -> " + read.value("code")));
        }
        System.exit(failures);
    }

    private static String codeOf(String reply) {
        GameServer.Reply read = call(reply);
        return read.json().equals(reply) ? read.value("code") : "changed to " + read.json();
    }

    private static GameServer.Reply call(String reply) {
        return GameServer.call("echo", Map.of("reply", reply), Credentials.none());
    }

    /** Answers with the form's one field. */
    private static void echo(HttpExchange exchange) throws IOException {
        String form = new String(exchange.getRequestBody().readAllBytes(), StandardCharsets.US_ASCII);
        byte[] reply = URLDecoder.decode(form.substring("reply=".length()), StandardCharsets.UTF_8)
                               .getBytes(StandardCharsets.UTF_8);
        exchange.sendResponseHeaders(200, reply.length == 0 ? -1 : reply.length);
        exchange.getResponseBody().write(reply);
        exchange.close();
    }

    private static void expect(String expected, String actual) {
        if (!expected.equals(actual)) {
            new AssertionError("expected <" + expected + "> but got <" + actual + ">").printStackTrace();
            ++failures;
        }
    }
}
