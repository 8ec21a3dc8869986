// The data files: the report and the options in "Dati.txt", the name in "Nome.txt", the music
// option in "Musiche.txt". Read at start, written only at a confirmed exit, which first keeps
// aside an old file there that it cannot read.
#include "game/FileDati.h"

#include <algorithm>
#include <optional>

#include "game/frmVantrice.h"
#include "platform/FieldFile.h"
#include "platform/FileSystem.h"
#include "platform/TextBox.h"

namespace {

std::string CartellaDati(const std::string& radice) {
  return JoinGamePath(radice, "Vantrice");
}

std::string PercorsoDati(const std::string& radice, const char* file) {
  return JoinGamePath(CartellaDati(radice), file);
}

// The writers produce a few short lines of text, which may hold any control character a
// pasted name brings but a NUL byte. A file far longer than that, or holding a NUL byte, is
// no data file of the game: it gives no field at all, and every caption keeps its design
// value.
bool FileDiTesto(const std::string& bytes) {
  return bytes.size() <= kLimiteFileDati && bytes.find('\0') == std::string::npos;
}

// What the readers make of a data file. The exit asks again of the file as it is then, just
// before replacing it, and keeps a file that it refuses aside first.
enum class Lettura { Mancante, Letto, Rifiutato };
struct FileLetto {
  Lettura lettura;
  std::string bytes;  // only those of a file read
};

FileLetto Esamina(const FileSystem& files, const std::string& percorso) {
  std::optional<std::string> bytes = files.ReadPrefix(percorso, kLimiteFileDati + 1);
  if (bytes && FileDiTesto(*bytes)) return {Lettura::Letto, std::move(*bytes)};
  // Only a name that answers "no such file" is missing. A file there that cannot be opened
  // for reading is refused too, also in a folder that may not be listed.
  if (!bytes && !files.Exists(percorso)) return {Lettura::Mancante, {}};
  return {Lettura::Rifiutato, {}};
}

FieldReader Apri(const FileSystem& files, const std::string& percorso) {
  return FieldReader(Esamina(files, percorso).bytes);
}

// "Dati.txt" kept as "Dati-illeggibile-1.txt", then "-2" ... up to "-99": the name tells the
// player what the file is, and it is short enough for a line of the author panel. Past the
// last name the file is no longer replaced.
std::string NomeConservato(const std::string& file, int n) {
  if (n > 99) return "";
  const std::size_t punto = std::min(file.rfind('.'), file.size());
  return file.substr(0, punto) + "-illeggibile-" + std::to_string(n) + file.substr(punto);
}

// Writes the file whole. A file that is there but that the game would not read is someone's
// lost data, maybe all the games of years: its bytes are kept beside it first, and when they
// cannot be kept the file stays as it is, unsaved.
EsitoFile Sostituisci(FileSystem& files, const std::string& cartella, const std::string& file,
                      const std::string& bytes) {
  const std::string percorso = JoinGamePath(cartella, file);
  EsitoFile esito;
  std::optional<FileSystem::Kept> conservato;
  if (Esamina(files, percorso).lettura == Lettura::Rifiutato) {
    conservato = files.KeepAside(percorso, [&file](int n) { return NomeConservato(file, n); });
    if (!conservato) return {false, ""};
    esito.conservato = conservato->name;
  }
  esito.salvato = files.ReplaceWhole(percorso, bytes);
  // Unreplaced, a file kept by a link still has its own name: a second one would only pile up
  // with every exit that fails alike. A file moved aside has no other name than the kept one.
  if (!esito.salvato && conservato && conservato->linked &&
      files.TakeBackLink(percorso, conservato->name))
    esito.conservato.clear();
  return esito;
}

// A field that the file holds replaces the caption; a field it lacks leaves the design value.
void Leggi(FieldReader& reader, Label& label) {
  if (std::optional<std::string> field = reader.Next()) label.SetCaption(*field);
}

}  // namespace

void frmVantrice::CaricaDati() {
  FieldReader dati = Apri(services().files, PercorsoDati(lblDir.Caption(), "Dati.txt"));
  Leggi(dati, lblVinte(0));
  Leggi(dati, lblPuntiRecord(0));
  Leggi(dati, lblData(0));
  Leggi(dati, lblVinte(1));
  Leggi(dati, lblPuntiRecord(1));
  Leggi(dati, lblData(1));
  Leggi(dati, lblScritteVarie(9));
  Leggi(dati, lblPartiteGiocate);
  // The photo button's text colour; a field that is no number keeps the design yellow.
  if (std::optional<std::string> colore = dati.Next())
    if (std::optional<long long> n = ParseWholeNumber(*colore))
      lblPulsanti(1).SetForeColor(Colore::DaOle(*n));
  Leggi(dati, lblPulsanti(2));
  Leggi(dati, lblOpz(0));
  Leggi(dati, lblOpz(3));
  Leggi(dati, lblOpz(1));
  Leggi(dati, lblOpz(2));
  Leggi(dati, lblPuntiComplessiviLD);
  Leggi(dati, lblPuntiComplessiviH);
  Leggi(dati, lblMediaLD);
  Leggi(dati, lblMediaH);
  Leggi(dati, lblOpz(4));
  Leggi(dati, lblGiocatori(0));
}

EsitoFile frmVantrice::SalvaDati() {
  FieldWriter dati;
  dati.Text(lblVinte(0).Caption());
  dati.Text(lblPuntiRecord(0).Caption());
  dati.Text(lblData(0).Caption());
  dati.Text(lblVinte(1).Caption());
  dati.Text(lblPuntiRecord(1).Caption());
  dati.Text(lblData(1).Caption());
  dati.Text(lblScritteVarie(9).Caption());
  dati.Text(lblPartiteGiocate.Caption());
  dati.Number(lblPulsanti(1).ForeColor().Ole());
  dati.Text(lblPulsanti(2).Caption());
  dati.Text(lblOpz(0).Caption());
  dati.Text(lblOpz(3).Caption());
  dati.Text(lblOpz(1).Caption());
  dati.Text(lblOpz(2).Caption());
  dati.Text(lblPuntiComplessiviLD.Caption());
  dati.Text(lblPuntiComplessiviH.Caption());
  dati.Text(lblMediaLD.Caption());
  dati.Text(lblMediaH.Caption());
  dati.Text(lblOpz(4).Caption());
  dati.Text(lblGiocatori(0).Caption());
  return Sostituisci(services().files, CartellaDati(lblDir.Caption()), "Dati.txt", dati.Bytes());
}

EsitoFile frmVantrice::SalvaNome() {
  return ScriviUnCampo("Nome.txt", lblGiocatori(1).Caption());
}

EsitoFile frmVantrice::SalvaMusiche() {
  return ScriviUnCampo("Musiche.txt", lblOpz(1).Caption());
}

EsitoFile frmVantrice::ScriviUnCampo(const char* file, const std::string& testo) {
  FieldWriter campo;
  campo.Text(testo);
  return Sostituisci(services().files, CartellaDati(lblDir.Caption()), file, campo.Bytes());
}

void LeggiNome(const FileSystem& files, const std::string& radice, TextBox& TxtNomeGiocatore) {
  FieldReader nome = Apri(files, PercorsoDati(radice, "Nome.txt"));
  if (std::optional<std::string> field = nome.Next()) TxtNomeGiocatore.SetText(*field);
}

void LeggiMusiche(const FileSystem& files, const std::string& radice, Label& lblMusiche) {
  FieldReader musiche = Apri(files, PercorsoDati(radice, "Musiche.txt"));
  Leggi(musiche, lblMusiche);
}
