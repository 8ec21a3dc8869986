// Drawing the score table: a parchment card whose rows line up with the cells of the board.
#include "media/ScoreTable.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "media/Symbols.h"

namespace {

// Everything below is in board twips, so the rows can be checked against the cells' places.
constexpr double kTableLeft = 240;
constexpr double kTableTop = 240;
constexpr double kTableRight = kTableLeft + 4455;
constexpr double kTableBottom = kTableTop + 11055;
constexpr double kTwipsPerPixel = 5;

// The section strip, the row captions, "P.ti", the human's sheet; the computer's
// sheet starts 20 twips after the human's ends, and the line between them fills that gap.
constexpr double kCaptionLeft = 360;
constexpr double kPointsLeft = 2760;
constexpr double kHumanLeft = 3495;
constexpr double kSheetsDivider = 4080;
constexpr double kCaptionCentre = (kCaptionLeft + kPointsLeft) / 2;
constexpr double kHeaderBottom = 830;

constexpr double kCellHeight = 375;
constexpr double kSymbolSize = 330;
constexpr double kSymbolGap = 50;
constexpr double kGroupGap = 170;
constexpr double kTimesWidth = 240;

constexpr double kThinLine = 15;  // one pixel on the design screen: never thinner, or it fades
constexpr double kThickLine = 30;
constexpr double kBorder = 30;
constexpr double kCornerRadius = 150;

const QColor kCard(253, 248, 234);
const QColor kHeader(236, 221, 188);
const QColor kGrid(128, 100, 66);
const QColor kBorderColour(70, 48, 28);
const QColor kHintColour(110, 84, 56);

struct Section {
  QColor rows;
  QColor sums;  // the rows whose captions the board writes: sum, bonus, total
  QColor strip;
};
// "Singoli", the six symbols with their sum and bonus, and "Altri", the combinations.
const Section kSingles{QColor(251, 239, 208), QColor(241, 222, 178), QColor(176, 112, 48)};
const Section kOthers{QColor(234, 243, 224), QColor(214, 230, 200), QColor(84, 124, 76)};

struct Row {
  double top;    // the top of the row's cells
  int category;  // 1 to 15; 0 for the sum, the bonus and the total
  const Section* section;
};

const Row kRows[] = {{960, 1, &kSingles},  {1520, 2, &kSingles},  {2100, 3, &kSingles},
                     {2680, 4, &kSingles}, {3260, 5, &kSingles},  {3840, 6, &kSingles},
                     {4420, 0, &kSingles}, {5000, 0, &kSingles},  {5580, 7, &kOthers},
                     {6160, 8, &kOthers},  {6740, 9, &kOthers},   {7320, 10, &kOthers},
                     {7900, 11, &kOthers}, {8480, 12, &kOthers},  {9060, 13, &kOthers},
                     {9640, 14, &kOthers}, {10220, 15, &kOthers}, {10800, 0, &kOthers}};
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);

// What each category asks for, as groups of equal or listed symbols: a pair of hearts, two
// pairs of stars and clovers, one each of heart, star and clover...
const std::vector<std::vector<int>> kCategoryDice[16] = {
    {},     // no category 0
    {{1}},  // 1 to 6: the one symbol
    {{2}},
    {{3}},
    {{4}},
    {{5}},
    {{6}},
    {{1, 1}},             // 7
    {{2, 2}, {3, 3}},     // 8
    {{4, 4, 4}},          // 9
    {{6, 6, 6, 6}},       // 10
    {{5, 5, 5}, {4, 4}},  // 11
    {{1, 2, 3}},          // 12
    {{1, 2, 3, 5}},       // 13
    {{1, 2, 3, 5, 6}},    // 14
    {{1, 1, 1, 1, 1}},    // 15
};

// Rows touch halfway between one row's cells and the next row's, so no cell sits on a line.
double RowBandTop(int row) {
  if (row == 0) return kHeaderBottom;
  return (kRows[row - 1].top + kCellHeight + kRows[row].top) / 2;
}
double RowBandBottom(int row) {
  return row + 1 < kRowCount ? RowBandTop(row + 1) : kTableBottom;
}

QPainterPath Card() {
  QPainterPath card;
  const double inset = kBorder / 2;
  card.addRoundedRect(QRectF(QPointF(kTableLeft + inset, kTableTop + inset),
                             QPointF(kTableRight - inset, kTableBottom - inset)),
                      kCornerRadius, kCornerRadius);
  return card;
}

