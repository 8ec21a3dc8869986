// Decoding pictures once.
#include "platform/qt/PictureCache.h"

#include <QImageReader>

// Looks a picture up by path and requested size and decodes it only on a miss. A failed read is
// stored too, as a null image, and is not tried again.
const QImage& PictureCache::Get(const std::string& hostPath, QSize size) {
  const auto key = std::make_pair(hostPath, std::make_pair(size.width(), size.height()));
  auto it = images_.find(key);
  if (it == images_.end()) {
    QImage image;
    if (!hostPath.empty()) {
      QImageReader reader(QString::fromStdString(hostPath));
      const QSize natural = reader.size();
      // Scales only when both sides shrink: a 400x300 file asked for at 200x300 keeps its natural
      // size.
      if (size.isValid() && natural.isValid() && size.width() < natural.width() &&
          size.height() < natural.height())
        reader.setScaledSize(size);
      image = reader.read();
    }
    it = images_.emplace(key, std::move(image)).first;
  }
  return it->second;
}
