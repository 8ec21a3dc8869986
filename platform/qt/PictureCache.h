// Decoded pictures, each file decoded once at the size it is shown, when it is first painted.
#pragma once

#include <map>
#include <string>
#include <utility>

#include <QImage>
#include <QSize>

class PictureCache {
 public:
  // The picture of a host file at a size in pixels (an empty size: its own size); a null image
  // when the file is missing or no picture it can read. A picture shown smaller than it was
  // drawn is decoded small, so that the game keeps no pixels it never shows.
  const QImage& Get(const std::string& hostPath, QSize size = QSize());

 private:
  std::map<std::pair<std::string, std::pair<int, int>>, QImage> images_;
};
