package com.stage2d.kelvo.template;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The tests' {@link KMJni}: records every call (name, JNI descriptor, arguments) in order,
 * answers scripted values, and throws from the methods a test names. It never blocks on
 * anything but its own short locks: the game calls some queries while it holds its own lock.
 * The static members are the test host's controls, called through JNI.
 */
public final class RecordingKMJni implements KMJniBehaviour {
    static final RecordingKMJni INSTANCE = new RecordingKMJni();

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, Boolean> booleanAnswers = new ConcurrentHashMap<>();
    private static final Map<String, String> stringAnswers = new HashMap<>();
    private static final Map<String, Boolean> installedApps = new ConcurrentHashMap<>();
    private static final Set<String> throwing = ConcurrentHashMap.newKeySet();
    private static final Set<String> missing = ConcurrentHashMap.newKeySet();

    private RecordingKMJni() {}

    @Override
    public void request(String method, Object... arguments) {
        enter(method, arguments);
    }

    @Override
    public boolean askBoolean(String method, Object... arguments) {
        enter(method, arguments);
        if (method.equals("isAppInstalled"))
            return installedApps.getOrDefault((String) arguments[0], false);
        return booleanAnswers.getOrDefault(method, false);
    }

    @Override
    public String askString(String method, Object... arguments) {
        enter(method, arguments);
        synchronized (stringAnswers) {
            return stringAnswers.get(method);
        }
    }

    /** The calls so far, one per line: name, descriptor and arguments separated by tabs. */
    public static String recordedCalls() {
        synchronized (calls) {
            return String.join("\n", calls);
        }
    }

    public static void clearRecordedCalls() {
        synchronized (calls) {
            calls.clear();
        }
    }

    public static void scriptBoolean(String method, boolean answer) {
        booleanAnswers.put(method, answer);
    }

    /** The answer may hold the escapes of recorded strings, so tests can script lone surrogates. */
    public static void scriptString(String method, String escapedAnswer) {
        synchronized (stringAnswers) {
            stringAnswers.put(method, JavaCallText.unescaped(escapedAnswer));
        }
    }

    public static void scriptNullString(String method) {
        synchronized (stringAnswers) {
            stringAnswers.put(method, null);
        }
    }

    public static void scriptInstalled(String bundleId, boolean installed) {
        installedApps.put(bundleId, installed);
    }

    /** The method is reached (and recorded) but throws. */
    public static void throwFrom(String method) {
        throwing.add(method);
    }

    /** The method behaves as if the class lacked it: it throws NoSuchMethodError, unrecorded. */
    public static void declareMissing(String method) {
        missing.add(method);
    }

    public static void behaveNormally(String method) {
        throwing.remove(method);
        missing.remove(method);
    }

    public static int liveThreadCount() {
        return Thread.getAllStackTraces().size();
    }

    private static void enter(String method, Object[] arguments) {
        if (missing.contains(method))
            throw new NoSuchMethodError("KMJni." + method + " (declared missing by the test)");
        String call = method + "\t" + descriptorOf(method) + "\t" + JavaCallText.arguments(arguments);
        synchronized (calls) {
            calls.add(call);
        }
        if (throwing.contains(method))
            throw new IllegalStateException("KMJni." + method + " fails on request");
    }

    private static String descriptorOf(String method) {
        for (Method candidate : KMJni.class.getDeclaredMethods()) {
            if (candidate.getName().equals(method))
                return descriptorOf(candidate);
        }
        return "?";
    }

    private static String descriptorOf(Method method) {
        StringBuilder descriptor = new StringBuilder("(");
        for (Class<?> parameter : method.getParameterTypes())
            descriptor.append(typeDescriptor(parameter));
        return descriptor.append(')').append(typeDescriptor(method.getReturnType())).toString();
    }

    private static String typeDescriptor(Class<?> type) {
        if (type == void.class)
            return "V";
        if (type == boolean.class)
            return "Z";
        if (type == int.class)
            return "I";
        if (type == float.class)
            return "F";
        return "L" + type.getName().replace('.', '/') + ";";
    }
}
