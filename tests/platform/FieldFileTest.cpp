// The data files' fields: the writer byte for byte, the reader on what the writer produces and
// on files written by hand, and the reading of whole numbers.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/FieldFile.h"

namespace {

// Drains a reader into a list. Next answers no value once the bytes are used up, and that alone
// ends the loop: an empty field is a present value holding "", so a blank line between two fields
// is collected and not taken for the end.
std::vector<std::string> AllFields(const std::string& bytes) {
  FieldReader reader(bytes);
  std::vector<std::string> fields;
  while (std::optional<std::string> field = reader.Next()) fields.push_back(*field);
  return fields;
}

TEST(FieldWriterTest, WritesEachFieldOnItsOwnLineInWindows1252) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing; one that
    // captured a local variable would not convert to it.
    void (*write)(FieldWriter&);
    std::string bytes;
  };
  // The case with line ends passes its length, 23, because the NUL inside the literal would
  // otherwise end the string there. Its CR LF becomes two blanks, one for each byte.
  const Case cases[] = {
      {"an accented text", [](FieldWriter& w) { w.Text("S\u00EC"); },
       std::string{0x22, 0x53, static_cast<char>(0xEC), 0x22, 0x0D, 0x0A}},
      {"a bare number", [](FieldWriter& w) { w.Number(65535); }, "65535\r\n"},
      {"zero", [](FieldWriter& w) { w.Number(0); }, "0\r\n"},
      {"a negative number keeps its sign", [](FieldWriter& w) { w.Number(-42); }, "-42\r\n"},
      {"an empty text", [](FieldWriter& w) { w.Text(""); }, "\"\"\r\n"},
      {"the euro sign", [](FieldWriter& w) { w.Text("5 \u20AC"); }, "\"5 \x80\"\r\n"},
      {"characters the file cannot hold", [](FieldWriter& w) { w.Text("\u0141uk\u4E2D"); },
       "\"?uk?\"\r\n"},
      {"a double quote, not escaped", [](FieldWriter& w) { w.Text("Il \"Dado\""); },
       "\"Il \"Dado\"\"\r\n"},
      {"a comma, not escaped", [](FieldWriter& w) { w.Text("Rossi, Mario"); },
       "\"Rossi, Mario\"\r\n"},
      {"line ends and NUL bytes become blanks, other control characters stay",
       [](FieldWriter& w) { w.Text(std::string("uno\r\ndue\rtre\nquattro\0\t\x1B", 23)); },
       "\"uno  due tre quattro \t\x1B\"\r\n"},
      {"fields in order",
       [](FieldWriter& w) {
         w.Text("0");
         w.Number(65535);
         w.Text("Medio");
       },
       "\"0\"\r\n65535\r\n\"Medio\"\r\n"},
  };
  for (const Case& c : cases) {
    FieldWriter writer;
    c.write(writer);
    EXPECT_EQ(writer.Bytes(), c.bytes) << c.what;
  }
  // A writer given no field holds no bytes at all, not an empty line, which would read back as one
  // empty field.
  EXPECT_EQ(FieldWriter().Bytes(), "");
}

TEST(FieldReaderTest, ReadsBackTypicalFieldsAsTheyWereWritten) {
  // These texts hold no double quote and no line end, the characters that do not survive the trip:
  // a quote ends the text on reading, and a line end is written as a blank. Outer blanks, commas
  // and other control characters do survive inside the quotes.
  const std::vector<std::string> texts = {"0",
                                          "",
                                          "- - -",
                                          "REPORT PARTITE GIOCATE",
                                          "S\u00EC",
                                          "Niccol\u00F2",
                                          "49,2",
                                          "Zia Pi\u00E8, la furba",
                                          "  spazi  ",
                                          "5 \u20AC",
                                          "riga uno\x01\x0B\x1B\x1F riga due",
                                          "3/4/26"};
  FieldWriter writer;
  for (const std::string& text : texts) writer.Text(text);
  writer.Number(65535);
  writer.Number(0);

  FieldReader reader(writer.Bytes());
  // An optional without a value equals no string, not even "", so the empty text here must really
  // be read as a field.
  for (const std::string& text : texts) EXPECT_EQ(reader.Next(), text);
  for (long long number : {65535LL, 0LL}) {
    const std::optional<std::string> field = reader.Next();
    ASSERT_TRUE(field.has_value());
    EXPECT_EQ(ParseWholeNumber(*field), number);
  }
  // The CR LF after the last field ends that field and does not open another, empty one.
  EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(FieldReaderTest, ReadsFilesWrittenByHand) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> fields;
  };
  // A quoted field runs to the next double quote, whatever follows. In the second case the text
  // opens before Il and ends at the quote before Dado, giving "Il " with its blank; the rest of
  // the line is dropped, so the next field is Medio.
  const Case cases[] = {
      {"a comma inside quotes", "\"Rossi, Mario\"\r\n\"No\"\r\n", {"Rossi, Mario", "No"}},
      {"a double quote ends the text and the rest of its line is skipped",
       "\"Il \"Dado\" d'oro\"\r\n\"Medio\"\r\n",
       {"Il ", "Medio"}},
      {"after the closing quote, skipping stops at a comma", "\"a\" resto, \"b\"\r\n", {"a", "b"}},
      {"bare fields are trimmed and end at commas",
       "  12 ,\tabc def\t,x\r\n  7  \r\n",
       {"12", "abc def", "x", "7"}},
      {"blanks before a quote", "   \"  dentro  \"\r\n", {"  dentro  "}},
      {"lone LF and lone CR end lines", "\"a\"\n\"b\"\r5\n", {"a", "b", "5"}},
      {"a blank line is an empty field", "\"a\"\r\n\r\n\"b\"\r\n", {"a", "", "b"}},
      {"no line end after the last field", "\"a\"\r\n42", {"a", "42"}},
      {"an unclosed quote ends at its line", "\"Ros\r\n12\r\n", {"Ros", "12"}},
      {"an unclosed quote at the end of the file", "1\r\n\"Ros", {"1", "Ros"}},
      {"bytes in Windows-1252", "\"Niccol\xF2\"\r\n\"\x80\"\r\n", {"Niccol\u00F2", "\u20AC"}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AllFields(c.bytes), c.fields) << c.what;
}

TEST(FieldReaderTest, AShortFileLeavesTheLaterFieldsUnread) {
  FieldReader reader("\"4\"\r\n\"71\"\r\n");
  EXPECT_EQ(reader.Next(), "4");
  EXPECT_EQ(reader.Next(), "71");
  EXPECT_EQ(reader.Next(), std::nullopt);
  // Asking again after the end gives the same answer, so a caller may go on asking for all its
  // fields without checking each one first.
  EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(ParseWholeNumberTest, TakesOnlyASignAndDigitsWithinRange) {
  struct Case {
    std::string field;
    std::optional<long long> number;
  };
  // The two 19-digit limits are accepted and their neighbours, one further out, are refused rather
  // than wrapped or clamped. Leading zeros are harmless, but a blank on either side is refused:
  // trimming is the reader's work.
  const Case cases[] = {
      {"65535", 65535},
      {"0", 0},
      {"007", 7},
      {"-12", -12},
      {"+7", 7},
      {"9223372036854775807", std::numeric_limits<long long>::max()},
      {"-9223372036854775808", std::numeric_limits<long long>::min()},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"giallo", std::nullopt},
  };
  // Comparing optionals keeps a refused field apart from the number 0.
  for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.field), c.number) << c.field;
}

}  // namespace
