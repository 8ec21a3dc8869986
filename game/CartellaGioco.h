// The install folder: the search of its root and the path of a file inside it, shared by the
// start screen and the main window, which each search and keep a root of their own.
#pragma once

#include <string>
#include <string_view>

class FileSystem;

// The root whose "Vantrice\Dati.txt" is a plain file; the last of the roots that holds it wins,
// "" when none does.
std::string CercaRadiceGioco(const FileSystem& files);

// The game path of a file of the install folder under a root, such as "Suoni\Click.wav".
std::string PercorsoGioco(std::string_view radice, std::string_view fileInside);

// The picture of symbol 1 to 6, "Immagini\1.jpg" to "Immagini\6.jpg", inside the install folder.
std::string FileSimbolo(long simbolo);
// The photo n of the city, "Foto\Foto01.jpg" to "Foto\Foto15.jpg", inside the install folder.
std::string FileFoto(long n);
