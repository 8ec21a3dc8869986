// The start screen's readers of the data files: the player's name and the music option.
#pragma once

#include <string>

class FileSystem;
class Label;
class TextBox;

// Each reads the first field of its file under the install root into its control; a missing
// or empty file leaves the control as it is.
void LeggiNome(const FileSystem& files, const std::string& radice, TextBox& TxtNomeGiocatore);
void LeggiMusiche(const FileSystem& files, const std::string& radice, Label& lblMusiche);

// The first bytes of a data file that the readers look at: the files are tiny, and a file
// grown absurdly long must not make the game read it all.
inline constexpr std::size_t kLimiteFileDati = 64 * 1024;
