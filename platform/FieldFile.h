// The fields of the game's data files: one per line, texts in double quotes, in Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Builds a data file field by field. Every line, the last one too, ends with CR LF.
class FieldWriter {
 public:
  // The text between double quotes, as it is: a double quote inside is not escaped, so such
  // a text reads back only up to it. A line end or a NUL byte inside becomes a blank, so that
  // a text pasted with them can neither split its field nor make the file unreadable.
  void Text(std::string_view utf8);
  // A bare decimal number. The game stores no negative number, but one keeps its sign rather
  // than turning into a different value.
  void Number(long long value);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Takes the fields of a data file in order. A field ends at a comma or at a line end (CR LF,
// a lone LF or a lone CR); a line with nothing on it is an empty field.
//
// A field that starts with a double quote (after blanks) is the text up to the next double
// quote, commas and line ends included; what follows the closing quote on its line, up to a
// comma, is skipped. When no closing quote follows anywhere in the file, the text ends at the
// end of its line, so a file cut short inside a text loses that one field and no more.
// Any other field is its text with the blanks around it removed.
class FieldReader {
 public:
  explicit FieldReader(std::string bytes) : bytes_(std::move(bytes)) {}
  // The next field in UTF-8; nullopt once nothing is left to read.
  std::optional<std::string> Next();

 private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipBlanks();
  std::string QuotedText();
  std::string BareText();
  // Past the comma or line end that closes the field just read.
  void SkipFieldEnd();

  std::string bytes_;
  std::size_t at_ = 0;
};

// The field as a whole number: an optional sign and digits, nothing else, within range.
std::optional<long long> ParseWholeNumber(std::string_view field);
