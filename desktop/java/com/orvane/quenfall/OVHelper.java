package com.orvane.quenfall;

import java.io.IOException;
import java.net.URI;
import java.net.URISyntaxException;
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.HexFormat;
import java.util.UUID;

/** Small services of the device: its identifier, digests, the browser and local notifications. */
public final class OVHelper {
    private static final String TAG = "OVHelper";
    private static final String DEVICE_ID_FILE = "device-id";

    private static String uuid;

    private OVHelper() {}

    /** A random identifier, made at the first call and kept in the data folder. It says nothing about the machine. */
    public static synchronized String getUuid() {
        if (uuid == null) {
            String stored = DataFiles.readText(DEVICE_ID_FILE);
            uuid = stored.isEmpty() ? newUuid() : stored;
        }
        return uuid;
    }

    public static String getMd5(String text) throws NoSuchAlgorithmException {
        return digest("MD5", text);
    }

    public static String getSha256(String text) throws NoSuchAlgorithmException {
        return digest("SHA-256", text);
    }

    public static boolean isDeviceSupported() {
        return true;
    }

    /** Addresses may come from the server, so only web pages are opened: never a file or another program's scheme. */
    public static void openUrl(String url) {
        try {
            URI address = new URI(url);
            String scheme = address.getScheme();
            boolean web = "http".equalsIgnoreCase(scheme) || "https".equalsIgnoreCase(scheme);
            if (web && address.getRawAuthority() != null) {
                Shell.openInBrowser(address.toASCIIString());
            } else {
                Log.error(TAG, "refused to open an address that is not a web page");
            }
        } catch (URISyntaxException malformed) {
            Log.error(TAG, "refused to open a malformed address");
        }
    }

    /** A desktop has no local notifications. */
    public static void setLocalNotification(int id, long seconds, String title, String text) {}

    public static void cancelAllLocalNotifications() {}

    private static String newUuid() {
        String made = UUID.randomUUID().toString();
        try {
            DataFiles.writeText(DEVICE_ID_FILE, made);
        } catch (IOException failure) {
            Log.error(TAG, "could not keep the device id", failure);
        }
        return made;
    }

    private static String digest(String algorithm, String text) throws NoSuchAlgorithmException {
        return HexFormat.of().formatHex(
            MessageDigest.getInstance(algorithm).digest(text.getBytes(StandardCharsets.UTF_8)));
    }
}
