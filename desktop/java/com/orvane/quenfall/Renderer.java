package com.orvane.quenfall;

/** Loads the game's library and tells it about the drawing surface. */
public final class Renderer {
    private Renderer() {}

    /** The path must name the very file the program is linked to, or the process holds two games. */
    public static void loadLibrary(String path) {
        System.load(path);
    }

    /** Called each time the surface is created, with its size in pixels. The first call starts the game. */
    public static void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    private static native void nativeInit(int width, int height);
}
