package com.orvane.quenfall;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.Callable;
import java.util.regex.Pattern;

/** The game's HTTP transport. Every request is answered exactly once, with the empty text when it failed. */
public final class OVNetwork {
    private static final String TAG = "OVNetwork";
    private static final int DOWNLOAD_KIND = 2;
    /** The last eight of a run, since a value may end in an ampersand and a key never begins with one. */
    private static final Pattern FIELD_SEPARATOR = Pattern.compile("&{8}(?!&)");
    private static final String VALUE_SEPARATOR = "========";

    private OVNetwork() {}

    public static void request(String url, int kind, int index) {
        answer(kind, index, () -> new String(Http.get(url), StandardCharsets.UTF_8));
    }

    public static void requestFormData(String url, String fields, int kind, int index) {
        Credentials credentials = GameServer.credentials();
        answer(kind, index, () -> Http.post(url, split(fields), credentials));
    }

    /** A reply may arrive whole and yet be of no use to the game, so only the game can say what it has accepted. */
    public static void setRevision(int revision) {
        GameServer.credentials().setCookie("revision", Math.max(revision, 0));
    }

    /** The file appears under its name only when it is complete. */
    public static void download(String url, String filePath, int index) {
        answer(DOWNLOAD_KIND, index, () -> {
            DataFiles.replace(Path.of(filePath), Http.get(url));
            return "1";
        });
    }

    public static String getDeviceId() {
        return OVHelper.getUuid();
    }

    private static void answer(int kind, int index, Callable<String> exchange) {
        Background.run(() -> {
            String reply = "";
            try {
                reply = exchange.call();
            } catch (Exception failure) {
                Log.error(TAG, "a request failed", failure);
            } finally {
                requestCallback(reply, kind, index);
            }
        });
    }

    private static Map<String, String> split(String fields) throws IOException {
        Map<String, String> form = new LinkedHashMap<>();
        if (fields.isEmpty()) {
            return form;
        }
        for (String field : FIELD_SEPARATOR.split(fields)) {
            int end = field.indexOf(VALUE_SEPARATOR);
            if (end < 0 || form.put(field.substring(0, end), field.substring(end + VALUE_SEPARATOR.length())) != null) {
                throw new IOException("malformed form");
            }
        }
        return form;
    }

    private static native void requestCallback(String reply, int kind, int index);
}
