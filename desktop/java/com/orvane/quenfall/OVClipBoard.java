package com.orvane.quenfall;

/** The system clipboard. */
public final class OVClipBoard {
    private OVClipBoard() {}

    public static void addString(String text) {
        Shell.setClipboardText(text);
    }
}
