package com.orvane.quenfall;

import java.awt.AlphaComposite;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** Writes a scaled copy of a picture as a PNG file, and tells the game whether that worked. */
public final class OVImageResizer {
    private OVImageResizer() {}

    public static void resizeImage(String source, String target, float scale) {
        Background.run(() -> {
            boolean written = false;
            try {
                DataFiles.replace(Path.of(target), encode(scaled(read(source), scale)));
                written = true;
            } catch (IOException failure) {
                Log.error("OVImageResizer", "could not resize " + source, failure);
            } finally {
                finishLambda(written ? 1 : 0);
            }
        });
    }

    private static native void finishLambda(int ok);

    private static BufferedImage read(String path) throws IOException {
        BufferedImage picture = ImageIO.read(new File(path));
        if (picture == null) {
            throw new IOException("not a picture");
        }
        return picture;
    }

    /** Filters premultiplied colours, so that the hidden colour of a clear pixel does not bleed into an outline. */
    private static BufferedImage scaled(BufferedImage picture, float scale) {
        int width = Math.max(1, Math.round(picture.getWidth() * scale));
        int height = Math.max(1, Math.round(picture.getHeight() * scale));
        BufferedImage result = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        Graphics2D canvas = result.createGraphics();
        canvas.setComposite(AlphaComposite.Src);
        canvas.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        canvas.drawImage(picture, 0, 0, width, height, null);
        canvas.dispose();
        return result;
    }

    private static byte[] encode(BufferedImage picture) throws IOException {
        ImageIO.setUseCache(false);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ImageIO.write(picture, "png", bytes);
        return bytes.toByteArray();
    }
}
