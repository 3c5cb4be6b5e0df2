package com.orvane.quenfall;

/** The busy indicator, which the shell draws over the game. */
public final class OVSpinner {
    private OVSpinner() {}

    public static void setIsVisible(int visible) {
        Shell.setSpinnerVisible(visible != 0);
    }

    public static void setIsBackgroundVisible(int visible) {
        Shell.setSpinnerBackgroundVisible(visible != 0);
    }

    /** The spinner's centre, in design units from the bottom left corner. */
    public static void setPosition(int x, int y) {
        Shell.setSpinnerPosition(x, y);
    }
}
