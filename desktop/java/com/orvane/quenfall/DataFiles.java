package com.orvane.quenfall;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.stream.Stream;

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

    /** Moves a file that cannot be used out of the way, under a new name, so that nothing ever writes over it. */
    static void setAside(String name, String reason) throws IOException {
        for (int n = 1;; ++n) {
            try {
                Files.move(path(name), path(name + "." + reason + (n == 1 ? "" : "-" + n)));
                return;
            } catch (FileAlreadyExistsException taken) {
                // An earlier one keeps its name.
            }
        }
    }

    /** Whether some file was set aside in place of this one. */
    static boolean hasSetAside(String name) throws IOException {
        try (Stream<Path> files = Files.list(path(name).getParent())) {
            return files.anyMatch(file -> file.getFileName().toString().startsWith(name + "."));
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
