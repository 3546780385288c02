package com.stage2d.kelvo.template;

/** What the stand-in's {@link KMJni} does with a call: desktop answers or a test recording. */
interface KMJniBehaviour {
    /** Picks the behaviour named by the system property "salon.kmjni": "recording" or "desktop" (the default). */
    static KMJniBehaviour chosenAtStart() {
        if ("recording".equals(System.getProperty("salon.kmjni")))
            return RecordingKMJni.INSTANCE;
        return DesktopKMJni.fromSystemProperties();
    }

    /** A call that answers nothing. */
    void request(String method, Object... arguments);

    boolean askBoolean(String method, Object... arguments);

    /** May answer null. */
    String askString(String method, Object... arguments);
}
