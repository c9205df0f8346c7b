// Fontconfig holds what it read of its configuration until the process ends, which the leak checker would report
// after every test that lays out text. Its frames carry no names, so the library is named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
