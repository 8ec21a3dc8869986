// Reading whole numbers out of captions.
#include "platform/Val.h"

long Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value > 100000000000L) break;  // far beyond any number the game keeps
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}
