package com.stage2d.kelvo.template;

/**
 * One call as plain ASCII text, {@code method(true, 2, "text")}: strings are quoted, and every
 * character outside printable ASCII (and the quote and backslash) is written as a
 * {@code \}{@code uXXXX} escape, so native tests and log readers compare plain ASCII.
 */
final class JavaCallText {
    private JavaCallText() {}

    static String call(String method, Object... arguments) {
        return method + "(" + arguments(arguments) + ")";
    }

    static String arguments(Object... arguments) {
        StringBuilder text = new StringBuilder();
        for (Object argument : arguments) {
            if (text.length() > 0)
                text.append(", ");
            text.append(argument instanceof String ? quoted((String) argument) : String.valueOf(argument));
        }
        return text.toString();
    }

    static String quoted(String text) {
        StringBuilder quoted = new StringBuilder("\"");
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c >= 0x20 && c <= 0x7e && c != '"' && c != '\\')
                quoted.append(c);
            else
                quoted.append(String.format("\\u%04x", (int) c));
        }
        return quoted.append('"').toString();
    }

    /** Reads the escapes that {@link #quoted} writes (without the quotes). */
    static String unescaped(String text) {
        StringBuilder plain = new StringBuilder();
        for (int i = 0; i < text.length(); ++i) {
            if (text.startsWith("\\u", i) && i + 6 <= text.length()) {
                plain.append((char) Integer.parseInt(text.substring(i + 2, i + 6), 16));
                i += 5;
            } else {
                plain.append(text.charAt(i));
            }
        }
        return plain.toString();
    }
}
