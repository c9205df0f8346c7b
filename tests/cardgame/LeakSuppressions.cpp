// Fontconfig keeps what it read of its configuration until the process ends; that is no leak of ours. Its frames
// carry no names to match, so the library is named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
