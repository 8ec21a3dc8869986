// The files of the sound devices.
#include "game/TabellaSuoni.h"

const std::array<const char*, 34> kFileSuoni = {
    "Musiche\\Mus00.wav", "Suoni\\1.wav",         "Suoni\\2.wav",          "Suoni\\3.wav",
    "Suoni\\4.wav",       "Suoni\\5.wav",         "Suoni\\6.wav",          "Suoni\\Click.wav",
    "Suoni\\Punti.wav",   "Suoni\\Dadi.wav",      "Suoni\\CiaoCiao.wav",   "Suoni\\Stop.wav",
    "Suoni\\Posa2.wav",   "Suoni\\Posa1.wav",     "Suoni\\Deng.wav",       "Suoni\\Vittoria.wav",
    "Suoni\\Claps.wav",   "Musiche\\Mus01.wav",   "Musiche\\Mus02.wav",    "Musiche\\Mus03.wav",
    "Musiche\\Mus04.wav", "Musiche\\Mus05.wav",   "Musiche\\Mus06.wav",    "Musiche\\Mus07.wav",
    "Musiche\\Mus08.wav", "Musiche\\Mus09.wav",   "Musiche\\Mus10.wav",    "Musiche\\Mus11.wav",
    "Musiche\\Mus12.wav", "Suoni\\Via.wav",       "Suoni\\Tocca a te.wav", "Suoni\\Gioca.wav",
    "Suoni\\Vai.wav",     "Suoni\\Sconfitta.wav",
};
