package com.orvane.quenfall;

/** One-line reports on the standard error stream, beside the game's own. */
final class Log {
    private Log() {}

    static void error(String tag, String message) {
        System.err.println("[" + tag + "] " + message);
    }

    static void error(String tag, String message, Throwable cause) {
        error(tag, message + ": " + cause);
    }
}
