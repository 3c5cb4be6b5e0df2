package com.orvane.quenfall;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The threads on which the Java part does its slow work and from which it answers the game.
 *
 * <p>With the system property {@code quenfall.stepped} a job waits until {@link #settle} is called. A program that runs
 * the game on virtual time does so between frames, so that every answer arrives in the same frame and order each time.
 */
public final class Background {
    private static final boolean STEPPED = Boolean.getBoolean("quenfall.stepped");
    private static final ExecutorService workers = Executors.newCachedThreadPool(Background::newWorker);
    private static final Queue<Runnable> waiting = new ConcurrentLinkedQueue<>();
    private static final AtomicInteger pending = new AtomicInteger();

    private Background() {}

    /** Runs the job on a worker thread. Whatever it throws is logged. */
    public static void run(Runnable job) {
        pending.incrementAndGet();
        if (STEPPED) {
            waiting.add(job);
        } else {
            workers.execute(() -> perform(job));
        }
    }

    /** The number of jobs that have not finished yet. */
    public static int pending() {
        return pending.get();
    }

    /** Runs the waiting jobs, and those they add, one at a time; returns when the last has finished. */
    public static void settle() throws InterruptedException, ExecutionException {
        while (!waiting.isEmpty()) {
            Runnable job = waiting.remove();
            workers.submit(() -> perform(job)).get();
        }
    }

    private static void perform(Runnable job) {
        try {
            job.run();
        } catch (RuntimeException | Error failure) {
            Log.error("Background", "a job failed", failure);
        } finally {
            pending.decrementAndGet();
        }
    }

    private static Thread newWorker(Runnable loop) {
        Thread worker = new Thread(loop, "quenfall-worker");
        worker.setDaemon(true);
        return worker;
    }
}
