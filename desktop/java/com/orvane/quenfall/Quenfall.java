package com.orvane.quenfall;

import com.orvane.quenfall.GameServer.Reply;
import java.util.List;
import java.util.Map;

/**
 * The in-app store. It is a sandbox: the server writes a receipt for any product, and takes no money.
 *
 * <p>As a real store does, it keeps each sale unconsumed until the game server has credited it, and hands the game
 * those sales again at each login: the game's own record of a purchase can die with the process or the files.
 */
public final class Quenfall {
    private static final String TAG = "Quenfall";

    private Quenfall() {}

    public static void purchaseItem(String productId) {
        Credentials buyer = GameServer.credentials();
        Background.run(() -> {
            Reply reply = GameServer.call("store/purchase", Map.of("product_id", productId), buyer);
            String receipt = reply.value("receipt");
            String gemIndex = reply.value("gem_index");
            if (!reply.succeeded() || !isSale(receipt, gemIndex)) {
                purchaseItemCallbackFailed("The store did not sell " + productId);
                return;
            }
            // First the record that outlives a crash, then the screen.
            setPurchaseInfo(receipt, Integer.parseInt(gemIndex));
            purchaseItemCallbackSucceeded(receipt);
        });
    }

    /**
     * Hands the game, as paid purchases, the buyer's sales that the game server has not credited yet, oldest first.
     * Called on the login's own thread before the login answers, so that they reach the game ahead of that answer and
     * the launch sends them on. A listing that fails changes nothing: the next login asks again.
     */
    static void handOverUnconsumedSales(Credentials buyer) {
        Reply reply = GameServer.call("store/unconsumed", buyer);
        if (!reply.succeeded() || !(reply.members().get("sales") instanceof List<?> sales)) {
            Log.error(TAG, "the store did not list the sales it still owes");
            return;
        }
        for (Object listed : sales) {
            Map<?, ?> sale = listed instanceof Map<?, ?> members ? members : Map.of();
            String gemIndex = Json.scalarText(sale.get("gem_index"));
            if (sale.get("receipt") instanceof String receipt && sale.get("gem_index") instanceof Number
                    && isSale(receipt, gemIndex)) {
                setPurchaseInfo(receipt, Integer.parseInt(gemIndex));
            } else {
                Log.error(TAG, "the store listed a sale that is not one");
            }
        }
    }

    /** The receipt goes back to the server in a form, whose separators it must not hold. */
    private static boolean isSale(String receipt, String gemIndex) {
        return receipt.matches("\\w+") && gemIndex.matches("[0-9]{1,4}");
    }

    private static native void setPurchaseInfo(String receipt, int gemIndex);

    private static native void purchaseItemCallbackSucceeded(String receipt);

    private static native void purchaseItemCallbackFailed(String message);
}
