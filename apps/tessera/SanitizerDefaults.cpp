// In a sanitized build only: the command keeps LeakSanitizer's check at exit without leaning on
// the environment scripts/test sets. GCC 12's runtime guesses the bounds of dynamic thread-local
// blocks from __tls_get_addr, misreads some of glibc's and crashes its tracer at exit now and
// then, depending on where the blocks land; those blocks are left out of its roots instead.
// ASAN_OPTIONS still overrides this.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
