// The texts of the rules.
#include "screens/PagineRegole.h"

// Supplies the rules panel with titles and texts, read by lblRegole_MouseUp at index page minus
// one, so page 4 is kPagineRegole[3]. The wrap there is written with the literal 4: a new page
// needs this size, the header's declaration and those limits changed together, and a missing entry
// would hold null pointers. Adjacent literals join with nothing between them, so the blank that
// ends a piece separates two words. Figures in the text, such as the bonus of 10 points at 18, are
// bound to no constant and must be changed by hand with the game.
const PaginaRegole kPagineRegole[4] = {
    {"- Scopo del Gioco -",
     "Vantrice è una variante locale di un classico gioco di dadi, nella quale sei simboli "
     "figurati prendono il posto dei numeri: 1 il Cuore, 2 la Stella, 3 il Trifoglio, 4 il Sole, "
     "5 la Luna e 6 la Corona. In questa versione elettronica il giocatore umano sfida il "
     "computer con cinque dadi virtuali: lo scopo è realizzare, nel corso delle 15 manche di "
     "ogni partita, più punti dell'avversario grazie alle combinazioni dei cinque dadi."},
    {"- Meccanismi di gioco -",
     "La partita è iniziata sempre dal giocatore umano. Ad ogni turno ciascuno dei due sfidanti "
     "può lanciare i dadi fino a 3 volte: inizialmente tutti e cinque, dopodiché decide se "
     "effettuare un secondo rilancio (e di quali dadi, 'bloccando' eventualmente quelli non "
     "intende rilanciare cliccandoci sopra: il dado relativo apparirà 'contornato'). Dopo il "
     "secondo rilancio può decidere di effettuare o meno un terzo ed ultimo rilancio (potendo "
     "liberamente modificare - in tutto o in parte - anche la selezione di quei dadi che intende "
     "ancora 'bloccare')."},
    {"- Registrazione dei punti -",
     "Ciascun turno si conclude con la scelta - e 'registrazione' - di una delle combinazioni "
     "realizzate cliccando sopra la relativa casella nella tabella segnapunti (per il giocatore "
     "umano nella colonna segnata dall'iniziale del suo nome): le combinazioni 'registrabili' - "
     "che danno diritto ad 1 o più punti (fino ad un massimo di 10) - compaiono con lo sfondo di "
     "colore rosso. Nel caso il giocatore non abbia combinazioni valide da registrare dovrà "
     "cliccare su di una casella bianca vuota a scelta (ottenendo in questo caso zero punti)."},
    {"- 'Bonus' e fine Partita -",
     "Le caselle colorate di verde con la cifra bianca sono combinazioni già ottenute, che non "
     "possono essere ripetute. Il giocatore le cui prime sei combinazioni (dal Cuore alla "
     "Corona) raggiungono insieme 18 punti o più guadagna un bonus di 10 punti. Il report delle "
     "partite giocate registra le partite vinte, il record di ciascun giocatore nella sua "
     "partita migliore con la data in cui è stato stabilito, e la media dei suoi punteggi."},
};
