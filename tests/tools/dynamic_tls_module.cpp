// A module with a few bytes of thread-local state, as libjpeg's SIMD flags: once loaded with
// dlopen, the dynamic linker gives each thread its block of them on the heap at the first use.
namespace {

thread_local unsigned int flags[2];

}  // namespace

extern "C" unsigned int* ModuleFlags() {
  return flags;
}
