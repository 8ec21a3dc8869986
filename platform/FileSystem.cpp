// Mapping game paths onto the host and reading and replacing the game's files.
#include "platform/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Translates game paths in HostPath, through which the file operations pass first; an empty host
// path means the game path is refused. The reading and writing then use POSIX calls, with
// descriptors held by OpenFile so that early returns close them. ReplaceWhole depends on its
// order: write a temporary file, flush it, close it, rename it over the target, and flush the
// folder last.
bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Closes the descriptor however the function that opened it ends.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  ~OpenFile() { Close(); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Descriptor() const { return descriptor_; }
  bool Close() {
    if (descriptor_ < 0) return true;
    // The member becomes -1 before close is called, so the destructor does nothing after an
    // explicit Close. ReplaceWhole closes by hand because close can report a write error, which
    // the destructor would drop.
    const bool closed = close(std::exchange(descriptor_, -1)) == 0;
    return closed;
  }

 private:
  int descriptor_;
};

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    // A signal can interrupt the call before a byte has gone out; the same bytes are then tried
    // again. A short write is no failure either: with 10 bytes left and 4 written, the loop goes
    // on with the last 6.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself last across a power cut; a folder that refuses is no failure of
// the write, whose bytes are already on the disk.
void FlushFolder(const std::filesystem::path& folder) {
  OpenFile opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.Descriptor() >= 0) fsync(opened.Descriptor());
}

// Shared by the whole process, so two writes to the same file get different temporary names under
// one process id.
std::atomic<unsigned> temporaryCount{0};

// The hidden temporary file beside "name" that one save writes before its rename.
std::string TemporaryName(const std::string& name, pid_t pid, unsigned count) {
  return "." + name + "." + std::to_string(pid) + "-" + std::to_string(count) + ".tmp";
}

// The process id in a name of exactly that form for this file, or 0.
pid_t PidOfTemporary(std::string_view candidate, const std::string& name) {
  const std::string prefix = "." + name + ".";
  if (!candidate.starts_with(prefix) || !candidate.ends_with(".tmp")) return 0;
  candidate.remove_prefix(prefix.size());
  candidate.remove_suffix(4);
  const std::size_t dash = candidate.find('-');
  if (dash == std::string_view::npos) return 0;
  const auto allDigits = [](std::string_view digits) {
    return !digits.empty() && digits.size() <= 9 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!allDigits(candidate.substr(0, dash)) || !allDigits(candidate.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::stol(std::string(candidate.substr(0, dash))));
}

bool IsAnotherLiveProcess(pid_t pid) {
  return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM);
}

// A save killed between writing its temporary file and the rename leaves that file behind.
// Removes such leftovers of saves of the same file, ours and those of ended processes; a
// temporary file of another running game may be its save in progress and stays.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string candidate = entry->path().filename().string();
    const pid_t pid = PidOfTemporary(candidate, name);
    if (pid > 0 && !IsAnotherLiveProcess(pid)) unlink((folder / candidate).c_str());
  }
}

}  // namespace

std::string JoinGamePath(std::string_view first, std::string_view second) {
  if (first.empty()) return std::string(second);
  while (!first.empty() && first.back() == '\\') first.remove_suffix(1);
  while (!second.empty() && second.front() == '\\') second.remove_prefix(1);
  std::string joined(first);
  joined += '\\';
  joined += second;
  return joined;
}

FileSystem::FileSystem(std::filesystem::path driveC, std::filesystem::path workingFolder)
    : driveC_(std::move(driveC)), workingFolder_(std::move(workingFolder)) {}

std::filesystem::path FileSystem::HostPath(std::string_view gamePath) const {
  std::filesystem::path root = workingFolder_;
  if (gamePath.size() >= 2 && gamePath[1] == ':' && IsLetter(gamePath[0])) {
    if (gamePath[0] != 'C' && gamePath[0] != 'c') return {};
    root = driveC_;
    // Separators after the drive only yield empty names, which are dropped below, so "C:Dati.txt"
    // and "C:\Dati.txt" lead to the same host file.
    gamePath.remove_prefix(2);
  } else if (!gamePath.empty() && IsSeparator(gamePath.front())) {
    return {};
  }
  std::vector<std::string_view> names;
  while (!gamePath.empty()) {
    const auto end = std::find_if(gamePath.begin(), gamePath.end(), IsSeparator);
    const std::string_view name(gamePath.data(), static_cast<std::size_t>(end - gamePath.begin()));
    // The last name has no separator behind it; min keeps the cut from running past the end of the
    // view.
    gamePath.remove_prefix(std::min(gamePath.size(), name.size() + 1));
    // For "C:\A\..\..\B.txt" the first ".." removes A, the second finds nothing to remove, and
    // B.txt ends up directly in the drive folder.
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
  }
  for (std::string_view name : names) root /= std::string(name);
  return root;
}

