// Marks the game library's version; the game's own sources sit in the folders beside this file.
extern "C" __attribute__((visibility("default"))) const char* salon_library_version() {
    return "1";
}
