package com.orvane.quenfall;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.Arrays;
import java.util.stream.Stream;

/** The Java part's files in the player's data folder. */
final class DataFiles {
    /** Far more than any text that the Java part writes: a name, a user's id, a device's id. */
    private static final int TEXT_READ_LIMIT = 4096;

    private DataFiles() {}

    static Path path(String name) {
        return Path.of(System.getProperty("quenfall.dataDir"), name);
    }

    /**
     * The text of a file in the data folder; empty when there is none, or something else in its place: also a file
     * larger than any text of ours, which is never read whole.
     */
    static String readText(String name) {
        if (entry(name) != Entry.FILE) {
            return "";
        }
        try {
            byte[] start = readStart(name, TEXT_READ_LIMIT);
            if (start.length > TEXT_READ_LIMIT) {
                return "";
            }
            return StandardCharsets.UTF_8.newDecoder().decode(ByteBuffer.wrap(start)).toString().strip();
        } catch (IOException absent) {
            return "";
        }
    }

    /** What lies at a name, and what a link there leads to. */
    enum Entry {
        /** Nothing: no file, no link, not even a link that leads nowhere. */
        NONE,
        /** A regular file, or a link that leads to one. */
        FILE,
        /** A link that leads nowhere, or in a loop, or an entry that cannot be looked at: it may come good later. */
        OUT_OF_REACH,
        /** A directory, a FIFO, a socket or a device, or a link to one: nothing that a file could be read from. */
        NOT_A_FILE,
    }

    /** Looks without opening anything, so that no FIFO or device can keep it waiting. */
    static Entry entry(String name) {
        Path file = path(name);
        try {
            Files.readAttributes(file, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
        } catch (NoSuchFileException none) {
            return Entry.NONE;
        } catch (IOException unknown) {
            return Entry.OUT_OF_REACH;
        }
        try {
            boolean regular = Files.readAttributes(file, BasicFileAttributes.class).isRegularFile();
            return regular ? Entry.FILE : Entry.NOT_A_FILE;
        } catch (IOException unreachable) {
            return Entry.OUT_OF_REACH;
        }
    }

    /**
     * The first bytes of a regular file, one more than the limit when it holds more, so that a large file is never
     * read whole. Only what {@link #entry} calls a {@link Entry#FILE} should be opened: the standard library opens a
     * FIFO in a way that waits for a writer.
     */
    static byte[] readStart(String name, int limit) throws IOException {
        ByteBuffer start = ByteBuffer.allocate(limit + 1);
        try (FileChannel channel = FileChannel.open(path(name), StandardOpenOption.READ)) {
            while (start.hasRemaining() && channel.read(start) >= 0) {
                // A regular file gives what it has, and then the end.
            }
        }
        return Arrays.copyOf(start.array(), start.position());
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

    /**
     * Writes a file that only its owner can read where no entry of that name exists, not even a link that leads
     * nowhere: it fails rather than write over one or through it.
     */
    static void create(String name, String text) throws IOException {
        publish(path(name), text.getBytes(StandardCharsets.UTF_8), false);
    }

    /** Writes over whatever lies at the name, never through it. */
    static void writeText(String name, String text) throws IOException {
        if (Files.isDirectory(path(name), LinkOption.NOFOLLOW_LINKS)) {
            // Nothing can take a directory's place, and every later write would fail as this one would.
            setAside(name, "damaged");
        }
        replace(path(name), text.getBytes(StandardCharsets.UTF_8));
    }

    /** Writes a file that only its owner can read, and that appears under its name whole or not at all. */
    static void replace(Path target, byte[] bytes) throws IOException {
        publish(target, bytes, true);
    }

    private static void publish(Path target, byte[] bytes, boolean overwrite) throws IOException {
        // A temporary file is born with mode 0600.
        Path draft = Files.createTempFile(target.toAbsolutePath().getParent(), ".draft-", ".tmp");
        try {
            try (FileChannel channel = FileChannel.open(draft, StandardOpenOption.WRITE)) {
                for (ByteBuffer rest = ByteBuffer.wrap(bytes); rest.hasRemaining();) {
                    channel.write(rest);
                }
                channel.force(true);
            }
            if (overwrite) {
                Files.move(draft, target, StandardCopyOption.ATOMIC_MOVE);
            } else {
                // A second name for the draft comes into being only where there was none, whatever lay there.
                Files.createLink(target, draft);
            }
        } finally {
            Files.deleteIfExists(draft);
        }
    }
}
