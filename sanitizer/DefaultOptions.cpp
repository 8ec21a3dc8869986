// The options every program of the sanitizer build starts with; ASAN_OPTIONS may still change them.
//
// gcc 12's runtime takes a dynamic TLS block that starts 16 bytes into a page for one behind the
// header of a glibc older than 2.25, and reads its place and size from the allocator's own header
// there. At the exit LeakSanitizer's tracer then scans that made-up range and dies ("Tracer caught
// signal 11", status 1, no report): the game meets it in about one exit in a hundred, when
// libjpeg's few bytes of thread-local state land on such a place. Without the interception no
// such range is made up, and no leak goes unseen: the dynamic linker's own data leads
// LeakSanitizer to the blocks all the same.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
