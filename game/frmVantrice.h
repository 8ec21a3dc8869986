// The main window: the board, its records, and the routines of the whole game.
#pragma once

#include <string>
#include <string_view>

#include "game/EsitoSalvataggio.h"
#include "game/FoglioPunti.h"
#include "game/Opzioni.h"
#include "game/Report.h"
#include "game/StatoDadi.h"
#include "game/StatoPartita.h"
#include "game/TabellaSuoni.h"
#include "game/Tavola.h"
#include "opponent/AiutinoPC.h"
#include "opponent/AnalisiPC.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "screens/OrdineFoto.h"
#include "screens/OrdineMusiche.h"
#include "screens/StatoPannelli.h"

class frmSplashVantrice;
class frmVantriceKZ;

class frmVantrice : public Form,
                    public StatoDadi,
                    public StatoPartita,
                    public Opzioni,
                    public TabellaSuoni,
                    public FoglioPunti,
                    public Report,
                    public Tavola,
                    public StatoPannelli,
                    public OrdineFoto,
                    public OrdineMusiche,
                    public AiutinoPC,
                    public AnalisiPC {
 public:
  explicit frmVantrice(Services& services);

  // The one random draw of the game: a whole number from 1 to n.
  int NumeroCasuale(int n);
  // Plays sound device i when the sounds option is on.
  void SuonaEffetto(int i);
  // Finds the install root into lblDir; the last of the roots that holds the game wins.
  void CercaCartellaGioco();
  // The game path of a file of the install folder, such as "Suoni\Click.wav".
  std::string PercorsoInstallazione(std::string_view fileInside) const;
  Picture ImmagineInstallazione(std::string_view fileInside) const;

  // Rescaling to a screen other than the design one.
  void AdattaGiocoAlloSchermo();

  // The data files. Each writer answers whether its file now holds what it wrote, and under
  // which name it kept an old file that the game could not read; one that fails leaves the
  // old file whole.
  void CaricaDati();
  EsitoFile SalvaDati();
  EsitoFile SalvaNome();
  EsitoFile SalvaMusiche();
  // Writes a data file of one text field.
  EsitoFile ScriviUnCampo(const char* file, const std::string& testo);

  // The photo of each manche.
  void NuovoOrdineFoto();
  void EstraiOrdineFotoManche();
  void MostraFotoManche();

  // The background music.
  void NuovoOrdineMusiche();
  void EstraiOrdineMusiche();
  void AvviaBrano();
  void TmrMusiche_Timer();
  // The device of the track at the current position of the order, if there is one.
  SoundDevice* BranoCorrente();
  int DispositivoBranoCorrente() const;  // 17 to 28, or 0

  // The help manches of the computer's level.
  void EstraiMancheAiutino();

  // The human's turn: scoring, throw, reveal, hold, registration.
  void cmdLanciaDado_Click();
  void tmrPrimoLancioH_Timer();
  void ImgDado_Click(int i);
  void lblPunti_Click(int c);
  // Proposes on the human's sheet the free categories that his dice score.
  void MostraCombinazioniH();
  void CalcolaSommeH();
  // The human's first bonus of the match: applause, the bonus look and the message.
  void MostraBonusH();
  void TmrBonus_Timer();
  void TmrBonusLD_Timer();
  void CollegaEventiTurnoUmano();

  // The end of the match, the new match, the victory.
  void ConcludiPartita();
  void cmdRiazzeraIlGioco_Click();
  void TmrVittoria_Timer();
  void CollegaEventiFinePartita();

  // The start screen and the way out.
  // The program gives the board the start screen it unloads and the author panel it ends with.
  void SetFinestre(frmSplashVantrice* splash, frmVantriceKZ* autori);
  void TmrScaricaSplash_Timer();
  void TmrEsci_Timer();
  void CollegaEventiUscita();

  // The options and the panels.
  void lblOpz_MouseDown(int i);
  void lblOpz_MouseUp(int i);
  void lblOpzione_MouseMove(int i);
  void FraPannello_MouseMove(int j);
  void lblPulsanti_Click(int i);
  void lblESci_MouseDown(int i);
  void lblESci_MouseUp(int i);
  void lblESci_Click(int i);
  void lblRegole_MouseDown(int i);
  void lblRegole_MouseUp(int i);
  void lblPartiteGiocate_Click();
  void lblCambiaNome_Click();
  void lblReset_Click();
  void lblPulsanteReset_Click(int i);
  void CollegaEventiPannelli();

  // The computer's analysis of its dice and its choices.
  void ValutaCombinazioniPC();
  void AssegnaValoreCombPC();
  void AzzeraCoppie();
  void ValutaCoppiaSola();
  void ValutaCoppiaTerzoDado();
  void ScegliDadiQuattroPC();
  void ScegliDadiTrePC();
  void ScegliDadiCoppiePC();
  void ScegliCombinazionePC();
  void ScegliZeroPC();
  void AzzeraAnalisiPC();

  // The computer's turn: throws, reveal, keep, registration, close of the manche, help dice.
  void tmrLanciaDadoPC_Timer();
  void LanciaDadiPC();
  void TmrMostraDadiPCB_Timer();
  void SceltaImmediataPC();
  void TmrSelezionaDadiPCB_Timer();
  void AvviaMarcaPuntiPC();
  void TmrMarcaPuntiPC_Timer();
  // The sixth step: the category registered, the sums, the close of the manche.
  void ChiudiManchePC(int c);
  void ScegliSimboloAiutino();
  void ScegliSimboloAiutino2();
  void ScegliSecondoSingolo();
  void ScegliTerzoSingolo();
  void PreparaDadiAiutino();
  void CollegaEventiTurnoPC();

 protected:
  void Load() override;

 private:
  // Puts every control of the board in its place with its look, in paint order.
  void Disponi();
  // The pictures of the board that the game draws itself.
  void DisegnaTavola();
  void CollegaEventi();
  frmSplashVantrice* splash_ = nullptr;
  frmVantriceKZ* autori_ = nullptr;
};
