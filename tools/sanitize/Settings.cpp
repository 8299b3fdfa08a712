// Linked into every program of a sanitizer build.

extern "C" {

/// A graphics driver keeps its tables until the process ends. Unloading it would turn them into leaks
/// with no name to suppress them by.
int dlclose(void*) {
  return 0;
}

/// Only other people's graphics and font libraries belong here.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libfontconfig.so\n";
}

const char* __lsan_default_options() {
  return "print_suppressions=0";
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}
}
