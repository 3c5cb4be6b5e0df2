package com.orvane.quenfall;

import com.orvane.quenfall.GameServer.Reply;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.Map;
import java.util.function.Consumer;
import java.util.regex.Pattern;

/**
 * The social platform. A device is given an account at its first login and keeps that account's access token, also
 * over a logout. It keeps one token for each server, so that no server ever sees the token of another.
 *
 * <p>The token is all that leads back to the account, so nothing but the player's own sign-up replaces it: a token
 * that is refused, a file that is damaged, or an entry of any other kind at the token's name, is never taken as a
 * reason to make a new account. Nor is an account made before the device has taken room to keep its token.
 */
public final class OVSkarde {
    private static final String TAG = "OVSkarde";
    /** Exists between a login and a logout. */
    private static final String LOGGED_IN_FILE = "platform-logged-in";
    /** Whose friends the cached photos show. */
    private static final String LAST_USER_FILE = "platform-last-user";

    /** How long each access token that the platform hands out is. */
    private static final int TOKEN_LENGTH = 64;
    /** What the platform hands out as an access token. */
    private static final Pattern TOKEN = Pattern.compile("[0-9a-f]{" + TOKEN_LENGTH + "}");
    /** The login's answer when the saved account cannot be used: the platform's code for a token it does not take. */
    private static final String REFUSED = "{\"code\":100}";
    /** The same, when the token was set aside as damaged: logging in again can never help, only signing up. */
    private static final String SET_ASIDE = "{\"code\":100,\"set_aside\":true}";
    /** The login's answer when the device has no room left for the token of the account it needs: none was made. */
    private static final String NO_ROOM = "{\"no_room\":true}";
    /** More than any token, so that a large file is not read whole. */
    private static final int TOKEN_READ_LIMIT = 256;

    private static volatile String tokenFile;

    private OVSkarde() {}

