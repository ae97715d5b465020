// The sanitizers' defaults for every program and test of a sanitizer build
// (linked into each executable, nowhere else).
//
// intercept_tls_get_addr=0: the runtime shipped with GCC 12 and 13 guesses,
// for each block of thread-local storage that a library loaded at run time
// asks for, whether glibc put a pre-2.25 header in front of it, from the
// block's address alone; a block that happens to start 16 bytes into a page
// is then read as a header, and the leak checker's tracer crashes at exit on
// the bogus range it took from it ("Tracer caught signal 11"; the Qt media
// plugin's thread-local storage meets it). Without the interceptor the leak
// checker no longer scans those blocks: it can only report more, never hide
// a leak.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// print_stacktrace=1: a report of the undefined-behaviour sanitizer shows the
// call stack that led to it, not only its line. halt_on_error=1: the report
// ends the process with an error status (the build makes every check fatal
// as well), so a test, or a test that runs the program, fails on it.
extern "C" const char* __ubsan_default_options();
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
