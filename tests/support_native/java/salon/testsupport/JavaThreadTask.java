package salon.testsupport;

/**
 * Lets a native test run code on a real Java thread: Java starts the thread, which calls back
 * into the test's native library with its own JNI environment. Loading that library through
 * this class also proves that a library loaded from Java binds its natives by name.
 */
public final class JavaThreadTask {
    private JavaThreadTask() {}

    public static boolean loadLibrary(String path) {
        try {
            System.load(path);
            return true;
        } catch (UnsatisfiedLinkError e) {
            System.err.println("JavaThreadTask: " + e);
            return false;
        }
    }

    /** Runs the native task on a new Java thread and waits for it to end. */
    public static void runOnNewThread(long function, long context) throws InterruptedException {
        Thread thread = new Thread(() -> runTask(function, context), "java-task");
        thread.start();
        thread.join();
    }

    private static native void runTask(long function, long context);
}
