package com.orvane.quenfall;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileStore;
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

    /** The disk of the data folder has no room left for what was to be written, and nothing was. */
    static final class NoRoom extends IOException {
        private static final long serialVersionUID = 1;

        NoRoom(String name, IOException cause) {
            super("no room left for " + name, cause);
        }
    }

    /**
     * Room on the disk for a file whose length is known before what it will hold is: so that what cannot be undone,
     * such as making an account, is done only once its outcome can be kept. The room is given back unless it becomes
     * the file.
     */
    static final class Reservation implements AutoCloseable {
        private final String name;
        private final Path draft;
        private final int length;

        private Reservation(String name, Path draft, int length) {
            this.name = name;
            this.draft = draft;
            this.length = length;
        }

        /**
         * Fails with {@link NoRoom} when the disk cannot take a file of that length, or cannot give it its name: some
         * file systems count a second name as a file of its own.
         */
        static Reservation take(String name, int length) throws IOException {
            Path draft;
            try {
                draft = Files.createTempFile(folder(), ".draft-", ".tmp");
            } catch (IOException failure) {
                throw explained(failure, name, length);
            }
            try {
                byte[] placeholder = new byte[length];
                // Not zeros, which a file system may keep without taking room for them.
                Arrays.fill(placeholder, (byte) '-');
                writeAt(draft, placeholder);
                if (!takesNewFiles()) {
                    throw new NoRoom(name, new IOException("the disk takes no more files"));
                }
            } catch (IOException failure) {
                Files.deleteIfExists(draft);
                throw explained(failure, name, length);
            }
            return new Reservation(name, draft, length);
        }

        /**
         * Writes the text over the room taken, and gives it the name, where no entry of that name exists, not even a
         * link that leads nowhere: it fails rather than write over one or through it. The file is for its owner's
         * eyes only.
         */
        void create(String text) throws IOException {
            byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
            if (bytes.length != length) {
                throw new IOException("the text does not fit the room taken for it");
            }
            try {
                writeAt(draft, bytes);
                // A second name for the draft comes into being only where there was none, whatever lay there.
                Files.createLink(path(name), draft);
            } catch (FileAlreadyExistsException taken) {
                throw taken;
            } catch (IOException failure) {
                throw explained(failure, name, length);
            }
        }

        @Override
        public void close() throws IOException {
            Files.deleteIfExists(draft);
        }
    }

    /** Whether the disk of the data folder could take a new file of that length now. */
    static boolean hasRoomFor(int length) {
        try {
            Reservation.take(".room", length).close();
            return true;
        } catch (NoRoom none) {
            return false;
        } catch (IOException other) {
            return true;
        }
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
        // A temporary file is born with mode 0600.
        Path draft = Files.createTempFile(target.toAbsolutePath().getParent(), ".draft-", ".tmp");
        try {
            writeAt(draft, bytes);
            Files.move(draft, target, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(draft);
        }
    }

    private static Path folder() {
        return path(".").getParent();
    }

    /** Writes over the start of a file, and waits until the disk has it. */
    private static void writeAt(Path file, byte[] bytes) throws IOException {
        try (FileChannel channel = FileChannel.open(file, StandardOpenOption.WRITE)) {
            for (ByteBuffer rest = ByteBuffer.wrap(bytes); rest.hasRemaining();) {
                channel.write(rest);
            }
            channel.force(true);
        }
    }

    /**
     * A write that failed for want of room becomes {@link NoRoom}. The platform tells no reason that a program could
     * read, so the disk is asked: it has too few bytes left for the file, or takes no new file at all, though the
     * folder could be written to.
     */
    private static IOException explained(IOException failure, String name, long length) {
        if (failure instanceof NoRoom) {
            return failure;
        }
        try {
            FileStore disk = Files.getFileStore(folder());
            boolean bytesLeft = disk.getUsableSpace() >= length + disk.getBlockSize();
            boolean writable = !disk.isReadOnly() && Files.isWritable(folder());
            if (writable && !(bytesLeft && takesNewFiles())) {
                return new NoRoom(name, failure);
            }
        } catch (IOException | UnsupportedOperationException unknown) {
            // Then nothing is known of the room.
        }
        return failure;
    }

    /** A disk may run out of files before it runs out of bytes. */
    private static boolean takesNewFiles() {
        try {
            Files.delete(Files.createTempFile(folder(), ".probe-", ".tmp"));
            return true;
        } catch (IOException none) {
            return false;
        }
    }
}
