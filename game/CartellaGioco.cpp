// The search of the install root and the install paths.
#include "game/CartellaGioco.h"

#include "platform/FileSystem.h"

namespace {

// The install roots, tested in this order; the last one that holds the game wins.
const char* const kRadici[] = {
    "C:\\Programmi(x86)\\",      "C:\\Program Files\\",      "C:\\ProgramFiles\\",
    "C:\\Program Files (x86)\\", "C:\\ProgramFiles (x86)\\", "C:\\ProgramFiles(x86)\\",
    "C:\\Programmi\\",
};

}  // namespace

std::string CercaRadiceGioco(const FileSystem& files) {
  std::string trovata;
  for (const char* radice : kRadici)
    if (files.IsPlainFile(PercorsoGioco(radice, "Dati.txt"))) trovata = radice;
  return trovata;
}

std::string PercorsoGioco(std::string_view radice, std::string_view fileInside) {
  return JoinGamePath(JoinGamePath(radice, "Vantrice"), fileInside);
}

std::string FileSimbolo(long simbolo) {
  return "Immagini\\" + std::to_string(simbolo) + ".jpg";
}

std::string FileFoto(long n) {
  return std::string("Foto\\Foto") + (n < 10 ? "0" : "") + std::to_string(n) + ".jpg";
}
