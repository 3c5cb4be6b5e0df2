package com.orvane.quenfall;

import com.orvane.quenfall.GameServer.Reply;
import java.util.Map;

/** The in-app store. It is a sandbox: the server writes a receipt for any product, and takes no money. */
public final class Quenfall {
    private Quenfall() {}

    public static void purchaseItem(String productId) {
        Credentials buyer = GameServer.credentials();
        Background.run(() -> {
            Reply reply = GameServer.call("store/purchase", Map.of("product_id", productId), buyer);
            String receipt = reply.value("receipt");
            String gemIndex = reply.value("gem_index");
            // The receipt goes back to the server in a form, whose separators it must not hold.
            if (!reply.succeeded() || !receipt.matches("\\w+") || !gemIndex.matches("[0-9]{1,4}")) {
                purchaseItemCallbackFailed("The store did not sell " + productId);
                return;
            }
            // First the record that outlives a crash, then the screen.
            setPurchaseInfo(receipt, Integer.parseInt(gemIndex));
            purchaseItemCallbackSucceeded(receipt);
        });
    }

    private static native void setPurchaseInfo(String receipt, int gemIndex);

    private static native void purchaseItemCallbackSucceeded(String receipt);

    private static native void purchaseItemCallbackFailed(String message);
}
