// Decoding pictures at the size they are shown, and letting them go when nobody shows them.
#include "platform/qt/PictureCache.h"

#include <QImageReader>

namespace {

// Pictures drawn no larger than this stay decoded: they cost little to keep and would be decoded
// again at every throw of the dice.
constexpr int kSmallSide = 256;

QImage Decode(const std::string& hostPath, QSize size, bool& stays) {
  stays = true;
  if (hostPath.empty()) return QImage();
  QImageReader reader(QString::fromStdString(hostPath));
  const QSize natural = reader.size();
  const bool ownPicture = hostPath.rfind(":/", 0) == 0;
  stays = ownPicture || !natural.isValid() ||
          (natural.width() <= kSmallSide && natural.height() <= kSmallSide);
  // A picture shown smaller than it was drawn is decoded small, so no pixels are kept unseen.
  if (size.isValid() && natural.isValid() && size.width() < natural.width() &&
      size.height() < natural.height())
    reader.setScaledSize(size);
  QImage image = reader.read();
  if (image.isNull()) return image;
  if (size.isValid() && !size.isEmpty() && image.size() != size)
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The formats the window paints fastest.
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

}  // namespace

PictureCache::Key PictureCache::KeyOf(const std::string& hostPath, QSize size) {
  return std::make_pair(hostPath, std::make_pair(size.width(), size.height()));
}

PictureCache::Handle PictureCache::Get(const std::string& hostPath, QSize size) {
  const Key key = KeyOf(hostPath, size);
  if (auto it = images_.find(key); it != images_.end())
    if (Handle shown = it->second.shown.lock()) return shown;
  ForgetUnshown();
  bool stays = false;
  auto image = std::make_shared<const QImage>(Decode(hostPath, size, stays));
  images_[key] = Entry{image, stays ? image : nullptr};
  return image;
}

bool PictureCache::Holds(const std::string& hostPath, QSize size) const {
  auto it = images_.find(KeyOf(hostPath, size));
  return it != images_.end() && !it->second.shown.expired();
}

void PictureCache::ForgetUnshown() {
  for (auto it = images_.begin(); it != images_.end();)
    it = it->second.shown.expired() ? images_.erase(it) : std::next(it);
}
