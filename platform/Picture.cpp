// Finding the file of a picture.
#include "platform/Picture.h"

#include "platform/FileSystem.h"

Picture LoadPicture(const FileSystem& files, std::string_view gamePath) {
  Picture picture;
  picture.gamePath = std::string(gamePath);
  if (files.IsPlainFile(gamePath)) picture.hostPath = files.HostPath(gamePath).string();
  return picture;
}

Picture BuiltInPicture(std::string_view name) {
  // The view reads names starting with ":/" from the program's own resources.
  return Picture{std::string(name), ":/tavola/" + std::string(name)};
}
