/** Java methods that behave as the bridge tests need them to. */
public final class BridgeProbe {
    private static int nextNumber;

    public static String describe(int small, long large, float fraction, String text) {
        return small + " " + large + " " + fraction + " " + text;
    }

    public static int countCharacters(String text) {
        return text.codePointCount(0, text.length());
    }

    public static String giveNull() {
        return null;
    }

    public static void fail() {
        throw new IllegalStateException("thrown on purpose");
    }

    /** Several threads race to answer. Each answer carries its place in the order in which they were given. */
    public static void answerFromThreads(int threadCount, int answersEach, String text) throws InterruptedException {
        Thread[] threads = new Thread[threadCount];
        for (int t = 0; t < threadCount; t++) {
            threads[t] = new Thread(() -> {
                for (int i = 0; i < answersEach; i++) {
                    synchronized (BridgeProbe.class) {
                        answer(text, nextNumber++);
                    }
                    Thread.yield();
                }
            });
            threads[t].start();
        }
        for (Thread thread : threads) {
            thread.join();
        }
    }

    private static native void answer(String text, int number);
}
