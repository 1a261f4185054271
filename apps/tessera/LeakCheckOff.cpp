// In a sanitized build only: the command runs without LeakSanitizer's check at exit, unless
// ASAN_OPTIONS asks for it. The check's tracer (GCC 12's runtime) crashes now and then on a loaded
// machine after a run that went well, and a run of the command, which writes the puzzle's files,
// cannot simply be repeated as a test program's can. The test programs keep the check; they run
// the same levels in-process.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
