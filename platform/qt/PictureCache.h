// Decoded pictures, each file decoded once, when it is first painted.
#pragma once

#include <map>
#include <string>

#include <QImage>

class PictureCache {
 public:
  // The picture of a host file; a null image when it is missing or no picture it can read.
  const QImage& Get(const std::string& hostPath);

 private:
  std::map<std::string, QImage> images_;
};
