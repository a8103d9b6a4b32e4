// Font and D-Bus caches that system libraries keep until exit; the same list as tests/lsan.supp,
// built into every test that links the test support, so that it also passes under LeakSanitizer
// when run without ./test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
