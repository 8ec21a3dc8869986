// The whole number at the start of a caption, as the game reads its hidden counters.
#pragma once

#include <string_view>

// Leading blanks, an optional sign and the digits that follow; 0 when there are none.
long Val(std::string_view text);
