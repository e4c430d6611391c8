// fontconfig keeps its configuration for the process's lifetime once Qt's
// widgets have laid out text; LeakSanitizer reports that at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
