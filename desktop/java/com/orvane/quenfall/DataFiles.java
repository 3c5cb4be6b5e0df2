package com.orvane.quenfall;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/** The Java part's files in the player's data folder. */
final class DataFiles {
    private DataFiles() {}

    static Path path(String name) {
        return Path.of(System.getProperty("quenfall.dataDir"), name);
    }

    /** The text of a file in the data folder; empty when there is none. */
    static String readText(String name) {
        try {
            return Files.readString(path(name)).strip();
        } catch (IOException absent) {
            return "";
        }
    }

    static void writeText(String name, String text) throws IOException {
        replace(path(name), text.getBytes(StandardCharsets.UTF_8));
    }

    /** Writes a file that only its owner can read, and that appears under its name whole or not at all. */
    static void replace(Path target, byte[] bytes) throws IOException {
        // A temporary file is born with mode 0600.
        Path draft = Files.createTempFile(target.toAbsolutePath().getParent(), ".draft-", ".tmp");
        try {
            try (FileChannel channel = FileChannel.open(draft, StandardOpenOption.WRITE)) {
                for (ByteBuffer rest = ByteBuffer.wrap(bytes); rest.hasRemaining();) {
                    channel.write(rest);
                }
                channel.force(true);
            }
            Files.move(draft, target, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(draft);
        }
    }
}
