// Puts the main thread's block of a dlopened module's thread-local state 16 bytes into a page,
// the place where the game's exit met LeakSanitizer's tracer crash, and ends so that LeakSanitizer
// runs over it; with "leak", it also loses a block that LeakSanitizer must report.
//   dynamic_tls_exit <module> [leak]
// Needs ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0: a freed block is
// then the next one handed out in its size.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The blocks passed over on the way to the place.
void* passed[100000];

// Wipes the stack below the caller, where the callees left copies of their pointers.
__attribute__((noinline)) void WipeStack() {
  char wipe[65536];
  std::memset(wipe, 0, sizeof wipe);
  __asm__ volatile("" ::"r"(wipe) : "memory");
}

__attribute__((noinline)) void LoseABlock() {
  char* lost = static_cast<char*>(std::malloc(100));
  std::memset(lost, 1, 100);
  __asm__ volatile("" ::"r"(lost) : "memory");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dynamic_tls_exit <module> [leak]\n");
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW);
  if (module == nullptr) {
    std::fprintf(stderr, "dynamic_tls_exit: %s\n", dlerror());
    return 2;
  }
  auto flags = reinterpret_cast<unsigned int* (*)()>(dlsym(module, "ModuleFlags"));
  if (flags == nullptr) {
    std::fprintf(stderr, "dynamic_tls_exit: no ModuleFlags in %s\n", argv[1]);
    return 2;
  }
  // The module's block is as small as the first one that starts 16 bytes into a page: freed
  // just before the first use, that one becomes the module's block.
  int n = 0;
  void* place = nullptr;
  while (place == nullptr && n < 100000) {
    void* p = std::malloc(sizeof(unsigned int[2]));
    if (reinterpret_cast<std::uintptr_t>(p) % 4096 == 16)
      place = p;
    else
      passed[n++] = p;
  }
  std::free(place);
  const unsigned int* block = flags();
  while (n > 0) std::free(passed[--n]);
  if (block != place) {
    std::fprintf(stderr, "dynamic_tls_exit: the block is at %p, not at %p\n",
                 static_cast<const void*>(block), place);
    return 2;
  }
  if (argc > 2 && std::strcmp(argv[2], "leak") == 0) {
    LoseABlock();
    WipeStack();
  }
  return 0;
}