    /**
     * Answers with the user's record or, when the login failed, with nothing; or with {@link #REFUSED} or
     * {@link #SET_ASIDE} when it failed because the saved account cannot be used, or with {@link #NO_ROOM} when the
     * device has no room for the token of a new account, so that the game does not tell the player to check the
     * connection, nor to try again what can never work.
     */
    public static void login() {
        Background.run(() -> {
            int ok = 0;
            String answer = "";
            try {
                answer = logIn();
                ok = 1;
            } catch (DataFiles.NoRoom full) {
                Log.error(TAG, "the login made no account, since the device has " + full.getMessage());
                answer = NO_ROOM;
            } catch (SavedAccountUnusable unusable) {
                Log.error(TAG, "the saved account cannot be used: " + unusable.getMessage());
                // Signing up would need room for a new account, and answers nothing: the player must hear it here.
                boolean full = !DataFiles.hasRoomFor(TOKEN_LENGTH);
                answer = full ? NO_ROOM : unusable.setAside ? SET_ASIDE : REFUSED;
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

    /** The device has a token, or had one, and cannot use it: only the player may replace it. */
    private static final class SavedAccountUnusable extends IOException {
        private static final long serialVersionUID = 1;

        /** Whether the token lies set aside, for good, rather than in place, where it may still come good. */
        final boolean setAside;

        SavedAccountUnusable(String reason, boolean setAside) {
            super(reason);
            this.setAside = setAside;
        }
    }

    /** Returns the user's record. */
    private static synchronized String logIn() throws IOException {
        nameServer();
        String token = savedToken();
        Account account;
        if (token.isEmpty()) {
            try (DataFiles.Reservation room = reserveToken()) {
                account = register(room);
            }
        } else {
            account = logInAs(new Credentials(token));
        }
        String user = tokenFile + " " + account.user().value("user_id");
        if (!user.equals(DataFiles.readText(LAST_USER_FILE))) {
            clearProfilePhotos();
            // Should it not be kept, the photos are only cleared again at the next login.
            keepMarker(LAST_USER_FILE, user);
        }
        keepMarker(LOGGED_IN_FILE, "");
        GameServer.setCredentials(account.credentials());
        Quenfall.handOverUnconsumedSales(account.credentials());
        return account.user().json();
    }

    private static synchronized void signUp() throws IOException {
        nameServer();
        String token;
        String reasonToSetAside = null;
        try {
            token = savedToken();
        } catch (SavedAccountUnusable unusable) {
            // It might have come good, but the player chose a new account.
            reasonToSetAside = unusable.setAside ? null : "unusable";
            token = "";
        }
        if (!token.isEmpty()) {
            try {
                logInAs(new Credentials(token));
                return;
            } catch (SavedAccountUnusable refused) {
                reasonToSetAside = "refused";
            }
        }
        // Nothing is set aside for a new account that the device could not keep.
        try (DataFiles.Reservation room = reserveToken()) {
            if (reasonToSetAside != null) {
                DataFiles.setAside(tokenFile, reasonToSetAside);
            }
            register(room);
        }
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
     * The token of the device's account; empty at the first login, when no entry of any kind lies at the token's name
     * and none was set aside. An entry that can never hold a token is set aside; one that might, later, is left in
     * place.
     */
    private static String savedToken() throws IOException {
        switch (DataFiles.entry(tokenFile)) {
            case NONE:
                if (DataFiles.hasSetAside(tokenFile)) {
                    throw new SavedAccountUnusable("its token was set aside", true);
                }
                return "";
            case OUT_OF_REACH:
                // A link to a disk that is not mounted, say.
                throw new SavedAccountUnusable("its token is out of reach", false);
            case NOT_A_FILE:
                throw setAsideDamaged("its token is no file");
            case FILE:
                break;
        }
        String token;
        try {
            token = new String(DataFiles.readStart(tokenFile, TOKEN_READ_LIMIT), StandardCharsets.ISO_8859_1).strip();
        } catch (IOException unreadable) {
            // Its owner or its mode may change.
            Log.error(TAG, "cannot read " + tokenFile, unreadable);
            throw new SavedAccountUnusable("its token file cannot be read", false);
        }
        if (TOKEN.matcher(token).matches()) {
            return token;
        }
        throw setAsideDamaged("its token file is damaged");
    }

    private static SavedAccountUnusable setAsideDamaged(String reason) {
        try {
            DataFiles.setAside(tokenFile, "damaged");
        } catch (IOException stuck) {
            Log.error(TAG, "cannot set " + tokenFile + " aside", stuck);
            return new SavedAccountUnusable(reason, false);
        }
        return new SavedAccountUnusable(reason, true);
    }

    /** Only a refusal tells that the token is of no use; any other failure may pass. */
    private static Account logInAs(Credentials saved) throws IOException {
        Reply user = GameServer.call("platform/login", saved);
        if (user.tokenRejected()) {
            throw new SavedAccountUnusable("the platform refused its token", false);
        }
        return new Account(saved, require(user));
    }

    /** The token is all that leads back to an account, so its room is taken before the account is made. */
    private static DataFiles.Reservation reserveToken() throws IOException {
        return DataFiles.Reservation.take(tokenFile, TOKEN_LENGTH);
    }

    /** Makes a new account, where the device has no token and has taken room for one. */
    private static Account register(DataFiles.Reservation room) throws IOException {
        if (DataFiles.entry(tokenFile) != DataFiles.Entry.NONE) {
            throw new IOException("a token is in the way");
        }
        String token = require(GameServer.call("platform/register", Credentials.none())).value("access_token");
        if (!TOKEN.matcher(token).matches()) {
            throw new IOException("the platform gave no token");
        }
        Credentials credentials = new Credentials(token);
        try {
            room.create(token);
        } catch (IOException unkept) {
            // Nothing would ever lead back to the account: it goes back to the platform.
            if (!GameServer.call("platform/unregister", credentials).succeeded()) {
                Log.error(TAG, "an account that the device could not keep is left on the platform");
            }
            throw unkept;
        }
        return logInAs(credentials);
    }

    /** Keeps a file that only steers later logins: a login goes on without it, as on a device with no room left. */
    private static void keepMarker(String name, String text) {
        try {
            DataFiles.writeText(name, text);
        } catch (IOException failure) {
            Log.error(TAG, "cannot keep " + name, failure);
        }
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
