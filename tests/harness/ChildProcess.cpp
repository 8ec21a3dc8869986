// Child processes for the cases that need one.
#include "harness/ChildProcess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

constexpr uid_t kNobody = 65534;

// The expectations that failed in this process since the given count of results.
int FailuresSince(int parts) {
  const ::testing::TestResult* result =
      ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int i = parts; i < result->total_part_count(); ++i)
    if (result->GetTestPartResult(i).failed()) ++failures;
  return failures;
}

}  // namespace

void InChildProcess(const std::function<void()>& body) {
  const int parts =
      ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  // What the test printed so far must not come out twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << std::strerror(errno);
  if (child == 0) {
    body();
    const int failures = FailuresSince(parts);
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(failures == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child) << std::strerror(errno);
  if (WIFSIGNALED(status)) {
    ADD_FAILURE() << "the child process died of signal " << WTERMSIG(status);
    return;
  }
  const int exitCode = WEXITSTATUS(status);
  EXPECT_EQ(exitCode, 0) << "the child process failed: its failures are above";
}

void AsUnprivilegedUser(const std::function<void()>& body) {
  InChildProcess([&body] {
    if (geteuid() == 0) {
      ASSERT_EQ(setgroups(0, nullptr), 0) << std::strerror(errno);
      ASSERT_EQ(setgid(kNobody), 0) << std::strerror(errno);
      ASSERT_EQ(setuid(kNobody), 0) << std::strerror(errno);
    }
    body();
  });
}
