package com.orvane.quenfall;

import com.orvane.quenfall.GameServer.Reply;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.Map;
import java.util.function.Consumer;

/**
 * The social platform. A device is given an account at its first login and keeps that account's access token, also
 * over a logout. It keeps one token for each server, so that no server ever sees the token of another.
 */
public final class OVSkarde {
    private static final String TAG = "OVSkarde";
    /** Exists between a login and a logout. */
    private static final String LOGGED_IN_FILE = "platform-logged-in";
    /** Whose friends the cached photos show. */
    private static final String LAST_USER_FILE = "platform-last-user";

    private static volatile String tokenFile;

    private OVSkarde() {}

    public static void login() {
        Background.run(() -> {
            String user = "";
            try {
                user = logIn();
            } catch (IOException failure) {
                Log.error(TAG, "the login failed", failure);
            } finally {
                loginCallback(user.isEmpty() ? 0 : 1, user);
            }
        });
    }

    /** Signing up needs no form here, so this only makes sure that the device has its account. */
    public static void reg() {
        Background.run(() -> {
            try {
                findOrCreateAccount();
            } catch (IOException failure) {
                Log.error(TAG, "the sign-up failed", failure);
            }
        });
    }

    /** Works without the server too. */
    public static void logout() {
        Credentials leaving = GameServer.credentials();
        GameServer.setCredentials(Credentials.none());
        Background.run(() -> {
            GameServer.call("platform/logout", leaving);
            logoutCallback(delete(LOGGED_IN_FILE) ? 1 : 0);
        });
    }

    /** The token stays in memory, for the request by which the game deletes its own data next. */
    public static void unregister() {
        call("platform/unregister", Map.of(), reply -> {
            boolean left = reply.succeeded() && delete(LOGGED_IN_FILE) && delete(tokenFile);
            unregisterCallback(left ? 1 : 0);
        });
    }

    public static int isLoggedIn() {
        return Files.exists(DataFiles.path(LOGGED_IN_FILE)) ? 1 : 0;
    }

    public static String getAccessToken() {
        return GameServer.credentials().accessToken();
    }

    public static void getAppFriends() {
        call("platform/app_friends", Map.of(), reply -> getAppFriendsCallback(flag(reply), reply.json()));
    }

    public static void getNotAppFriends() {
        call("platform/other_friends", Map.of(), reply -> getNotAppFriendsCallback(flag(reply), reply.json()));
    }

    public static void getSchoolRank() {
        call("platform/school_rank", Map.of(), reply -> getSchoolRankCallback(flag(reply), reply.json()));
    }

    public static void sendMessage(String receiverId, String text, String unused) {
        call("platform/send_message", Map.of("receiver_id", receiverId, "text", text),
                reply -> sendMessageCallback(flag(reply)));
    }

    private record Account(Credentials credentials, Reply user) {}

    /** Returns the user's record. */
    private static synchronized String logIn() throws IOException {
        Account account = findOrCreateAccount();
        String user = tokenFile + " " + account.user().value("user_id");
        if (!user.equals(DataFiles.readText(LAST_USER_FILE))) {
            clearProfilePhotos();
            DataFiles.writeText(LAST_USER_FILE, user);
        }
        DataFiles.writeText(LOGGED_IN_FILE, "");
        GameServer.setCredentials(account.credentials());
        return account.user().json();
    }

    private static synchronized Account findOrCreateAccount() throws IOException {
        // The host is part of the name, so that a stranger gains nothing by claiming another server's id.
        String serverId = require(GameServer.call("platform/hello", Credentials.none())).value("server_id");
        if (!serverId.matches("[0-9a-f]{32}")) {
            throw new IOException("the platform did not name itself");
        }
        tokenFile = "platform-token-" + URLEncoder.encode(GameServer.host(), StandardCharsets.UTF_8) + "-" + serverId;

        String token = DataFiles.readText(tokenFile);
        if (!token.isEmpty()) {
            Credentials known = new Credentials(token);
            Reply user = GameServer.call("platform/login", known);
            // Any other failure may pass, and must not cost the player the account.
            if (!user.tokenRejected()) {
                return new Account(known, require(user));
            }
        }
        token = require(GameServer.call("platform/register", Credentials.none())).value("access_token");
        DataFiles.writeText(tokenFile, token);
        Credentials fresh = new Credentials(token);
        return new Account(fresh, require(GameServer.call("platform/login", fresh)));
    }

    private static Reply require(Reply reply) throws IOException {
        if (!reply.succeeded()) {
            throw new IOException("the platform did not answer, or refused");
        }
        return reply;
    }

    private static void call(String request, Map<String, String> form, Consumer<Reply> answer) {
        Credentials credentials = GameServer.credentials();
        Background.run(() -> answer.accept(GameServer.call(request, form, credentials)));
    }

    private static int flag(Reply reply) {
        return reply.succeeded() ? 1 : 0;
    }

    private static boolean delete(String file) {
        try {
            Files.deleteIfExists(DataFiles.path(file));
            return true;
        } catch (IOException failure) {
            Log.error(TAG, "cannot delete " + file, failure);
            return false;
        }
    }

    private static native void loginCallback(int ok, String json);

    private static native void logoutCallback(int ok);

    private static native void unregisterCallback(int ok);

    private static native void sendMessageCallback(int ok);

    private static native void getAppFriendsCallback(int ok, String json);

    private static native void getNotAppFriendsCallback(int ok, String json);

    private static native void getSchoolRankCallback(int ok, String json);

    private static native void clearProfilePhotos();
}
