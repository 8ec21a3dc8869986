// A font by family name and size in points (1 point = 20 twips).
#pragma once

#include <string>

struct Font {
  std::string name = "MS Sans Serif";
  float size = 8.25f;
  bool bold = false;

  friend bool operator==(const Font&, const Font&) = default;
};
