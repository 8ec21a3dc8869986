// Where the tests find the install folder the build wrote, and the names of its media files.
#pragma once

#include <QString>
#include <QStringList>

inline QString InstallFolder() {
  return QStringLiteral(VANTRICE_INSTALL_FOLDER);
}

inline QString InstallPath(const QString& relative) {
  return InstallFolder() + "/" + relative;
}

// Every media file the game opens, spelt as the game spells it (letter case and spaces count).
inline QStringList MediaFileNames() {
  QStringList names;
  for (int symbol = 1; symbol <= 6; ++symbol) {
    names << QString("Immagini/%1.jpg").arg(symbol) << QString("Suoni/%1.wav").arg(symbol);
  }
  names << "Immagini/01.jpg"
        << "Immagini/02.jpg"
        << "Immagini/03.jpg";
  for (int photo = 1; photo <= 15; ++photo)
    names << QString("Foto/Foto%1.jpg").arg(photo, 2, 10, QChar('0'));
  names << "Suoni/Click.wav"
        << "Suoni/Punti.wav"
        << "Suoni/Dadi.wav"
        << "Suoni/CiaoCiao.wav"
        << "Suoni/Stop.wav"
        << "Suoni/Posa2.wav"
        << "Suoni/Posa1.wav"
        << "Suoni/Deng.wav"
        << "Suoni/Vittoria.wav"
        << "Suoni/Claps.wav"
        << "Suoni/Via.wav"
        << "Suoni/Tocca a te.wav"
        << "Suoni/Gioca.wav"
        << "Suoni/Vai.wav"
        << "Suoni/Sconfitta.wav";
  for (int track = 0; track <= 12; ++track)
    names << QString("Musiche/Mus%1.wav").arg(track, 2, 10, QChar('0'));
  return names;
}
