// Converting between the game's UTF-8 texts and the single-byte Windows-1252 of its data files.
#pragma once

#include <string>
#include <string_view>

// Each character Windows-1252 holds becomes its byte. A character it lacks becomes "?", and so
// does each broken piece of UTF-8: a byte that cannot start a character, or a started character
// cut short (its lead byte and the continuation bytes that fit it give one "?" together).
std::string Utf8ToWindows1252(std::string_view utf8);

// The five bytes Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) become U+FFFD, the
// replacement character, so that a damaged file shows where it is damaged.
std::string Windows1252ToUtf8(std::string_view bytes);
