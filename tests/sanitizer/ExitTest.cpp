// The end of a program of the sanitizer build, run in a child process: LeakSanitizer finishes
// its check whatever the dynamic linker's blocks of thread-local state look like, and still
// reports a real leak.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Ending {
  std::string output;
  int status = -1;
};

Ending RunToItsEnd(const std::string& arguments) {
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=0:thread_local_quarantine_size_kb=0 "
      "LSAN_OPTIONS= '" DYNAMIC_TLS_EXIT "' '" DYNAMIC_TLS_MODULE "' " +
      arguments + " 2>&1";
  Ending ending;
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return ending;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, child)) > 0) ending.output.append(buffer, n);
  const int status = pclose(child);
  ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ending;
}

TEST(SanitizerExitTest, ABlockOfThreadLocalStateSixteenBytesIntoAPageEndsCleanly) {
  const Ending ending = RunToItsEnd("");
  EXPECT_EQ(ending.status, 0) << ending.output;
  EXPECT_EQ(ending.output.find("LeakSanitizer has encountered a fatal error"), std::string::npos)
      << ending.output;
}

TEST(SanitizerExitTest, ALeakBesideSuchABlockIsStillReported) {
  const Ending ending = RunToItsEnd("leak");
  EXPECT_NE(ending.output.find("ERROR: LeakSanitizer: detected memory leaks"), std::string::npos)
      << ending.output;
  EXPECT_NE(ending.output.find("100 byte(s) leaked in 1 allocation(s)"), std::string::npos)
      << ending.output;
  EXPECT_NE(ending.status, 0);
}

}  // namespace
