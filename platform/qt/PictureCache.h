// Decoded pictures, each at the size it is shown, ready to draw without scaling. A picture stays
// decoded while a handle to it is held, that is while a control shows it; the program's own
// pictures and the small ones (the dice's faces, the button's pictures), which come back at every
// throw, stay once decoded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <QImage>
#include <QSize>

class PictureCache {
 public:
  using Handle = std::shared_ptr<const QImage>;

  // The picture of a host file at a size in pixels (an empty size: its own size); a null image
  // when the file is missing or no picture it can read.
  Handle Get(const std::string& hostPath, QSize size = QSize());
  // Whether that picture is decoded now.
  bool Holds(const std::string& hostPath, QSize size = QSize()) const;

 private:
  using Key = std::pair<std::string, std::pair<int, int>>;
  struct Entry {
    std::weak_ptr<const QImage> shown;
    Handle kept;  // set for the pictures that stay
  };
  static Key KeyOf(const std::string& hostPath, QSize size);
  void ForgetUnshown();

  std::map<Key, Entry> images_;
};
