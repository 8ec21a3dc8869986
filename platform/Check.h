// Checks of programming errors that stay on in every build (an index out of bounds, say).
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FailedCheck(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

#define VANTRICE_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : FailedCheck(#condition, __FILE__, __LINE__))
