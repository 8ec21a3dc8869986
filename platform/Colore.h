// Colours as red, green, blue, with the 24-bit number of the data files (blue in the high byte).
#pragma once

#include <cstdint>

struct Colore {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr Colore() = default;
  constexpr Colore(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : r(red), g(green), b(blue) {}

  // The number as the data files store it: red in the low byte, so yellow is 65535.
  constexpr std::int32_t Ole() const { return r | (g << 8) | (b << 16); }
  static constexpr Colore DaOle(std::int64_t n) {
    return Colore(static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>((n >> 8) & 0xFF),
                  static_cast<std::uint8_t>((n >> 16) & 0xFF));
  }

  friend constexpr bool operator==(Colore, Colore) = default;

  // The colours that carry a state of the game, compared exactly.
  static const Colore Bianco;  // free: a cell, a die, a mark
  static const Colore Nero;
  static const Colore Verde;        // registered or held by the human
  static const Colore VerdeAcqua;   // registered or kept by the computer
  static const Colore RossoChiaro;  // scorable now, marked, chosen
  static const Colore Ciano;        // the dice of the combination the computer registers
  static const Colore CianoChiaro;  // the cell the computer registers
  static const Colore Giallo;       // the text of a top button whose panel is open
  static const Colore Rosso;
  static const Colore Finestra;  // the system's window colour behind bordered label buttons
};

inline constexpr Colore Colore::Bianco{255, 255, 255};
inline constexpr Colore Colore::Nero{0, 0, 0};
inline constexpr Colore Colore::Verde{0, 192, 0};
inline constexpr Colore Colore::VerdeAcqua{0, 192, 192};
inline constexpr Colore Colore::RossoChiaro{255, 128, 128};
inline constexpr Colore Colore::Ciano{0, 255, 255};
inline constexpr Colore Colore::CianoChiaro{128, 255, 255};
inline constexpr Colore Colore::Giallo{255, 255, 0};
inline constexpr Colore Colore::Rosso{255, 0, 0};
inline constexpr Colore Colore::Finestra{240, 240, 240};
