// Font look-ups keep caches for the life of the process, which the leak checker would take for leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
