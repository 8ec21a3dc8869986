// The pictures are JPEG files that a player tells apart at a glance, with readable caption bands.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <cmath>

#include "MediaFolder.h"

namespace {

QImage Load(const QString& name) {
  QImageReader reader(InstallPath(name));
  EXPECT_EQ(reader.format(), QByteArray("jpeg")) << name.toStdString();
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

QString SymbolName(int symbol) {
  return QString("Immagini/%1.jpg").arg(symbol);
}
QString PhotoName(int photo) {
  return QString("Foto/Foto%1.jpg").arg(photo, 2, 10, QChar('0'));
}

// The mean difference of the red, green and blue values, 0 to 255, at a common small size.
double MeanDifference(const QImage& first, const QImage& second, QSize size) {
  const QImage a = first.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage b = second.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double total = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      total += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
               std::abs(p.blue() - q.blue());
    }
  }
  return total / (3.0 * size.width() * size.height());
}

bool IsInk(QColor colour) {
  return colour.red() + colour.green() + colour.blue() < 3 * 225;
}

// What a symbol is drawn with: its share of the picture and its average colour.
struct Ink {
  double coverage = 0;
  double red = 0, green = 0, blue = 0;
};

Ink InkOf(const QImage& picture) {
  Ink ink;
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor colour = picture.pixelColor(x, y);
      if (!IsInk(colour)) continue;
      ++count;
      ink.red += colour.red();
      ink.green += colour.green();
      ink.blue += colour.blue();
    }
  }
  ink.coverage = static_cast<double>(count) / (picture.width() * picture.height());
  if (count > 0) {
    ink.red /= count;
    ink.green /= count;
    ink.blue /= count;
  }
  return ink;
}

// The share of pixels that are ink in one picture and background in the other.
double ShapeDifference(const QImage& first, const QImage& second) {
  const QSize size(80, 80);
  const QImage a = first.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage b = second.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int differing = 0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      differing += IsInk(a.pixelColor(x, y)) != IsInk(b.pixelColor(x, y));
  return static_cast<double>(differing) / (size.width() * size.height());
}

double Luminance(QColor colour) {
  return 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
}

bool CornersAreWhite(const QImage& picture) {
  const int right = picture.width() - 2;
  const int bottom = picture.height() - 2;
  for (QPoint corner : {QPoint(1, 1), QPoint(right, 1), QPoint(1, bottom), QPoint(right, bottom)})
    if (Luminance(picture.pixelColor(corner)) < 245) return false;
  return true;
}

TEST(Pictures, SymbolsAreBoldShapesOnWhite) {
  for (int symbol = 1; symbol <= 6; ++symbol) {
    SCOPED_TRACE(symbol);
    const QImage picture = Load(SymbolName(symbol));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), picture.height());
    EXPECT_GE(picture.width(), 110);
    EXPECT_TRUE(CornersAreWhite(picture));
    // Big enough to read at 110 pixels, small enough to leave a margin of white.
    const Ink ink = InkOf(picture);
    EXPECT_GT(ink.coverage, 0.25);
    EXPECT_LT(ink.coverage, 0.8);
  }
}

TEST(Pictures, EverySymbolHasItsOwnShapeAndColour) {
  for (int first = 1; first <= 6; ++first) {
    for (int second = first + 1; second <= 6; ++second) {
      SCOPED_TRACE(testing::Message() << "symbols " << first << " and " << second);
      const QImage a = Load(SymbolName(first));
      const QImage b = Load(SymbolName(second));
      EXPECT_GT(ShapeDifference(a, b), 0.12);
      const Ink inkA = InkOf(a);
      const Ink inkB = InkOf(b);
      const double colourDistance =
          std::hypot(inkA.red - inkB.red, inkA.green - inkB.green, inkA.blue - inkB.blue);
      EXPECT_GT(colourDistance, 60);
    }
  }
}

// Each throw's picture shows its own number, dark on light, on a white ground.
TEST(Pictures, ThrowButtonFacesShowTheirNumbers) {
  QImage faces[3];
  for (int face = 0; face < 3; ++face) {
    SCOPED_TRACE(face + 1);
    faces[face] = Load(QString("Immagini/0%1.jpg").arg(face + 1));
    ASSERT_FALSE(faces[face].isNull());
    EXPECT_EQ(faces[face].width(), faces[face].height());
    EXPECT_GE(faces[face].width(), 50);
    EXPECT_TRUE(CornersAreWhite(faces[face]));
  }
  for (int first = 0; first < 3; ++first)
    for (int second = first + 1; second < 3; ++second)
      EXPECT_GT(ShapeDifference(faces[first], faces[second]), 0.03)
          << "faces " << first + 1 << " and " << second + 1;
}

TEST(Pictures, PhotosAreWideViewsThatDifferFromEachOther) {
  QImage photos[15];
  for (int photo = 1; photo <= 15; ++photo) {
    SCOPED_TRACE(photo);
    photos[photo - 1] = Load(PhotoName(photo));
    ASSERT_FALSE(photos[photo - 1].isNull());
    EXPECT_GE(photos[photo - 1].width(), 800);
    EXPECT_NEAR(static_cast<double>(photos[photo - 1].width()) / photos[photo - 1].height(), 2.42,
                0.1);
  }
  for (int first = 0; first < 15; ++first)
    for (int second = first + 1; second < 15; ++second)
      EXPECT_GT(MeanDifference(photos[first], photos[second], QSize(96, 40)), 18)
          << "photos " << first + 1 << " and " << second + 1;
}

// The game writes each photo's caption over its lower band: dark green over photo 8, light
// colours (white, light yellow, red) over the others.
TEST(Pictures, CaptionBandsContrastWithTheirCaptions) {
  for (int photo = 1; photo <= 15; ++photo) {
    SCOPED_TRACE(photo);
    const QImage picture = Load(PhotoName(photo));
    ASSERT_FALSE(picture.isNull());
    const int top = picture.height() * 3 / 4;
    double total = 0;
    for (int y = top; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) total += Luminance(picture.pixelColor(x, y));
    const double mean = total / ((picture.height() - top) * picture.width());
    if (photo == 8)
      EXPECT_GT(mean, 170);
    else
      EXPECT_LT(mean, 95);
  }
}

}  // namespace
