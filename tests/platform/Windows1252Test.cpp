// Windows-1252 and UTF-8, both ways: the typographic bytes, characters the files cannot hold,
// broken UTF-8 and the bytes Windows-1252 leaves undefined.
#include <string>

#include <gtest/gtest.h>

#include "platform/Windows1252.h"

namespace {

TEST(Windows1252Test, CharactersItHoldsBecomeTheirByteAndComeBack) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"S\u00EC", "S\xEC"},
      {"\u20AC", "\x80"},
      {"Niccol\u00F2 \u00E8 gi\u00E0 l\u00EC", "Niccol\xF2 \xE8 gi\xE0 l\xEC"},
      {"\u00A0\u00BF\u00C0\u00FF", "\xA0\xBF\xC0\xFF"},
      {"Tab\there\r\n", "Tab\there\r\n"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      // Every character Windows-1252 puts at 80 to 9F, in the order of their bytes.
      {"\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D"
       "\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E\u0178",
       "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
       "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Windows1252Test, EveryDefinedByteSurvivesTheRoundTrip) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) continue;
    const std::string one(1, static_cast<char>(byte));
    const std::string utf8 = Windows1252ToUtf8(one);
    EXPECT_EQ(Utf8ToWindows1252(utf8), one) << "byte " << byte;
    EXPECT_EQ(utf8.size() == 1, byte < 0x80) << "byte " << byte;
  }
}

TEST(Windows1252Test, UndefinedBytesBecomeTheReplacementCharacter) {
  EXPECT_EQ(Windows1252ToUtf8("a\x81 b\x8D\x8F\x90\x9D"), "a\uFFFD b\uFFFD\uFFFD\uFFFD\uFFFD");
  // And on the way back the replacement character is one more character the files lack.
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8("\x81")), "?");
}

TEST(Windows1252Test, CharactersItLacksAndBrokenUtf8BecomeQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"\u0141\u00F3\u017A", "?\xF3?"},  // Ł and ź are missing, ó is there
      {"\u4E2D\u6587", "??"},            // one "?" per character, not per byte
      {"\U0001F3B2 dado", "? dado"},     // four bytes, one character
      {"\u0080\u009F", "??"},            // Latin-1 controls have no byte here
      {"\uFFFD", "?"},
      {"a\x80 b", "a? b"},           // a continuation byte on its own
      {"\xFF\xFE", "??"},            // bytes that never start a character
      {"x\xE2\x82 y", "x? y"},       // a character cut short, then more text
      {"S\xC3", "S?"},               // cut short by the end of the text
      {"\xC0\xAF", "??"},            // an overlong slash
      {"\xE0\x80\xAF", "???"},       // another overlong form
      {"\xED\xA0\x80", "???"},       // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
