// The four pages of the rules: the title and the text of each.
#pragma once

struct PaginaRegole {
  const char* titolo;
  const char* testo;
};

// Pages 1 to 4 at indices 0 to 3.
extern const PaginaRegole kPagineRegole[4];
