// The board's own pictures are in the program, and the score table's rows meet the board's cells.
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QString>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

namespace {

QImage LoadBuiltIn(const QString& name) {
  QImageReader reader(":/tavola/" + name);
  EXPECT_EQ(reader.format(), QByteArray("png")) << name.toStdString();
  return reader.read().convertToFormat(QImage::Format_ARGB32);
}

TEST(BoardPictures, AreBuiltInWithTheShapeOfTheirPlaceOnTheBoard) {
  const struct {
    const char* name;
    double aspect;  // width over height of the place the board stretches it into
    int minimumWidth;
  } pictures[] = {{"Tabella.png", 4455.0 / 11055.0, 297 * 3},
                  {"Logo.png", 1.0, 113 * 3},
                  {"Decorazione.png", 1.0, 57 * 3},
                  {"Icona.png", 1.0, 256}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    const QImage image = LoadBuiltIn(picture.name);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), picture.minimumWidth);
    EXPECT_NEAR(static_cast<double>(image.width()) / image.height(), picture.aspect, 0.002);
  }
  EXPECT_EQ(LoadBuiltIn("Icona.png").size(), QSize(256, 256));
}

// Where each picture lets the ground show through: the board's colour at the table's rounded
// corners, the panel around the cup, the desktop around the icon; the logo's tile is white.
TEST(BoardPictures, ShowTheirGroundOnlyOutsideTheDrawing) {
  const struct {
    const char* name;
    int cornerAlpha;
  } pictures[] = {{"Tabella.png", 0}, {"Decorazione.png", 0}, {"Icona.png", 0}, {"Logo.png", 255}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    const QImage image = LoadBuiltIn(picture.name);
    ASSERT_FALSE(image.isNull());
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
      EXPECT_EQ(image.pixelColor(corner).alpha(), picture.cornerAlpha);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255);
  }
  EXPECT_EQ(LoadBuiltIn("Logo.png").pixelColor(0, 0), QColor(Qt::white));
}

// The symbols' colours, told apart by hue; greys, tints and lines are none of them.
enum class Ink { Red, Orange, Yellow, Green, Blue, Purple };

std::optional<Ink> InkOf(QColor colour) {
  const QColor hsv = colour.toHsv();
  if (hsv.saturationF() < 0.55 || hsv.valueF() < 0.35) return std::nullopt;
  const int hue = hsv.hue();
  if (hue >= 340 || hue < 12) return Ink::Red;
  if (hue >= 15 && hue < 40) return Ink::Orange;
  if (hue >= 42 && hue < 65) return Ink::Yellow;
  if (hue >= 90 && hue < 160) return Ink::Green;
  if (hue >= 200 && hue < 245) return Ink::Blue;
  if (hue >= 255 && hue < 300) return Ink::Purple;
  return std::nullopt;
}

class ScoreTable : public ::testing::Test {
 protected:
  ScoreTable() : table(LoadBuiltIn("Tabella.png")) {}

  // A rectangle given in board twips, in the picture's pixels: the picture stands at
  // (240, 240) and covers 4455 x 11055 twips.
  QRect OnPicture(double left, double top, double width, double height) const {
    const double perTwipX = table.width() / 4455.0;
    const double perTwipY = table.height() / 11055.0;
    return QRect(
        QPoint(int((left - 240) * perTwipX), int((top - 240) * perTwipY)),
        QPoint(int((left + width - 240) * perTwipX) - 1, int((top + height - 240) * perTwipY) - 1));
  }

  // The symbol colours that cover a fair part of a symbol in the area, not just a jewel.
  std::set<Ink> InksIn(const QRect& area) const {
    std::map<Ink, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (const auto ink = InkOf(table.pixelColor(x, y))) ++counts[*ink];
    std::set<Ink> inks;
    const int enough = area.width() * area.height() / 200;
    for (const auto& [ink, count] : counts)
      if (count >= enough) inks.insert(ink);
    return inks;
  }

  // The darkest value (0 to 255) in the area, where a grid line would show.
  int DarkestIn(const QRect& area) const {
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        darkest = std::min(darkest, table.pixelColor(x, y).value());
    return darkest;
  }

  QImage table;
};

struct TableRow {
  double top;  // of the row's cells on the board
  std::set<Ink> caption;
};
// Rows 1 to 6 show their symbol, the others what they ask for; the sum, bonus and total rows
// are left plain for the board's own captions.
const TableRow kRows[] = {
    {960, {Ink::Red}},
    {1520, {Ink::Blue}},
    {2100, {Ink::Green}},
    {2680, {Ink::Orange}},
    {3260, {Ink::Purple}},
    {3840, {Ink::Yellow}},
    {4420, {}},
    {5000, {}},
    {5580, {Ink::Red}},
    {6160, {Ink::Blue, Ink::Green}},
    {6740, {Ink::Orange}},
    {7320, {Ink::Yellow}},
    {7900, {Ink::Purple, Ink::Orange}},
    {8480, {Ink::Red, Ink::Blue, Ink::Green}},
    {9060, {Ink::Red, Ink::Blue, Ink::Green, Ink::Purple}},
    {9640, {Ink::Red, Ink::Blue, Ink::Green, Ink::Purple, Ink::Yellow}},
    {10220, {Ink::Red}},
    {10800, {}},
};
constexpr double kCellHeight = 375;

TEST_F(ScoreTable, EachRowShowsItsSymbolsBesideItsOwnCells) {
  ASSERT_FALSE(table.isNull());
  for (const TableRow& row : kRows) {
    SCOPED_TRACE(row.top);
    EXPECT_EQ(InksIn(OnPicture(360, row.top, 2400, kCellHeight)), row.caption);
  }
}

// The points column and the two sheets stay plain: the board writes the points and puts its
// white cells there, and no grid line may run through a cell.
TEST_F(ScoreTable, PointsAndCellsLieOnPlainLightGround) {
  ASSERT_FALSE(table.isNull());
  for (const TableRow& row : kRows) {
    SCOPED_TRACE(row.top);
    const QRect points = OnPicture(2790, row.top, 675, kCellHeight);
    EXPECT_TRUE(InksIn(points).empty());
    EXPECT_GE(DarkestIn(points), 200);
    for (double cellLeft : {3575.0, 4195.0})
      EXPECT_GE(DarkestIn(OnPicture(cellLeft, row.top, 375, kCellHeight)), 200) << cellLeft;
  }
}

// Between one row's cells and the next row's a line crosses both sheets, and no symbol strays
// there from its row.
TEST_F(ScoreTable, OnlyALineLiesBetweenOneRowAndTheNext) {
  ASSERT_FALSE(table.isNull());
  for (std::size_t i = 0; i + 1 < std::size(kRows); ++i) {
    SCOPED_TRACE(kRows[i].top);
    const double gapTop = kRows[i].top + kCellHeight;
    const double gapHeight = kRows[i + 1].top - gapTop;
    for (double cellLeft : {3575.0, 4195.0})
      EXPECT_LT(DarkestIn(OnPicture(cellLeft, gapTop, 375, gapHeight)), 160) << cellLeft;
    EXPECT_TRUE(InksIn(OnPicture(360, gapTop, 2400, gapHeight)).empty());
  }
}

}  // namespace