bool FileSystem::IsPlainFile(std::string_view gamePath) const {
  const std::filesystem::path host = HostPath(gamePath);
  const std::string name = host.filename().string();
  // A refused path stops here too, since an empty host path has an empty file name.
  if (name.empty() || name.front() == '.') return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(host, error)) return false;
  // On a mount that ignores letter case the file above may have answered to another spelling.
  const std::filesystem::path folder = host.has_parent_path() ? host.parent_path() : ".";
  // A folder that cannot be listed ends the loop through error, and the answer is false even
  // though the file exists.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    if (entry->path().filename() == name) return true;
  return false;
}

bool FileSystem::Exists(std::string_view gamePath) const {
  const std::filesystem::path host = HostPath(gamePath);
  if (host.empty()) return false;
  struct stat info {};
  return lstat(host.c_str(), &info) == 0 || errno != ENOENT;
}

std::optional<std::string> FileSystem::ReadPrefix(std::string_view gamePath,
                                                  std::size_t maxBytes) const {
  const std::filesystem::path host = HostPath(gamePath);
  if (host.empty()) return std::nullopt;
  // Without O_NONBLOCK a named pipe would hold the game until someone writes into it.
  OpenFile file(open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Descriptor() < 0) return std::nullopt;
  struct stat info {};
  // Asks about the open descriptor and not the path, so the answer holds for the very file that is
  // read, even if its name has since moved. A folder also opens for reading and is turned away
  // here.
  if (fstat(file.Descriptor(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string bytes;
  char buffer[64 * 1024];
  while (bytes.size() < maxBytes) {
    // With maxBytes at 100000 the first read asks for 65536 bytes and, if filled, the next for
    // 34464. The loop condition keeps wanted above 0, so a read of 0 means the end of the file.
    const std::size_t wanted = std::min(sizeof buffer, maxBytes - bytes.size());
    const ssize_t got = read(file.Descriptor(), buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

bool FileSystem::ReplaceWhole(std::string_view gamePath, std::string_view bytes) {
  std::filesystem::path target = HostPath(gamePath);
  if (target.empty() || !target.has_filename()) return false;

  // The new file takes the old one's permissions, read for the owner always; a new file gets
  // the usual ones.
  bool replacing = false;
  mode_t permissions = 0;
  struct stat info {};
  if (lstat(target.c_str(), &info) == 0) {
    if (S_ISLNK(info.st_mode)) {
      std::error_code error;
      target = std::filesystem::canonical(target, error);
      if (error || stat(target.c_str(), &info) != 0) return false;
    }
    if (!S_ISREG(info.st_mode)) return false;
    replacing = true;
    permissions = (info.st_mode & 07777) | S_IRUSR;
  } else if (errno != ENOENT) {
    return false;
  }

  const std::filesystem::path folder = target.parent_path();
  const std::string name = target.filename().string();
  std::filesystem::path temporary;
  int descriptor = -1;
  RemoveLeftoverTemporaries(folder, name);
  // A name that turned up meanwhile, from another game saving at once, is not ours to
  // overwrite: take the next.
  for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
    temporary = folder / TemporaryName(name, getpid(), temporaryCount++);
    descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) return false;
  }
  if (descriptor < 0) return false;

  OpenFile file(descriptor);
  const bool written = (!replacing || fchmod(file.Descriptor(), permissions) == 0) &&
                       WriteAll(file.Descriptor(), bytes) && fsync(file.Descriptor()) == 0;
  if (!file.Close() || !written || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  FlushFolder(folder);
  return true;
}

std::optional<FileSystem::Kept> FileSystem::KeepAside(
    std::string_view gamePath, const std::function<std::string(int)>& nameFor) {
  const std::filesystem::path original = HostPath(gamePath);
  struct stat info {};
  if (original.empty() || stat(original.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return std::nullopt;
  const std::filesystem::path folder = original.parent_path();
  // A folder without links (or a link to a file on another disk) gets the file moved instead;
  // neither way overwrites a name that is taken.
  bool linking = true;
  for (int n = 1;; ++n) {
    const std::string name = nameFor(n);
    if (name.empty()) return std::nullopt;
    const std::filesystem::path kept = folder / name;
    if (linking) {
      if (linkat(AT_FDCWD, original.c_str(), AT_FDCWD, kept.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        FlushFolder(folder);
        return Kept{name, true};
      }
      if (errno == EEXIST) continue;
      linking = false;
    }
    if (renameat2(AT_FDCWD, original.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
      FlushFolder(folder);
      return Kept{name, false};
    }
    if (errno != EEXIST) return std::nullopt;
  }
}

bool FileSystem::TakeBackLink(std::string_view gamePath, std::string_view keptName) {
  const std::filesystem::path original = HostPath(gamePath);
  if (original.empty() || keptName.empty()) return false;
  const std::filesystem::path kept = original.parent_path() / std::string(keptName);
  // Through a link to a file, KeepAside linked the file it points to.
  struct stat file {};
  struct stat link {};
  if (stat(original.c_str(), &file) != 0 || lstat(kept.c_str(), &link) != 0) return false;
  if (file.st_dev != link.st_dev || file.st_ino != link.st_ino) return false;
  if (unlink(kept.c_str()) != 0) return false;
  FlushFolder(original.parent_path());
  return true;
}
