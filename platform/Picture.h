// A picture file as a control shows it: which file, or none. Decoding is the view's job.
#pragma once

#include <string>
#include <string_view>

class FileSystem;

struct Picture {
  std::string gamePath;  // the path the game asked for, as the game writes it
  std::string hostPath;  // where it lies on this machine; empty: no picture

  bool Empty() const { return hostPath.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

// A picture that the program carries within itself rather than in the install folder.
Picture BuiltInPicture(std::string_view name);

// The picture of a file; no picture when the file is missing or is no plain file.
Picture LoadPicture(const FileSystem& files, std::string_view gamePath);
