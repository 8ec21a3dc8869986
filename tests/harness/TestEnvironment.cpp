// The environment of the tests.
#include "harness/TestEnvironment.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {
// Sets up the temporary folders and ties the services to the doubles held in the same object. The
// process id and this counter keep folder names apart, both between processes and within one.
std::atomic<int> folderCount{0};
}

TempFolder::TempFolder() {
  path_ = std::filesystem::temp_directory_path() /
          ("vantrice-test-" + std::to_string(getpid()) + "-" + std::to_string(folderCount++));
  // An earlier run with the same process id may have left files here.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which would end the program inside a
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::filesystem::path& relative, std::string_view bytes) const {
  const auto full = path_ / relative;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::Read(const std::filesystem::path& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The folders are declared before files, so their paths exist when it is built.
TestEnvironment::TestEnvironment()
    : files(drive.Path(), working.Path()), services{clock,  sounds, time,   random,
                                                    screen, files,  windows} {}
