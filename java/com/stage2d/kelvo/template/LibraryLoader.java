package com.stage2d.kelvo.template;

/**
 * Loads the native library from Java code, as the app does: the library's JNI_OnLoad then runs
 * with this class's loader, and the natives of the classes beside it bind by their exported
 * names. A load issued from native code could bind to the boot loader instead.
 */
public final class LibraryLoader {
    private LibraryLoader() {}

    /** Loads the file at {@code path}, or "salon" from java.library.path when the path is empty. */
    public static boolean load(String path) {
        try {
            if (path == null || path.isEmpty())
                System.loadLibrary("salon");
            else
                System.load(path);
            return true;
        } catch (UnsatisfiedLinkError | SecurityException e) {
            System.err.println("LibraryLoader: " + e);
            return false;
        }
    }
}
