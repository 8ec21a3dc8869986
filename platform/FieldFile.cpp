// Writing and reading the fields of the data files.
#include "platform/FieldFile.h"

#include <charconv>

#include "platform/Windows1252.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

void FieldWriter::Text(std::string_view utf8) {
  std::string text = Utf8ToWindows1252(utf8);
  // Each offending byte becomes one blank, so a CR LF pair in the text turns into two blanks and
  // the length stays the same.
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  bytes_ += '"';
  bytes_ += text;
  bytes_ += "\"\r\n";
}

void FieldWriter::Number(long long value) {
  bytes_ += std::to_string(value);
  bytes_ += "\r\n";
}

bool FieldReader::AtLineEnd() const {
  return at_ < bytes_.size() && (bytes_[at_] == '\r' || bytes_[at_] == '\n');
}

// Takes CR LF as one end; LF followed by CR counts as two, with an empty field between them.
void FieldReader::SkipLineEnd() {
  if (at_ < bytes_.size() && bytes_[at_] == '\r') ++at_;
  if (at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
}

void FieldReader::SkipBlanks() {
  while (at_ < bytes_.size() && IsBlank(bytes_[at_])) ++at_;
}

// Expects at_ on the opening quote. Leaves it on the comma or line end, or at the end of the
// bytes, for SkipFieldEnd to consume: "ab" x,5 gives ab and stops at the comma.
std::string FieldReader::QuotedText() {
  const std::size_t start = ++at_;
  std::size_t close = bytes_.find('"', start);
  if (close == std::string::npos) {
    close = bytes_.find_first_of("\r\n", start);
    if (close == std::string::npos) close = bytes_.size();
    at_ = close;
    return bytes_.substr(start, close - start);
  }
  at_ = close + 1;
  while (at_ < bytes_.size() && bytes_[at_] != ',' && !AtLineEnd()) ++at_;
  return bytes_.substr(start, close - start);
}

std::string FieldReader::BareText() {
  const std::size_t start = at_;
  while (at_ < bytes_.size() && bytes_[at_] != ',' && !AtLineEnd()) ++at_;
  std::size_t end = at_;
  while (end > start && IsBlank(bytes_[end - 1])) --end;
  return bytes_.substr(start, end - start);
}

// Consumes one separator at most, so a comma right before a line end leaves an empty field for the
// following Next.
void FieldReader::SkipFieldEnd() {
  if (at_ < bytes_.size() && bytes_[at_] == ',')
    ++at_;
  else
    SkipLineEnd();
}

std::optional<std::string> FieldReader::Next() {
  // Tested before blanks are skipped: "5" and CR LF give one field, but blanks after that still
  // give an empty one.
  if (at_ >= bytes_.size()) return std::nullopt;
  SkipBlanks();
  const std::string text = at_ < bytes_.size() && bytes_[at_] == '"' ? QuotedText() : BareText();
  SkipFieldEnd();
  return Windows1252ToUtf8(text);
}

std::optional<long long> ParseWholeNumber(std::string_view field) {
  std::string_view digits = field;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  // Rejects a lone sign too, and makes field.front() below valid.
  if (digits.empty()) return std::nullopt;
  // Without this check "+-5" would lose its plus and parse as -5.
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  // from_chars takes a minus sign but no plus sign; it also tells when the number is too large.
  if (field.front() == '+') field.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}
