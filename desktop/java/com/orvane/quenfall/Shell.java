package com.orvane.quenfall;

/** What only the owner of the window can do. The desktop shell registers these methods when it starts the JVM. */
final class Shell {
    private Shell() {}

    static native void setClipboardText(String text);

    static native void openInBrowser(String url);

    static native void setSpinnerVisible(boolean visible);

    static native void setSpinnerBackgroundVisible(boolean visible);

    static native void setSpinnerPosition(int x, int y);
}
