// Linked into every program of a sanitizer build, so that only our own leaks are reported.

/// Fontconfig links its data by offsets, which the leak checker cannot follow, and D-Bus keeps a buffer
/// after a failed attempt to reach the session bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps graphics drivers loaded to the end: what their globals hold would otherwise count as lost.
extern "C" int dlclose(void*) {
    return 0;
}