void PaintRowBands(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kHeader);
  painter.drawRect(QRectF(QPointF(kTableLeft, kTableTop), QPointF(kTableRight, kHeaderBottom)));
  for (int row = 0; row < kRowCount; ++row) {
    const Section& section = *kRows[row].section;
    painter.setBrush(kRows[row].category == 0 ? section.sums : section.rows);
    painter.drawRect(
        QRectF(QPointF(kCaptionLeft, RowBandTop(row)), QPointF(kTableRight, RowBandBottom(row))));
  }
}

// A coloured strip left of the captions marks which section a row belongs to.
void PaintSectionStrip(QPainter& painter, const Section& section, double top, double bottom) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(section.strip);
  painter.drawRect(QRectF(QPointF(kTableLeft, top), QPointF(kCaptionLeft, bottom)));
}

void PaintSectionStrips(QPainter& painter) {
  int firstOther = 0;
  while (kRows[firstOther].section == &kSingles) ++firstOther;
  PaintSectionStrip(painter, kSingles, kHeaderBottom, RowBandTop(firstOther));
  PaintSectionStrip(painter, kOthers, RowBandTop(firstOther), kTableBottom);
}

// A small cross after the symbol of rows 1 to 6: the row counts that symbol once per die.
void PaintTimesSign(QPainter& painter, QPointF centre) {
  const double half = 55;
  painter.setPen(QPen(kHintColour, 24, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
  painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

// The width of a row's symbols, its groups set a little apart.
double SymbolsWidth(const std::vector<std::vector<int>>& groups) {
  double width = (groups.size() - 1) * kGroupGap;
  for (const std::vector<int>& group : groups)
    width += group.size() * kSymbolSize + (group.size() - 1) * kSymbolGap;
  return width;
}

void PaintCategoryCaption(QPainter& painter, const Row& row) {
  const std::vector<std::vector<int>>& groups = kCategoryDice[row.category];
  const bool counted = row.category <= 6;
  const double width = SymbolsWidth(groups) + (counted ? kTimesWidth : 0);
  const double right = kCaptionCentre + width / 2;
  double x = kCaptionCentre - width / 2;
  const double symbolTop = row.top + (kCellHeight - kSymbolSize) / 2;
  for (const std::vector<int>& group : groups) {
    for (int symbol : group) {
      PaintSymbol(painter, symbol, QRectF(x, symbolTop, kSymbolSize, kSymbolSize));
      x += kSymbolSize + kSymbolGap;
    }
    x += kGroupGap - kSymbolGap;
  }
  if (counted) PaintTimesSign(painter, QPointF(right - kTimesWidth / 2, row.top + kCellHeight / 2));
}

void PaintGrid(QPainter& painter) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kGrid, kThinLine, Qt::SolidLine, Qt::FlatCap));
  for (int row = 1; row < kRowCount; ++row) {
    if (kRows[row].section != kRows[row - 1].section) continue;
    const double y = RowBandTop(row);
    painter.drawLine(QPointF(kCaptionLeft, y), QPointF(kTableRight, y));
  }
  for (double x : {kPointsLeft, kHumanLeft})
    painter.drawLine(QPointF(x, kTableTop), QPointF(x, kTableBottom));
  painter.setPen(QPen(kGrid, kThickLine, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(kSheetsDivider, kTableTop), QPointF(kSheetsDivider, kTableBottom));
  painter.drawLine(QPointF(kCaptionLeft, kHeaderBottom), QPointF(kCaptionLeft, kTableBottom));
  painter.drawLine(QPointF(kTableLeft, kHeaderBottom), QPointF(kTableRight, kHeaderBottom));
  for (int row = 1; row < kRowCount; ++row) {
    if (kRows[row].section == kRows[row - 1].section) continue;
    const double y = RowBandTop(row);
    painter.drawLine(QPointF(kTableLeft, y), QPointF(kTableRight, y));
  }
}

}  // namespace

QImage ScoreTablePicture() {
  const int width = static_cast<int>((kTableRight - kTableLeft) / kTwipsPerPixel);
  const int height = static_cast<int>((kTableBottom - kTableTop) / kTwipsPerPixel);
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  // The corners outside the rounded card show the board's own colour.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
  painter.translate(-kTableLeft, -kTableTop);

  const QPainterPath card = Card();
  painter.setClipPath(card);
  painter.fillPath(card, kCard);
  PaintRowBands(painter);
  PaintSectionStrips(painter);
  PaintGrid(painter);
  for (const Row& row : kRows)
    if (row.category != 0) PaintCategoryCaption(painter, row);

  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kBorderColour, kBorder));
  painter.drawPath(card);
  return picture;
}
