// Decoding pictures once.
#include "platform/qt/PictureCache.h"

const QImage& PictureCache::Get(const std::string& hostPath) {
  auto it = images_.find(hostPath);
  if (it == images_.end()) {
    QImage image;
    if (!hostPath.empty()) image.load(QString::fromStdString(hostPath));
    it = images_.emplace(hostPath, std::move(image)).first;
  }
  return it->second;
}
