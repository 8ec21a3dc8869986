// The weight tables of the computer's pairs.
#include "opponent/PesiCoppie.h"

// The pair's own upper category weighs most, each other upper category half a point; the lower
// categories by how near the pair brings them.
// clang-format off
const std::array<std::vector<PesoCategoria>, 7> kPesiCoppiaSola = {{
    {},
    {{1, 1.342593f}, {7, 2.0f}, {15, 0.046296f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f},
     {6, 0.5f}, {9, 0.013889f}, {12, 0.388888f}, {13, 0.111111f}},
    {{2, 1.342593f}, {8, 0.296296f}, {1, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f},
     {7, 0.148148f}, {9, 0.013889f}, {12, 0.388888f}, {13, 0.111111f}},
    {{3, 1.342593f}, {8, 0.296296f}, {1, 0.5f}, {2, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f},
     {7, 0.148148f}, {9, 0.013889f}, {12, 0.388888f}, {13, 0.111111f}},
    {{4, 1.342593f}, {9, 1.041667f}, {11, 0.023148f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {5, 0.5f},
     {6, 0.5f}, {7, 0.148148f}, {12, 0.083333f}},
    {{5, 1.342593f}, {11, 0.069444f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {6, 0.5f},
     {7, 0.148148f}, {9, 0.013889f}, {12, 0.083333f}, {13, 0.111111f}},
    {{6, 1.342593f}, {10, 0.296296f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f},
     {7, 0.148148f}, {9, 0.013889f}, {12, 0.083333f}},
}};
// clang-format on

namespace {
// The upper categories of a pair kept with a third die: the pair's own, the third die's, and
// each of the other four.
constexpr float PX = 0.944444f;
constexpr float PY = 0.638889f;
constexpr float PA = 0.333333f;
}  // namespace

// One row per combination. The pair of 5s with a 1 serves 13 but not 12, and 13 only at the
// lower weight.
// clang-format off
const std::array<PesiTerzoDado, 31> kPesiTerzoDado = {{
    {0, 0, {}},  // x, y, the weights of categories 1 to 13
    {1, 2, {0, PX, PY, PA, PA, PA, PA, 2.0f, 0, 0, 0, 0, 0.916667f, 0.222222f}},
    {1, 3, {0, PX, PA, PY, PA, PA, PA, 2.0f, 0, 0, 0, 0, 0.916667f, 0.222222f}},
    {1, 4, {0, PX, PA, PA, PY, PA, PA, 2.0f, 0, 0.083333f, 0, 0, 0.166667f, 0}},
    {1, 5, {0, PX, PA, PA, PA, PY, PA, 2.0f, 0, 0, 0, 0, 0.166667f, 0.222222f}},
    {1, 6, {0, PX, PA, PA, PA, PA, PY, 2.0f, 0, 0, 0, 0, 0.166667f, 0}},
    {2, 1, {0, PY, PX, PA, PA, PA, PA, 0.611111f, 0.111111f, 0, 0, 0, 0.916667f, 0.222222f}},
    {2, 3, {0, PA, PX, PY, PA, PA, PA, 0.055556f, 1.222222f, 0, 0, 0, 0.916667f, 0.222222f}},
    {2, 4, {0, PA, PX, PA, PY, PA, PA, 0.055556f, 0.111111f, 0.083333f, 0, 0, 0.166667f, 0}},
    {2, 5, {0, PA, PX, PA, PA, PY, PA, 0.055556f, 0.111111f, 0, 0, 0, 0.166667f, 0.222222f}},
    {2, 6, {0, PA, PX, PA, PA, PA, PY, 0.055556f, 0.111111f, 0, 0, 0, 0.166667f, 0}},
    {3, 1, {0, PY, PA, PX, PA, PA, PA, 0.611111f, 0.111111f, 0, 0, 0, 0.916667f, 0.222222f}},
    {3, 2, {0, PA, PY, PX, PA, PA, PA, 0.055556f, 1.222222f, 0, 0, 0, 0.916667f, 0.222222f}},
    {3, 4, {0, PA, PA, PX, PY, PA, PA, 0.055556f, 0.111111f, 0.083333f, 0, 0, 0.166667f, 0}},
    {3, 5, {0, PA, PA, PX, PA, PY, PA, 0.055556f, 0.111111f, 0, 0, 0, 0.166667f, 0.222222f}},
    {3, 6, {0, PA, PA, PX, PA, PA, PY, 0.055556f, 0.111111f, 0, 0, 0, 0.166667f, 0}},
    {4, 1, {0, PY, PA, PA, PX, PA, PA, 0.611111f, 0, 0.916667f, 0, 0, 0.166667f, 0}},
    {4, 2, {0, PA, PY, PA, PX, PA, PA, 0.055556f, 0, 0.916667f, 0, 0, 0.166667f, 0}},
    {4, 3, {0, PA, PA, PY, PX, PA, PA, 0.055556f, 0, 0.916667f, 0, 0, 0.166667f, 0}},
    {4, 5, {0, PA, PA, PA, PX, PY, PA, 0.055556f, 0, 0.916667f, 0, 0.138888f, 0, 0}},
    {4, 6, {0, PA, PA, PA, PX, PA, PY, 0.055556f, 0, 0.916667f, 0, 0, 0, 0}},
    {5, 1, {0, PY, PA, PA, PA, PX, PA, 0.611111f, 0, 0, 0, 0, 0, 0.166667f}},
    {5, 2, {0, PA, PY, PA, PA, PX, PA, 0.055556f, 0, 0, 0, 0, 0.166667f, 0.222222f}},
    {5, 3, {0, PA, PA, PY, PA, PX, PA, 0.055556f, 0, 0, 0, 0, 0.166667f, 0.222222f}},
    {5, 4, {0, PA, PA, PA, PY, PX, PA, 0.055556f, 0, 0.083333f, 0, 0.277778f, 0, 0}},
    {5, 6, {0, PA, PA, PA, PA, PX, PY, 0.055556f, 0, 0, 0, 0, 0, 0}},
    {6, 1, {0, PY, PA, PA, PA, PA, PX, 0.611111f, 0, 0, 0.111111f, 0, 0.166667f, 0}},
    {6, 2, {0, PA, PY, PA, PA, PA, PX, 0.055556f, 0, 0, 0.111111f, 0, 0.166667f, 0}},
    {6, 3, {0, PA, PA, PY, PA, PA, PX, 0.055556f, 0, 0, 0.111111f, 0, 0.166667f, 0}},
    {6, 4, {0, PA, PA, PA, PY, PA, PX, 0.055556f, 0, 0.083333f, 0.111111f, 0, 0, 0}},
    {6, 5, {0, PA, PA, PA, PA, PY, PX, 0.055556f, 0, 0, 0.111111f, 0, 0, 0}},
}};
// clang-format on
