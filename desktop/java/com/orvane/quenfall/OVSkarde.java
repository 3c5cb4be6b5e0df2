package com.orvane.quenfall;

import com.orvane.quenfall.GameServer.Reply;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import java.util.function.Consumer;
import java.util.regex.Pattern;

/**
 * The social platform. A device is given an account at its first login and keeps that account's access token, also
 * over a logout. It keeps one token for each server, so that no server ever sees the token of another.
 *
 * <p>The token is all that leads back to the account, so nothing but the player's own sign-up replaces it: a token
 * that is refused, or a file that is damaged, is never taken as a reason to make a new account.
 */
public final class OVSkarde {
    private static final String TAG = "OVSkarde";
    /** Exists between a login and a logout. */
    private static final String LOGGED_IN_FILE = "platform-logged-in";
    /** Whose friends the cached photos show. */
    private static final String LAST_USER_FILE = "platform-last-user";

    /** What the platform hands out as an access token. */
    private static final Pattern TOKEN = Pattern.compile("[0-9a-f]{64}");
    /** The login's answer when the saved account cannot be used: the platform's code for a token it does not take. */
    private static final String REFUSED = "{\"code\":100}";

    private static volatile String tokenFile;

    private OVSkarde() {}

    /**
     * Answers with the user's record or, when the login failed, with nothing; or with {@link #REFUSED} when it failed
     * because the saved account cannot be used, so that the game does not tell the player to check the connection.
     */
    public static void login() {
        Background.run(() -> {
            int ok = 0;
            String answer = "";
            try {
                answer = logIn();
                ok = 1;
            } catch (SavedAccountUnusable unusable) {
                Log.error(TAG, "the saved account cannot be used: " + unusable.getMessage());
                answer = REFUSED;
            } catch (IOException failure) {
                Log.error(TAG, "the login failed", failure);
            } finally {
                loginCallback(ok, answer);
            }
        });
    }

    /**
     * Signing up needs no form here, so this only makes sure that the device has an account it can use: a new one,
     * unless the saved one still works. The token that it replaces is set aside, never written over.
     */
    public static void reg() {
        Background.run(() -> {
            try {
                signUp();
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

    /** The device has a token, or had one, and the platform will not have it: only the player may replace it. */
    private static final class SavedAccountUnusable extends IOException {
        private static final long serialVersionUID = 1;

        SavedAccountUnusable(String reason) {
            super(reason);
        }
    }

    /** Returns the user's record. */
    private static synchronized String logIn() throws IOException {
        nameServer();
        String token = savedToken();
        Account account = token.isEmpty() ? register() : logInAs(new Credentials(token));
        String user = tokenFile + " " + account.user().value("user_id");
        if (!user.equals(DataFiles.readText(LAST_USER_FILE))) {
            clearProfilePhotos();
            DataFiles.writeText(LAST_USER_FILE, user);
        }
        DataFiles.writeText(LOGGED_IN_FILE, "");
        GameServer.setCredentials(account.credentials());
        Quenfall.handOverUnconsumedSales(account.credentials());
        return account.user().json();
    }

    private static synchronized void signUp() throws IOException {
        nameServer();
        String token;
        try {
            token = savedToken();
        } catch (SavedAccountUnusable unusable) {
            token = "";
        }
        if (!token.isEmpty()) {
            try {
                logInAs(new Credentials(token));
                return;
            } catch (SavedAccountUnusable refused) {
                DataFiles.setAside(tokenFile, "refused");
            }
        }
        register();
    }

    /** Asks the platform which server this is, and so learns the name of its token file. */
    private static void nameServer() throws IOException {
        // The host is part of the name, so that a stranger gains nothing by claiming another server's id.
        String serverId = require(GameServer.call("platform/hello", Credentials.none())).value("server_id");
        if (!serverId.matches("[0-9a-f]{32}")) {
            throw new IOException("the platform did not name itself");
        }
        tokenFile = "platform-token-" + URLEncoder.encode(GameServer.host(), StandardCharsets.UTF_8) + "-" + serverId;
    }

    /**
     * The token of the device's account; empty at the first login, when there is no token file and none was set aside.
     * A file that cannot be read or holds no token is set aside.
     */
    private static String savedToken() throws IOException {
        Path file = DataFiles.path(tokenFile);
        if (Files.notExists(file)) {
            if (DataFiles.hasSetAside(tokenFile)) {
                throw new SavedAccountUnusable("its token was set aside");
            }
            return "";
        }
        try {
            String token = Files.readString(file).strip();
            if (TOKEN.matcher(token).matches()) {
                return token;
            }
        } catch (IOException unreadable) {
            Log.error(TAG, "cannot read " + tokenFile, unreadable);
        }
        try {
            DataFiles.setAside(tokenFile, "damaged");
        } catch (IOException stuck) {
            Log.error(TAG, "cannot set " + tokenFile + " aside", stuck);
        }
        throw new SavedAccountUnusable("its token file is damaged");
    }

    /** Only a refusal tells that the token is of no use; any other failure may pass. */
    private static Account logInAs(Credentials saved) throws IOException {
        Reply user = GameServer.call("platform/login", saved);
        if (user.tokenRejected()) {
            throw new SavedAccountUnusable("the platform refused its token");
        }
        return new Account(saved, require(user));
    }

    /** Makes a new account, where the device has no token. */
    private static Account register() throws IOException {
        if (!Files.notExists(DataFiles.path(tokenFile))) {
            throw new IOException("a token is in the way");
        }
        String token = require(GameServer.call("platform/register", Credentials.none())).value("access_token");
        if (!TOKEN.matcher(token).matches()) {
            throw new IOException("the platform gave no token");
        }
        DataFiles.writeText(tokenFile, token);
        return logInAs(new Credentials(token));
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
