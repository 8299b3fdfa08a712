// Linked into every program of a sanitizer build.

extern "C" {

/// A graphics driver keeps its tables until the process ends. Unloading it would turn them into leaks
/// with no name to suppress them by.
int dlclose(void*) {
  return 0;
}

/// Only other people's graphics, desktop and font libraries belong here.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n";
}

/// The runtime guesses the bounds of a loaded library's thread-local data. At some addresses it guesses
/// wrong, and the leak check then crashes.
const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
  return "print_suppressions=0";
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}
}
