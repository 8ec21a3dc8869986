// The game's Windows-style paths ("C:\Programmi\Vantrice\Dati.txt", "Vantrice\Suoni\Click.wav")
// mapped onto the host's folders, and the few file operations the game needs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The two parts with exactly one backslash between them, however many each brings. With an
// empty first part the second comes back unchanged, so that a path without a root stays
// relative.
std::string JoinGamePath(std::string_view first, std::string_view second);

class FileSystem {
 public:
  // driveC is the host folder that stands for the drive "C:\"; relative game paths start in
  // workingFolder.
  FileSystem(std::filesystem::path driveC, std::filesystem::path workingFolder);

  // Where a game path lives on the host. Backslashes and slashes both separate names. A ".."
  // never climbs above the drive folder or the working folder: there it is dropped, as at the
  // root of a drive. Any drive other than C:, and a path rooted without a drive letter, map to
  // the empty path, which names no file at all.
  std::filesystem::path HostPath(std::string_view gamePath) const;

  // An existing regular file, or a link to one, whose folder lists it under exactly this
  // name, letter case included. Hidden files (names starting with ".") do not count.
  bool IsPlainFile(std::string_view gamePath) const;

  // Whether anything at all stands under this name, as the name itself answers: only "no
  // such file" means none. No listing of the folder is asked for, so a file counts in a
  // folder that may be entered but not listed, and under another spelling on a mount that
  // ignores letter case; a file that cannot be read counts, and so do a folder, a pipe and a
  // broken link.
  bool Exists(std::string_view gamePath) const;

  // The first maxBytes bytes of a regular file (all of it when shorter), read without asking
  // for more memory than the file holds; nullopt when there is no such file to read.
  std::optional<std::string> ReadPrefix(std::string_view gamePath, std::size_t maxBytes) const;

  // Replaces the whole content of the file, or creates it in an existing folder. The bytes go
  // first to a hidden temporary file beside it (".Dati.txt.<pid>-<count>.tmp"), which is
  // flushed to the disk and then renamed over the old file, so a failed or interrupted write
  // leaves the old content whole. A failed write removes its temporary file; one left by a
  // write that was killed is removed by the next replacement of the same file, unless the
  // process that wrote it still runs. A link to a file replaces the file it points to and
  // stays a link. The new file keeps the old one's permissions, but its owner may always read
  // it, so that what was written can be read back; a file that may not be written stays so.
  // False when anything fails, and when a folder or another non-file stands in the way.
  bool ReplaceWhole(std::string_view gamePath, std::string_view bytes);

  // Keeps an existing regular file whole beside itself, under the first of the names
  // nameFor(1), nameFor(2) ... that nothing in its folder holds yet, so that a copy kept
  // earlier is never overwritten; an empty name ends the names to try. A hard link keeps the
  // bytes without reading them, and the file stays where it was; where no link can be made,
  // the file itself moves to the new name. Through a link to a file, the file it points to is
  // kept (or the link moves, still pointing to it). The name given and how the file went
  // there, or nullopt when nothing was kept.
  struct Kept {
    std::string name;
    bool linked;  // a second name of the file, which keeps its own; else moved, its only name
  };
  std::optional<Kept> KeepAside(std::string_view gamePath,
                                const std::function<std::string(int)>& nameFor);

  // Removes a name that KeepAside linked beside the file, so that the file is left with its
  // own name alone, but only while both names still stand for one and the same file (the
  // same disk and inode): a kept name that is the last one of an old file stays. False, and
  // nothing removed, otherwise.
  bool TakeBackLink(std::string_view gamePath, std::string_view keptName);

 private:
  std::filesystem::path driveC_;
  std::filesystem::path workingFolder_;
};
